// The layout adapter: cells through the layout's number and its element.
#include "grid/layout_adapter.h"

#include <algorithm>

#include "drawing/list_doc.h"
#include "grid/grid_texts.h"
#include "persist/object/user_prompt.h"
#include "persist/text/integer_text.h"
#include "persist/text/text_codec.h"
#include "project/gj_pj_collect.h"
#include "project/layout_numbers.h"
#include "project/lia_pj_collect.h"
#include "project/model_texts.h"
#include "shell/layout_manager.h"

namespace vornak {
namespace {

constexpr int kPjBh = 0, kMbbh = 1;

// A number no layout of list has: the default number, else it followed by
// 1, 2, ...
std::string FreeNumber(const TDataList& list) {
  const std::string base(model_texts::kLayoutNumber);
  std::string number = base;
  for (int64_t n = 1; list.IndexOfCaption(number) >= 0; ++n) number = base + IntToStr(n);
  return number;
}

}  // namespace

TLiapjkDataSet::TLiapjkDataSet(TCustomListDoc& doc, std::vector<TGjPjkItem*> rows)
    : doc_(doc), rows_(std::move(rows)) {
  rows_.erase(std::remove(rows_.begin(), rows_.end(), nullptr), rows_.end());
  columns_.push_back({"PjBh", ColumnType::Text, 30, std::string(grid_texts::kCaptionPjBh), 16, false, {}});
  columns_.push_back({"Mbbh", ColumnType::Text, 20, std::string(grid_texts::kCaptionMbbh), 10, true, {}});
  std::vector<const TRecordElement*> elements;
  for (const TGjPjkItem* layout : rows_) elements.push_back(&layout->PjData());
  AddParameterColumns(elements);
  OpenRows(static_cast<int>(rows_.size()));
}

TLiapjkDataSet::~TLiapjkDataSet() = default;

TRecordElement& TLiapjkDataSet::Element(int row) const { return Layout(row).PjData(); }

bool TLiapjkDataSet::Previews(int row) const { return LayoutHasFigure(Layout(row)); }

std::unique_ptr<ElementGridAdapter> TLiapjkDataSet::Subset(const std::vector<int>& rows) const {
  std::vector<TGjPjkItem*> layouts;
  for (int row : rows) layouts.push_back(&Layout(row));
  return std::make_unique<TLiapjkDataSet>(doc_, std::move(layouts));
}

bool TLiapjkDataSet::ClonesColumn(int column) const { return column != kPjBh || SpanList(); }

bool TLiapjkDataSet::SpanList() const { return dynamic_cast<TLiaPjCollect*>(doc_.DataList()) != nullptr; }

std::string TLiapjkDataSet::ReadCell(int row, int column) const {
  const TGjPjkItem& layout = Layout(row);
  if (column == kPjBh) return layout.PjBh();
  if (column == kMbbh) return layout.PjData().Mbbh();
  return EnteredValue(layout.PjData(), columns_.at(column).field).value_or("");
}

// PjBh, then Mbbh (a new template re-reads the parameters), then the
// parameters; a span's list is put in order once its number changed.
std::vector<int> TLiapjkDataSet::WriteCells(int row, const std::vector<vornak::CellText>& cells) {
  TGjPjkItem& layout = Layout(row);
  std::vector<int> refused;
  bool renumbered = false;
  for (const vornak::CellText& cell : cells) {
    bool written = true;
    if (cell.column == kPjBh) {
      const std::string before = layout.PjBh();
      written = WriteNumber(layout, cell.text);
      renumbered = renumbered || layout.PjBh() != before;
    } else if (cell.column == kMbbh) {
      written = WriteTemplate(layout, std::string(TrimBlanks(cell.text)));
    } else {
      written = WriteParameter(layout.PjData(), columns_.at(cell.column).field, cell.text);
    }
    if (!written) refused.push_back(cell.column);
  }
  auto* spans = dynamic_cast<TLiaPjCollect*>(layout.Owner());
  if (renumbered && spans) spans->Reorder();
  return refused;
}

// A span takes any template; the stirrup layouts all use the one template
// of stirrup layouts, so theirs only takes the number it has.
bool TLiapjkDataSet::WriteTemplate(TGjPjkItem& layout, const std::string& mbbh) {
  if (!SpanList()) return SameText(mbbh, layout.PjData().Mbbh());
  if (mbbh.empty()) return false;
  ChangeTemplate(layout.PjData(), mbbh);
  return true;
}

// An empty number is refused; a stirrup layout's number another layout of
// the list has only after the list's question.  A pending layout is not in
// the list yet, so the list is asked directly.
bool TLiapjkDataSet::WriteNumber(TGjPjkItem& layout, const std::string& text) {
  const std::string number(TrimBlanks(text));
  if (number.empty()) return false;
  if (auto* span = dynamic_cast<TLiaPjkItem*>(&layout)) return RenameSpan(*span, number);
  if (layout.Owner()) return RenameLayout(layout, number);
  std::string caption = number;
  if (doc_.DataList() && !doc_.DataList()->CanSetCaption(caption)) {
    CurrentPrompt().ShowError(std::string(model_texts::kLayoutRenameRefused));
    return false;
  }
  layout.SetPjBh(caption);
  return true;
}

// A new layout starts with the template's parameters; a stirrup layout's
// number is one no other layout has, until the row gives its own.
void TLiapjkDataSet::CreatePending(int row) {
  if (SpanList()) {
    pending_ = std::make_unique<TLiaPjkItem>();
  } else {
    pending_ = std::make_unique<TGjPjkItem>();
    if (doc_.DataList()) pending_->SetPjBh(FreeNumber(*doc_.DataList()));
  }
  pending_->SetDocument(&doc_);
  pending_->PjData().InitInput();
  rows_.insert(rows_.begin() + row, pending_.get());
}

// Into the list before the next row's layout (appended after the last row);
// a span list then orders and numbers itself.
void TLiapjkDataSet::CommitPending(int row) {
  TGjPjkItem* before = row + 1 < static_cast<int>(rows_.size()) ? rows_[row + 1] : nullptr;
  doc_.InsertItem(std::move(pending_), before, nullptr);
}

void TLiapjkDataSet::DropPending(int row) {
  rows_.erase(rows_.begin() + row);
  pending_.reset();
}

void TLiapjkDataSet::DeleteItem(int row) {
  TGjPjkItem* layout = rows_.at(row);
  rows_.erase(rows_.begin() + row);
  doc_.DeleteItem(layout, nullptr);
}

}  // namespace vornak
