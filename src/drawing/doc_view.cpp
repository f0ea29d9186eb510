// The document view's selection, tool switching and input routing.
#include "drawing/doc_view.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "drawing/doc_item.h"
#include "drawing/document.h"
#include "drawing/drawing_services.h"
#include "drawing/drawing_texts.h"
#include "drawing/item_clipboard.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"
#include "persist/object/user_prompt.h"

namespace vornak {

TDocView::TDocView() = default;

TDocView::~TDocView() {
  // The tool is released before the document detaches, so it is left with no pointer to this view.
  ReleaseTool();
  if (document_) document_->DetachView(this);
}

// The tool no longer refers to this view.
void TDocView::ReleaseTool() {
  // A tool that another view has taken over keeps its view and active flag. Unlike LeaveTool, no
  // Deactivate is called here.
  if (currentTool_ && currentTool_->View() == this) {
    currentTool_->SetActive(false);
    currentTool_->SetView(nullptr);
  }
  currentTool_ = nullptr;
}

// The tool is released and the old document detached before the pointer changes. The selection is
// forgotten rather than deselected because its items belong to the old document. The tool name is
// cleared so that picking the same tool again is not a no-op. When Reset runs, no tool is current,
// so it only repaints.
void TDocView::SetDocument(TDocument* doc) {
  ReleaseTool();
  if (document_) document_->DetachView(this);
  document_ = nullptr;
  ForgetSelection();
  currentToolName_.clear();
  document_ = doc;
  if (document_) document_->AttachView(this);
  Reset();
}

// ---- selection

bool TDocView::IsSelected(const TDocItem* item) const {
  // A linear search; selections are plain lists without duplicates.
  return std::find(selection_.begin(), selection_.end(), item) != selection_.end();
}

void TDocView::Unselect(TDocItem* item) {
  auto at = std::find(selection_.begin(), selection_.end(), item);
  // Unselecting an item that is not selected does nothing.
  if (at == selection_.end()) return;
  selection_.erase(at);
  InvalidateItem(item);
}

void TDocView::InvalidateSelection() {
  for (TDocItem* item : selection_) InvalidateItem(item);
}

void TDocView::Select(TDocItem* item, bool add) {
  // Without add, every selected item is told it is deselected and repainted before the list is
  // cleared; a null item then just clears the selection.
  if (!add) {
    for (TDocItem* selected : selection_) selected->Deselected(this);
    InvalidateSelection();
    selection_.clear();
  }
  // Already selected items are skipped, so OnSelect fires only for newly added items.
  if (item && !IsSelected(item)) {
    selection_.push_back(item);
    InvalidateItem(item);
    if (OnSelect) OnSelect(*this, item);
  }
}

void TDocView::SelectInRect(const DeviceRect& rect, int mode, bool add, const ClassInfo* cls) {
  if (!add) Select(nullptr, false);
  if (!document_) return;
  std::vector<TDocItem*> found;
  // The rectangle is normalized, so a band dragged from any corner finds the same items; mode is
  // passed on to the document unchanged.
  document_->GetItemsInRect(this, ViewToLogicalRect(rect.Normalized()), found, mode);
  for (TDocItem* item : found) {
    if (!cls || item->InheritsFrom(*cls)) Select(item, true);
  }
}

void TDocView::ClearSelection() { Select(nullptr, false); }

void TDocView::Duplicate() {
  if (!document_ || selection_.empty()) return;
  document_->SaveUndo();
  // The loop runs over a copy, so it is unaffected if AddItem changes the selection.
  std::vector<TDocItem*> originals = selection_;
  for (TDocItem* item : originals) document_->AddItem(item->Clone(), LogicalPoint{}, this);
}

void TDocView::DeleteSelection() {
  if (!document_ || selection_.empty()) return;
  std::string question =
      Format(document_->GetDeleteQuestion(), {static_cast<int64_t>(selection_.size())});
  // If the user declines, nothing changes and no undo step is saved.
  if (!CurrentPrompt().Confirm(question)) return;
  document_->SaveUndo();
  // The views are told to drop the items and the selection is forgotten before any item is
  // deleted, so no list still holds a deleted item; doomed keeps the pointers for the deletion
  // loop.
  std::vector<TDocItem*> doomed = selection_;
  document_->UpdateViews(ViewUpdate::DropItems, &selection_);
  InvalidateSelection();
  ForgetSelection();
  for (TDocItem* item : doomed) document_->DeleteItem(item, this);
}

void TDocView::SelectionChanged(bool notify, LogicalPoint p) {
  // Only a single selection is notified; with none or several selected, nothing is called.
  if (notify && selection_.size() == 1) selection_.front()->Selected(this, p);
}

void TDocView::ActivateSelection(LogicalPoint p) {
  // The loop runs over a copy, because an item's Activated may change the selection.
  for (TDocItem* item : std::vector<TDocItem*>(selection_)) item->Activated(this, p);
}

void TDocView::SelectNext() {
  // Stepping needs exactly one selected item; when the document has no next item the selection
  // stays as it is.
  if (!document_ || selection_.size() != 1) return;
  if (TDocItem* next = document_->NextItem(selection_.front()->Index())) {
    Select(next, false);
    SelectionChanged(true, document_->MousePos());
  }
}

void TDocView::SelectPrevious() {
  if (!document_ || selection_.size() != 1) return;
  if (TDocItem* previous = document_->PreviousItem(selection_.front()->Index())) {
    Select(previous, false);
    SelectionChanged(true, document_->MousePos());
  }
}

void TDocView::BringSelectionToFront() {
  if (!document_ || selection_.empty()) return;
  // The tool is cancelled first so that any drag in progress ends before the order changes; one
  // undo step covers the whole reorder.
  CancelTool();
  document_->SaveUndo();
  for (TDocItem* item : selection_) {
    document_->BringToFront(item);
    InvalidateItem(item);
  }
}

void TDocView::SendSelectionToBack() {
  if (!document_ || selection_.empty()) return;
  CancelTool();
  document_->SaveUndo();
  for (TDocItem* item : selection_) {
    document_->SendToBack(item);
    InvalidateItem(item);
  }
}

void TDocView::Copy() {
  CancelTool();
  CopyItemsToClipboard(CurrentClipboard(), selection_);
}

void TDocView::Cut() {
  // If the deletion is declined, the items stay on the clipboard anyway.
  Copy();
  DeleteSelection();
}

void TDocView::Undo() {
  if (document_) document_->Undo(this);
}

void TDocView::Redo() {
  if (document_) document_->Redo(this);
}

// ---- tools

void TDocView::SetTool(std::string name) {
  // The same name or no document does nothing. The name is recorded before the lookup, so an
  // unknown name still becomes current and OnToolChange fires, while the previous tool object
  // stays current.
  if (name == currentToolName_ || !document_) return;
  previousToolName_ = currentToolName_;
  currentToolName_ = name;
  TDocTool* tool = document_->FindTool(name);
  if (tool) {
    LeaveTool();
    currentTool_ = tool;
    tool->SetView(this);
    tool->SetActive(true);
    // The mode is applied before Activate, so the tool activates in the view's mode.
    bool activated = CallTool([&] {
      tool->SetMode(toolMode_);
      tool->Activate(*this);
    });
    if (!activated) return;  // dropped; OnToolChange has fired
  }
  if (OnToolChange) OnToolChange(*this);
}

void TDocView::SetToolMode(uint8_t mode) {
  // The mode is kept even with no tool, and SetTool hands it to the next tool.
  toolMode_ = mode;
  if (currentTool_) CallTool([&] { currentTool_->SetMode(mode); });
}

void TDocView::CancelTool() {
  if (currentTool_) CallTool([&] { currentTool_->Deactivate(*this); });
}

void TDocView::FinishTool() {
  if (currentTool_) CallTool([&] { currentTool_->Finish(*this); });
}

void TDocView::LeaveTool() {
  // currentTool_ is cleared first, so the view no longer refers to the tool even if Deactivate
  // throws; a tool that belongs to another view is left untouched.
  TDocTool* tool = std::exchange(currentTool_, nullptr);
  if (!tool || tool->View() != this) return;
  try {
    tool->Deactivate(*this);
  } catch (...) {
    // A tool that fails while letting go keeps no claim on the view.
  }
  tool->SetActive(false);
  tool->SetView(nullptr);
}

void TDocView::DropFailedTool() {
  LeaveTool();
  // The name is cleared so that SetTool with the same name activates it anew instead of returning
  // early.
  currentToolName_.clear();
  SetMouseCapture(false);
  if (OnToolChange) OnToolChange(*this);
}

void TDocView::ReportError(const char* message) { CurrentPrompt().ShowError(message); }

// ---- input

void TDocView::MouseDown(MouseButton button, ShiftState shift, DevicePoint p) {
  // The shift state is recorded before the guards, so LastShiftState follows every event, even
  // with no tool; the middle button reaches no tool.
  shiftState_ = shift;
  if (!document_ || !toolsEnabled_ || !currentTool_) return;
  if (button == MouseButton::Left) {
    CallTool([&] { currentTool_->MouseDown(*this, shift, p); });
  } else if (button == MouseButton::Right) {
    CallTool([&] { currentTool_->RightMouseDown(*this, shift, p); });
  }
}

void TDocView::MouseUp(MouseButton button, ShiftState shift, DevicePoint p) {
  shiftState_ = shift;
  if (!document_ || !toolsEnabled_ || !currentTool_) return;
  if (button == MouseButton::Left) CallTool([&] { currentTool_->MouseUp(*this, shift, p); });
}

void TDocView::DoubleClick(ShiftState shift, DevicePoint p) {
  // kDouble is added so the tool can tell a double click from a press.
  shiftState_ = shift | shift::kDouble;
  if (!document_ || !toolsEnabled_ || !currentTool_) return;
  CallTool([&] { currentTool_->DoubleClick(*this, shiftState_, p); });
}

void TDocView::MouseMove(ShiftState shift, DevicePoint p) {
  shiftState_ = shift;
  if (!document_ || !toolsEnabled_ || !currentTool_) return;
  LogicalPoint logical = ViewToLogicalPoint(p);
  // Base TDocTool::MouseMove replaces this hint with the document's status text.
  SetHint(FormatPosition(shift, logical.x, logical.y));
  // A tool failing on a move is dropped without a word; the event goes on.
  CallTool([&] { currentTool_->MouseMove(*this, shift, p); }, ToolError::Silent);
}

bool TDocView::KeyDown(ViewKey key, ShiftState shift) {
  // Delete, Tab, Down, Up and Escape are handled whatever the modifiers; the letter keys count as
  // handled only with Ctrl. Any exception of the command is caught and the key counts as handled,
  // and only a std::exception is shown.
  bool ctrl = (shift & shift::kCtrl) != 0;
  try {
    switch (key) {
      case ViewKey::Delete: DeleteSelection(); return true;
      case ViewKey::Tab:
      case ViewKey::Down: SelectNext(); return true;
      case ViewKey::Up: SelectPrevious(); return true;
      case ViewKey::Escape: CancelTool(); return true;
      case ViewKey::X: if (ctrl) Cut(); return ctrl;
      case ViewKey::C: if (ctrl) Copy(); return ctrl;
      // Ctrl+Shift+V pastes in place; Ctrl+Z undoes, Ctrl+Shift+Z and
      // Ctrl+Y redo, as everywhere else on the desktop.
      case ViewKey::V:
        if (ctrl && (shift & shift::kShift)) PasteInPlace();
        else if (ctrl) Paste();
        return ctrl;
      case ViewKey::Z:
        if (ctrl && (shift & shift::kShift)) Redo();
        else if (ctrl) Undo();
        return ctrl;
      case ViewKey::Y: if (ctrl) Redo(); return ctrl;
      case ViewKey::Other: return false;
    }
  } catch (const std::exception& e) {
    ReportError(e.what());
    return true;
  } catch (...) {
    return true;
  }
  // Reached only with a ViewKey value outside the listed cases.
  return false;
}

// ---- mapping

std::string TDocView::FormatPosition(ShiftState, int32_t x, int32_t y) const {
  // The shift state is not used here; the point is formatted as logical x and y.
  return Format(drawing_texts::kPointStatus, {x, y});
}

void TDocView::SetZoom(Extended z) {
  // Zero, negative or unchanged zooms are ignored; no repaint is asked for here.
  if (z <= 0 || z == zoom_) return;
  zoom_ = z;
}

Extended TDocView::GetPrintScale() const {
  // Without a document the scale is 1.
  return document_ ? document_->GetPrintScale(this) : 1.0L;
}

void TDocView::Reset() {
  ForgetSelection();
  CancelTool();
  InvalidateWhole();
}

void TDocView::InvalidateItem(TDocItem* item) {
  // The rectangle is mapped to device coordinates; a null item is ignored.
  if (item) InvalidateDeviceRect(LogicalToViewRect(item->GetViewRect(this)));
}

void TDocView::ItemDeleted(TDocItem* item, TDocView* sender) {
  // The sending view is skipped because DeleteSelection has already forgotten its selection before
  // deleting.
  if (sender != this) Unselect(item);
}

}  // namespace vornak
