// The document item base.
#include "drawing/doc_item.h"

#include <atomic>
#include <cstdio>

#include "drawing/doc_view.h"
#include "drawing/document.h"
#include "drawing/index_def_list.h"
#include "persist/object/class_registry.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// Pre-increment, so the first item gets 1 and 0 is not handed out until the counter wraps after
// 2^32 items.
uint32_t NextIdentity() {
  static std::atomic<uint32_t> counter{0};
  return ++counter;
}

}  // namespace

const ClassInfo& TDocItem::StaticClassInfo() {
  // The published default of -1 matches the initial value of index_.
  static const ClassInfo info = ClassInfo::Of<TDocItem, TRvPersistent>(
      "TDocItem", {Property::Integer("Index", &TDocItem::Index, &TDocItem::SetIndex, -1)});
  return info;
}

// Each item gets its own identity at construction; AssignTo does not copy it, so a clone keeps a
// fresh one.
TDocItem::TDocItem(TRvPersistent* owner) : TRvPersistent(owner), identity_(NextIdentity()) {}

// HandleCursorKind::None, and any value not listed, maps to the arrow.
ToolCursor CursorOfHandle(HandleCursorKind kind) {
  switch (kind) {
    case HandleCursorKind::SizeNWSE: return ToolCursor::SizeNWSE;
    case HandleCursorKind::SizeNS: return ToolCursor::SizeNS;
    case HandleCursorKind::SizeNESW: return ToolCursor::SizeNESW;
    case HandleCursorKind::SizeWE: return ToolCursor::SizeWE;
    case HandleCursorKind::UpArrow: return ToolCursor::UpArrow;
    case HandleCursorKind::None: break;
  }
  return ToolCursor::Arrow;
}

// Handle index n and n + 4 share a cursor (1 and 5, 2 and 6, and so on); index 0 and anything
// above 8 have none.
HandleCursorKind TDocItem::HandleCursor(int index) const {
  switch (index) {
    case 1: case 5: return HandleCursorKind::SizeNWSE;
    case 2: case 6: return HandleCursorKind::SizeNS;
    case 3: case 7: return HandleCursorKind::SizeNESW;
    case 4: case 8: return HandleCursorKind::SizeWE;
    default: return HandleCursorKind::None;
  }
}

void TDocItem::Selected(TDocView*, LogicalPoint) { Changed(); }

void TDocItem::Deselected(TDocView*) {
  if (document_) document_->Modified();
}

void TDocItem::Activated(TDocView* view, LogicalPoint) { Invalidate(view); }

std::unique_ptr<TDocItem> TDocItem::Clone() const {
  // The copy is built from the runtime class through the registry, so a subclass clones as that
  // subclass.
  std::unique_ptr<TRvPersistent> copy = CreatePersistent(GetClassInfo(), Owner());
  auto* item = dynamic_cast<TDocItem*>(copy.get());
  // If the created object is not a TDocItem, copy still owns it and destroys it here; ownership
  // moves only after the cast succeeds, so it is never freed twice.
  if (!item) return nullptr;
  copy.release();
  std::unique_ptr<TDocItem> result(item);
  result->Assign(*this);
  return result;
}

void TDocItem::Invalidate(TDocView* view) {
  if (view) view->InvalidateItem(this);
  else Changed();
}

void TDocItem::FillFieldDefs(TIndexDefList& list, const std::vector<std::string>*) const {
  char identity[16];
  // Example: identity 0x1A gives "$0000001A"; 16 bytes hold the "$", 8 digits and the terminator.
  std::snprintf(identity, sizeof identity, "$%08X", identity_);
  list.AddDefinition(ClassName());
  list.AddDefinition(identity);
}

std::vector<std::string> TDocItem::IndexKeyList(const std::vector<std::string>&) const {
  return {};
}

void TDocItem::WriteData(ValueWriter& writer) const {
  TRvPersistent::WriteData(writer);
  // ReadData must read the same layout: the base data, then the index.
  writer.WriteInteger(index_);
}

void TDocItem::ReadData(ValueReader& reader) {
  TRvPersistent::ReadData(reader);
  index_ = reader.ReadInteger();
}

// A destination that is not a TDocItem falls back to the base; otherwise only index, state,
// options and bounds are copied, and the destination keeps its identity and document.
void TDocItem::AssignTo(TPersistent& dest) const {
  auto* item = dynamic_cast<TDocItem*>(&dest);
  if (!item) return TRvPersistent::AssignTo(dest);
  item->index_ = index_;
  item->state_ = state_;
  item->options_ = options_;
  item->bounds_ = bounds_;
}

}  // namespace vornak
