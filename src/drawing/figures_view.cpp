// Paste, group and ungroup of the figures view.
#include "drawing/figures_view.h"

#include "drawing/doc_item.h"
#include "drawing/drawing_services.h"
#include "drawing/figure_interfaces.h"
#include "drawing/figures_doc.h"
#include "drawing/item_clipboard.h"

namespace vornak {

TCustomFiguresDoc* TCustomFiguresView::FiguresDoc() const {
  return dynamic_cast<TCustomFiguresDoc*>(document_);
}

void TCustomFiguresView::PasteItems(std::vector<std::unique_ptr<TDocItem>> items,
                                    bool moveToPointer) {
  TDocument* doc = document_;
  // One undo snapshot, taken before anything is added, covers the whole paste.
  if (!doc || items.empty()) return;
  CancelTool();
  Select(nullptr, false);
  doc->SaveUndo();
  std::vector<TDocItem*> pasted;
  // The items are added from last to first, and each stored one is inserted at the front, so
  // pasted keeps the order of items. Items that AddItem refuses are left out.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (TDocItem* stored = doc->AddItem(std::move(*it), LogicalPoint{}, this)) {
      stored->UpdateBounds();
      pasted.insert(pasted.begin(), stored);
    }
  }
  if (moveToPointer) {
    // Every item moves by the same vector, from the centre of the union box to MousePos. Example:
    // a box centre of (40,20) and a pointer at (100,50) move each item by (60,30).
    BoundsUnion box;
    for (TDocItem* item : pasted) box.Add(item->Bounds());
    LogicalPoint centre = box.Centre();
    LogicalPoint target = doc->MousePos();
    for (TDocItem* item : pasted) {
      item->MoveBy(this, target.x - centre.x, target.y - centre.y);
      item->UpdateBounds();
    }
  }
  selection_ = pasted;
  doc->Modified();
  InvalidateSelection();
  SelectionChanged(true, doc->MousePos());
}

void TCustomFiguresView::PaintContent(Canvas& canvas, const DeviceRect& clip) {
  TCustomGraphicView::PaintContent(canvas, clip);
  // While printing, only the document paints: no tool feedback and no selection marks.
  if (!document_ || Printing()) return;
  if (currentTool_ && currentTool_->Active()) {
    // A tool failing to paint is dropped without a word, as on a move.
    CallTool([&] { currentTool_->Paint(canvas, *this, clip); }, ToolError::Silent);
  }
  if (!ShowsSelection()) return;
  LogicalRect logicalClip = ViewToLogicalRect(clip);
  for (TDocItem* item : selection_) {
    item->PaintOutline(canvas, *this, logicalClip);
    item->PaintHandles(canvas, 1, *this);
  }
}

void TCustomFiguresView::Paste() { PasteItems(ReadItemsFromClipboard(CurrentClipboard()), true); }

void TCustomFiguresView::PasteInPlace() {
  PasteItems(ReadItemsFromClipboard(CurrentClipboard()), false);
}

void TCustomFiguresView::Group(const LogicalRect& rect) {
  TCustomFiguresDoc* doc = FiguresDoc();
  if (!doc || !doc->FigureSet() || selection_.empty()) return;
  // A selection that is one figure set is not grouped again.
  if (selection_.size() == 1 && dynamic_cast<FigureSetInterface*>(selection_.front())) return;
  BoundsUnion box;
  // A non-empty rectangle given by the caller sets the group's sheet. Otherwise the union of the
  // selected items' bounds does.
  if (!rect.Normalized().IsEmpty()) {
    box.Add(rect);
  } else {
    for (TDocItem* item : selection_) box.Add(item->Bounds());
  }
  CancelTool();
  doc->SaveUndo();
  LogicalRect b = *box.Box();
  // The box's logical width and height become the new group's size in model lengths.
  std::unique_ptr<TDocItem> made = doc->FigureSet()->NewGroup(
      {doc->ToModelLength(b.Width()), doc->ToModelLength(b.Height())});
  auto* groupSet = dynamic_cast<FigureSetInterface*>(made.get());
  TDocItem* group = groupSet ? doc->AddItem(std::move(made), LogicalPoint{}, this) : nullptr;
  if (!group) return;
  // Placed directly at the box centre: snapping must not move the group.
  if (auto* figure = dynamic_cast<FigureInterface*>(group)) {
    figure->PlaceAt(this, doc->LogicalToModel(box.Centre()));
  }
  // The members are copied before ForgetSelection clears the selection. Views are told to drop
  // them, then each one is removed from the document, last first, and adopted by the group keeping
  // its place.
  std::vector<TDocItem*> members = selection_;
  ForgetSelection();
  doc->UpdateViews(ViewUpdate::DropItems, &members);
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if (std::unique_ptr<TDocItem> member = doc->RemoveItem(*it)) {
      groupSet->AdoptKeepingPlace(std::move(member), this);
    }
  }
  groupSet->UpdateSet();
  group->UpdateBounds();
  Select(group, false);
  doc->Modified();
}

void TCustomFiguresView::Ungroup() {
  TCustomFiguresDoc* doc = FiguresDoc();
  if (!doc || selection_.size() != 1) return;
  auto* groupSet = dynamic_cast<FigureSetInterface*>(selection_.front());
  if (!groupSet || !groupSet->IsGroup()) return;
  CancelTool();
  doc->SaveUndo();
  TDocItem* groupItem = selection_.front();
  Select(nullptr, false);
  // The children are released from last to first, each keeping its place. Each is added to the
  // document and to the selection.
  for (int i = groupSet->FigureCount() - 1; i >= 0; --i) {
    std::unique_ptr<TDocItem> child = groupSet->ReleaseKeepingPlace(groupSet->Figure(i), this);
    if (!child) continue;
    if (TDocItem* stored = doc->AddItem(std::move(child), LogicalPoint{}, this)) {
      stored->UpdateBounds();
      Select(stored, true);
    }
  }
  doc->DeleteItem(groupItem, this);  // tells the other views, then frees the empty set
  doc->Modified();
}

}  // namespace vornak
