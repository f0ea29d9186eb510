// The document base: page setup, tools, views and item notifications.
#include "drawing/document.h"

#include <algorithm>

#include "drawing/canvas.h"
#include "drawing/doc_item.h"
#include "drawing/doc_view.h"
#include "drawing/drawing_services.h"
#include "drawing/drawing_texts.h"
#include "drawing/paper_table.h"
#include "persist/object/class_registry.h"
#include "persist/text/format.h"
#include "persist/object/node_item.h"
#include "persist/text/rounding.h"
#include "persist/text/text_codec.h"
#include "persist/stream/value_stream.h"

namespace vornak {

const ClassInfo& TDocument::StaticClassInfo() {
  // Built once, on the first call, as a function-local static, so every later call returns the
  // same object; each property is bound to the accessor pair below, so a property write goes
  // through ChangePage.
  static const ClassInfo info = ClassInfo::Of<TDocument, TRvPersistent>(
      "TDocument",
      {
          Property::Integer("Orientation", &TDocument::GetOrientation, &TDocument::SetOrientation, 0),
          Property::Integer("PaperKind", &TDocument::PaperKind, &TDocument::SetPaperKind, 28),
          Property::Float("PageWidth", &TDocument::PageWidth, &TDocument::SetPageWidth),
          Property::Float("PageHeight", &TDocument::PageHeight, &TDocument::SetPageHeight),
          Property::Float("MarginTop", &TDocument::MarginTop, &TDocument::SetMarginTop),
          Property::Float("MarginBottom", &TDocument::MarginBottom, &TDocument::SetMarginBottom),
          Property::Float("MarginLeft", &TDocument::MarginLeft, &TDocument::SetMarginLeft),
          Property::Float("MarginRight", &TDocument::MarginRight, &TDocument::SetMarginRight),
      });
  return info;
}

// Inside the constructor a virtual call runs TDocument's own PrinterPaper, so the first page
// recompute uses the current printer's paper, not a descendant's override.
TDocument::TDocument(TRvPersistent* owner) : TRvPersistent(owner) { RecomputePage(); }

TDocument::~TDocument() {
  // Loops over a copy of views_, because a view's SetDocument(nullptr) may call DetachView, which
  // erases from views_ while the loop would still be reading it.
  for (TDocView* view : std::vector<TDocView*>(views_)) view->SetDocument(nullptr);
  // Views let go first; clearing the entries then destroys each tool through its unique_ptr.
  tools_.clear();
}

// ---- page setup

template <class Store>
void TDocument::ChangePage(bool unchanged, Store store) {
  // Values are compared with ==, so only an exactly equal value skips the store, the recompute and
  // the Changed notification.
  if (unchanged) return;
  // Store first, then recompute the extent from the new values, then notify, so listeners already
  // see the recomputed page.
  store();
  RecomputePage();
  Changed();
}

void TDocument::SetOrientation(uint8_t orientation) {
  // Any nonzero argument is stored as orientation 1 and zero as 0; for example, SetOrientation(1)
  // on a page with orientation 0 stores 1, recomputes and notifies.
  ChangePage(orientation == GetOrientation(),
             [&] { page_.SetOrientation(static_cast<PageOrientation>(orientation ? 1 : 0)); });
}

void TDocument::SetPaperKind(uint8_t kind) {
  ChangePage(kind == page_.PaperKind(), [&] { page_.SetPaperKind(kind); });
}

void TDocument::SetPageWidth(Extended v) {
  ChangePage(v == page_.PageWidth(), [&] { page_.SetPageWidth(v); });
}

void TDocument::SetPageHeight(Extended v) {
  ChangePage(v == page_.PageHeight(), [&] { page_.SetPageHeight(v); });
}

void TDocument::SetMarginTop(Extended v) {
  ChangePage(v == page_.MarginTop(), [&] { page_.SetMarginTop(v); });
}

void TDocument::SetMarginBottom(Extended v) {
  ChangePage(v == page_.MarginBottom(), [&] { page_.SetMarginBottom(v); });
}

void TDocument::SetMarginLeft(Extended v) {
  ChangePage(v == page_.MarginLeft(), [&] { page_.SetMarginLeft(v); });
}

void TDocument::SetMarginRight(Extended v) {
  ChangePage(v == page_.MarginRight(), [&] { page_.SetMarginRight(v); });
}

std::optional<PaperSize> TDocument::PrinterPaper() const {
  // CurrentPrinter falls back to the no-printer object when none is installed.
  return PrinterPaperPortrait(CurrentPrinter());
}

Extended TDocument::GetPrintScale(const TDocView* view) const {
  // With the actual-size paper kind, printing is never scaled.
  if (page_.PaperKind() == kActualSizePaperKind) return 1.0L;
  ExtentSize extent = GetExtent(view);
  // An extent below 1 on either side would divide by zero or give a negative scale, so it also
  // prints at 1.
  if (extent.cx < 1 || extent.cy < 1) return 1.0L;
  // Takes the smaller ratio so that both sides fit: a 2100 x 2970 page over a 500 x 500 extent
  // gives min(4.2, 5.94) = 4.2.
  return std::min(page_.PageWidth() / extent.cx, page_.PageHeight() / extent.cy);
}

// ---- tools and views

void TDocument::RegisterTool(std::string name, std::string caption, std::unique_ptr<TDocTool> tool) {
  // Names are not checked for duplicates; FindTool returns the first registered match.
  tools_.push_back({std::move(name), std::move(caption), std::move(tool)});
}

TDocTool* TDocument::FindTool(std::string_view name) {
  for (ToolEntry& entry : tools_) {
    // The first entry whose name matches by SameText wins; the tool stays owned by the document.
    if (SameText(entry.name, name)) return entry.tool.get();
  }
  return nullptr;
}

void TDocument::AttachView(TDocView* view) {
  // A view already in the list is not added twice, so a repeated attach has no effect.
  if (std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

// Removes every occurrence; a view not in the list is ignored.
void TDocument::DetachView(TDocView* view) { std::erase(views_, view); }

void TDocument::UpdateViews(ViewUpdate kind, const std::vector<TDocItem*>* items, TDocItem* item) {
  // Loops over a copy so that views which attach or detach during the callbacks do not disturb the
  // loop; printing views are left alone.
  for (TDocView* view : std::vector<TDocView*>(views_)) {
    if (view->Printing()) continue;
    switch (kind) {
      case ViewUpdate::Whole: view->InvalidateWhole(); break;
      case ViewUpdate::OneItem: view->InvalidateItem(item); break;
      case ViewUpdate::Items:
        // With no list given, each view repaints the items of its own selection.
        for (TDocItem* each : items ? *items : view->Selection()) view->InvalidateItem(each);
        break;
      case ViewUpdate::DropItems:
        // A null list does nothing, and the view whose selection is the list itself is skipped,
        // since unselecting would change the vector being iterated.
        if (!items || items == &view->Selection()) break;
        for (TDocItem* each : *items) view->Unselect(each);
        break;
    }
  }
}

void TDocument::RefreshViews() {
  for (TDocView* view : std::vector<TDocView*>(views_)) view->DocumentRefreshed();
}

// The page number is ignored; the base has one page and repaints every view wholly.
void TDocument::SelectPage(int) { UpdateViews(ViewUpdate::Whole); }

// ---- pointer and geometry

ModelPoint TDocument::GetMousePoint() const {
  // The base maps logical to model one to one, as LogicalToModel does.
  return {static_cast<Extended>(mousePos_.x), static_cast<Extended>(mousePos_.y)};
}

std::string TDocument::GetStatusText() const {
  // Shows the two integer mouse coordinates in the kPointStatus format.
  return Format(drawing_texts::kPointStatus, {mousePos_.x, mousePos_.y});
}

// The base has no snapping; the raw mouse point is returned.
ModelPoint TDocument::GetSnappedPoint() { return GetMousePoint(); }

std::string TDocument::GetDeleteQuestion() const { return drawing_texts::kDeleteQuestion; }

// A fixed 500 x 500 for any view; the print scale and both paint methods size from it.
ExtentSize TDocument::GetExtent(const TDocView*) const { return {500, 500}; }

// The base holds no items, so a hit test never finds one.
TDocItem* TDocument::ItemAt(LogicalPoint, const TDocView*, const ClassInfo*) { return nullptr; }

void TDocument::PaintBackground(Canvas& canvas) {
  ExtentSize extent = GetExtent(nullptr);
  LogicalPoint o = GetOrigin();
  canvas.SetBrush(Brush{kWhite, BrushStyle::Solid});
  // Fills from the origin to origin plus extent; with origin (0, 0) that is (0, 0) to (500, 500).
  canvas.FillRect({o.x, o.y, o.x + static_cast<int32_t>(extent.cx),
                   o.y + static_cast<int32_t>(extent.cy)});
}

// A placeholder: the content's frame.
void TDocument::Paint(Canvas& canvas, TDocView& view, const LogicalRect&) {
  ExtentSize extent = GetExtent(&view);
  LogicalPoint o = GetOrigin();
  // A clear brush makes Rectangle draw only the outline, not fill over the background.
  canvas.SetBrush(Brush{kWhite, BrushStyle::Clear});
  canvas.Rectangle({o.x, o.y, o.x + static_cast<int32_t>(extent.cx),
                    o.y + static_cast<int32_t>(extent.cy)});
}

ModelPoint TDocument::LogicalToModel(LogicalPoint p) const {
  return {static_cast<Extended>(p.x), static_cast<Extended>(p.y)};
}

LogicalPoint TDocument::ModelToLogical(ModelPoint q) const {
  // Coordinates go through Round before the cast instead of being truncated.
  return {static_cast<int32_t>(Round(q.x)), static_cast<int32_t>(Round(q.y))};
}

// ---- items

TDocItem* TDocument::AddItem(std::unique_ptr<TDocItem> item, LogicalPoint at, TDocView* view) {
  // A null item, or one refused by CanAddItem, returns null; the moved-in unique_ptr then frees
  // the item when it goes out of scope.
  if (!item || !CanAddItem()) return nullptr;
  // The base StoreItem keeps nothing, so in the base AddItem returns null and the item is freed.
  TDocItem* stored = StoreItem(std::move(item), nullptr);
  if (!stored) return nullptr;
  // (0, 0) means "no placement", so AddItem cannot place an item explicitly at the logical origin.
  if (at != LogicalPoint{}) PlaceItem(stored, at, view);
  // Views are told after placement, so they see the item at its final position.
  NotifyItemAdded(stored, view);
  return stored;
}

TDocItem* TDocument::InsertItem(std::unique_ptr<TDocItem> item, TDocItem* before, TDocView* view) {
  if (!item || !CanAddItem()) return nullptr;
  // What happens when `before` is absent is decided by StoreItem.
  TDocItem* stored = StoreItem(std::move(item), before);
  if (stored) NotifyItemAdded(stored, view);
  return stored;
}

TDocItem* TDocument::StoreItem(std::unique_ptr<TDocItem>, TDocItem*) { return nullptr; }

void TDocument::NotifyItemAdded(TDocItem* item, TDocView* view) {
  // Every view is told first, then OnAddItem fires.
  for (TDocView* each : std::vector<TDocView*>(views_)) each->ItemAdded(item);
  if (OnAddItem) OnAddItem(*this, item, view);
}

std::unique_ptr<TDocItem> TDocument::RemoveItem(TDocItem*) { return nullptr; }

void TDocument::SelectInViews(TDocItem* item) {
  for (TDocView* view : std::vector<TDocView*>(views_)) view->Select(item, false);
}

void TDocument::GetAllItems(std::vector<TDocItem*>&) const {}

void TDocument::GetItemsInRect(const TDocView*, const LogicalRect&, std::vector<TDocItem*>&,
                               int, const ClassInfo*) const {}

void TDocument::DeleteItem(TDocItem* item, TDocView* view) {
  if (!item) return;
  // Views and OnDeleteItem are told while the item still exists; after that RemoveItem detaches
  // it.
  for (TDocView* each : std::vector<TDocView*>(views_)) each->ItemDeleted(item, view);
  if (OnDeleteItem) OnDeleteItem(*this, item, view);
  // When RemoveItem returns null, as in the base, nothing is freed here.
  std::unique_ptr<TDocItem> removed = RemoveItem(item);  // freed here
}

void TDocument::ItemChanged(TDocItem* item, TDocView*) {
  for (TDocView* each : std::vector<TDocView*>(views_)) each->ItemChanged(item);
}

void TDocument::Clear() {
  // In the base, the content does not change; only the tools are cancelled and the views reset.
  ReplaceContent([] {});
}

void TDocument::UpdateItem(const FieldValues& values, TDocItem* item) {
  if (!item) return;
  // The values are applied before the views are told, so their repaint shows the new fields.
  item->SetFieldValues(values);
  ItemChanged(item, nullptr);
}

// ---- undo

void TDocument::ReplaceContent(const std::function<void()>& replace) {
  // The tools may hold items: they let go before the items are freed.
  for (TDocView* view : std::vector<TDocView*>(views_)) view->CancelTool();
  auto resetViews = [this] {
    for (TDocView* view : std::vector<TDocView*>(views_)) view->DocumentReset();
  };
  try {
    // Views are reset exactly once, whether `replace` returns or throws.
    replace();
  } catch (...) {
    resetViews();  // part of the content may be new
    throw;
  }
  resetViews();
}

void TDocument::NotifyUndoRedo(TDocView* view) {
  // The item argument is always null for undo and redo.
  if (OnUndoRedo) OnUndoRedo(*this, nullptr, view);
}

void TDocument::Undo(TDocView* view) {
  // The base restores nothing but still cancels tools, resets views and fires OnUndoRedo.
  ReplaceContent([] {});
  NotifyUndoRedo(view);
}

void TDocument::Redo(TDocView* view) {
  ReplaceContent([] {});
  NotifyUndoRedo(view);
}

// The base builds no tree; callers get null.
std::unique_ptr<TCustomNodeList> TDocument::BuildTree() { return nullptr; }

std::unique_ptr<TCustomNodeList> TDocument::BuildClassTree() { return nullptr; }

// ---- snapshot

void TDocument::WriteData(ValueWriter& writer) const {
  // Base data comes first; ReadData must read in the same order: two integers, then six Extended
  // values.
  TRvPersistent::WriteData(writer);
  writer.WriteInteger(GetOrientation());
  writer.WriteInteger(page_.PaperKind());
  for (Extended v : {page_.PageWidth(), page_.PageHeight(), page_.MarginTop(),
                     page_.MarginBottom(), page_.MarginLeft(), page_.MarginRight()}) {
    writer.WriteExtended(v);
  }
}

void TDocument::ReadData(ValueReader& reader) {
  TRvPersistent::ReadData(reader);
  int32_t orientation = reader.ReadInteger();
  int32_t kind = reader.ReadInteger();
  // Values are read into locals and a fresh PageSetup, which is assigned to page_ in one step at
  // the end; if a read throws, page_ is left as it was.
  Extended values[6];
  for (Extended& v : values) v = reader.ReadExtended();
  PageSetup page;
  page.SetOrientation(orientation ? PageOrientation::Landscape : PageOrientation::Portrait);
  // The cast keeps the low byte, so a stored 300 becomes 44.
  page.SetPaperKind(static_cast<uint8_t>(kind));
  page.SetPageWidth(values[0]);
  page.SetPageHeight(values[1]);
  page.SetMarginTop(values[2]);
  page.SetMarginBottom(values[3]);
  page.SetMarginLeft(values[4]);
  page.SetMarginRight(values[5]);
  page_ = page;
}

void TDocument::AssignTo(TPersistent& dest) const {
  auto* doc = dynamic_cast<TDocument*>(&dest);
  // A destination that is not a TDocument is handled by the base class.
  if (!doc) return TRvPersistent::AssignTo(dest);
  LockScope lock(*doc);
  // Only the page setup is copied; tools and views stay with each document.
  doc->page_ = page_;
}

}  // namespace vornak
