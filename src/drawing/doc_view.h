// TDocView: shows one document, keeps a selection and passes mouse and key
// input to the current tool.  The window itself belongs to the window layer,
// which overrides the surface hooks (invalidate, capture, cursor, hint).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "drawing/doc_tool.h"
#include "drawing/logical_geometry.h"
#include "drawing/view_notifications.h"

namespace vornak {

class TDocItem;
class TDocument;

enum class MouseButton : uint8_t { Left, Right, Middle };

// Keys the views handle themselves.
enum class ViewKey : uint8_t { Other, Delete, Tab, Up, Down, Escape, X, C, V, Z, Y };

// Why a view paints its figures: the template boxes of the figure library
// show captions instead of values for some purposes and print without
// frames.  0 normal, 1 and 3 captions (3 shows an empty caption of a
// parameter box as it is), 2 printing.
enum class PaintPurpose : uint8_t { Normal = 0, Captions = 1, Printing = 2, CaptionsAsIs = 3 };

// How dragged points and handles are constrained: along the feature's own
// direction, along X (Ctrl), along Y (Shift), along the oblique angle, or
// not at all (Alt).
enum class MoveMode : uint8_t { Feature = 0, AlongX = 1, AlongY = 2, Oblique = 3, Free = 4 };

class TDocView : public ViewNotifications {
 public:
  TDocView();
  // Detaches from the document.
  ~TDocView() override;
  TDocView(const TDocView&) = delete;
  TDocView& operator=(const TDocView&) = delete;

  TDocument* Document() const { return document_; }
  // Detaches from the previous document, clears the selection, forgets the
  // current tool and resets the view.
  void SetDocument(TDocument* doc);

  // ---- selection (the items are the document's; not owned)
  const std::vector<TDocItem*>& Selection() const { return selection_; }
  bool IsSelected(const TDocItem* item) const;
  void Unselect(TDocItem* item);
  virtual void Select(TDocItem* item, bool add);
  // Selects the items the document finds in the rectangle that are of class
  // cls (any class without one); without add the selection is cleared first.
  virtual void SelectInRect(const DeviceRect& rect, int mode, bool add, const ClassInfo* cls = nullptr);
  virtual void ShowSelection() {}
  virtual void ClearSelection();
  virtual void Duplicate();
  virtual void DeleteSelection();
  virtual void SelectionChanged(bool notify, LogicalPoint p);
  virtual void ActivateSelection(LogicalPoint p);
  void SelectNext();
  void SelectPrevious();
  void BringSelectionToFront();
  void SendSelectionToBack();
  // Cancels the tool and puts the selection on the clipboard.
  virtual void Copy();
  virtual void Paste() {}
  virtual void PasteInPlace() {}
  void Cut();
  virtual void Undo();
  virtual void Redo();

  // ---- tools
  // Calls into the current tool are guarded (CallTool): a tool that throws
  // is dropped and the view stays usable.
  void SetTool(std::string name);  // by value: RestorePreviousTool passes a member
  void RestorePreviousTool() { SetTool(previousToolName_); }
  void SetToolMode(uint8_t mode);
  // Deactivate / Finish of the current tool.
  void CancelTool();
  void FinishTool();
  TDocTool* CurrentTool() const { return currentTool_; }
  const std::string& CurrentToolName() const { return currentToolName_; }
  const std::string& PreviousToolName() const { return previousToolName_; }
  bool ToolsEnabled() const { return toolsEnabled_; }
  void SetToolsEnabled(bool on) { toolsEnabled_ = on; }

  // ---- input from the window layer; none of these throws
  void MouseDown(MouseButton button, ShiftState shift, DevicePoint p);
  void MouseUp(MouseButton button, ShiftState shift, DevicePoint p);
  void DoubleClick(ShiftState shift, DevicePoint p);
  void MouseMove(ShiftState shift, DevicePoint p);
  // Returns true when the view handled the key.  An error of the command
  // the key runs is shown (CurrentPrompt).
  bool KeyDown(ViewKey key, ShiftState shift);
  ShiftState LastShiftState() const { return shiftState_; }

  // ---- mapping and painting (identity here; the graphic view maps)
  virtual std::string FormatPosition(ShiftState shift, int32_t x, int32_t y) const;
  virtual void SetZoom(Extended z);
  Extended Zoom() const { return zoom_; }
  virtual Extended GetPrintScale() const;
  virtual LogicalRect ViewToLogicalRect(const DeviceRect& r) const { return r; }
  virtual DevicePoint LogicalToViewPoint(LogicalPoint p) const { return {p.x, p.y}; }
  virtual LogicalPoint ViewToLogicalPoint(DevicePoint p) const { return {p.x, p.y}; }
  virtual DeviceRect LogicalToViewRect(const LogicalRect& r) const { return r; }
  // Forgets the selection, cancels the tool and repaints (the document's
  // content was replaced).
  virtual void Reset();
  virtual void InvalidateItem(TDocItem* item);
  virtual void InvalidatePoint(LogicalPoint) {}

  // ---- printing state
  bool Printing() const { return printing_; }
  // What the figures are painted for: printing while printing, else normal;
  // views that show templates choose another.
  virtual PaintPurpose Purpose() const { return printing_ ? PaintPurpose::Printing : PaintPurpose::Normal; }
  void SetPrinting(bool on) { printing_ = on; }
  bool ShowsSelection() const { return showSelection_; }
  void SetShowSelection(bool on) { showSelection_ = on; }
  uint8_t DefaultSelectMode() const { return defaultSelectMode_; }
  // The move mode of drags in this view and the oblique direction (degrees).
  MoveMode GetMoveMode() const { return moveMode_; }
  void SetMoveMode(MoveMode mode) { moveMode_ = mode; }
  Extended ObliqueAngle() const { return obliqueAngle_; }
  void SetObliqueAngle(Extended degrees) { obliqueAngle_ = degrees; }

  // ---- surface hooks for the window layer
  virtual void InvalidateDeviceRect(const DeviceRect&) {}
  virtual void InvalidateWhole() {}
  virtual void SetMouseCapture(bool) {}
  virtual void SetCursor(ToolCursor) {}
  virtual void SetHint(const std::string& text) { hint_ = text; }
  const std::string& Hint() const { return hint_; }

  // ---- notifications from the document
  void DocumentRefreshed() override { InvalidateWhole(); }
  void ItemAdded(TDocItem*) override {}
  void ItemDeleted(TDocItem* item, TDocView* sender) override;
  void ItemChanged(TDocItem*) override {}
  void DocumentReset() override { Reset(); }

  std::function<void(TDocView&)> OnToolChange;
  std::function<void(TDocView&, TDocItem*)> OnSelect;

 protected:
  // Clears the selection list without notifying the items.
  void ForgetSelection() { selection_.clear(); }
  void ReleaseTool();
  void InvalidateSelection();

  // How CallTool reports a failing tool once it is dropped.
  enum class ToolError : uint8_t { Show, Silent };
  // Runs one call into the current tool.  When it throws, the tool is
  // dropped (DropFailedTool) and, unless silent, the error is shown; the
  // result is then false.
  template <class Call>
  bool CallTool(Call&& call, ToolError report = ToolError::Show);
  // The current tool is deactivated and detached, the mouse capture is
  // released and no tool is current (picking the same one again activates
  // it anew); OnToolChange fires.
  void DropFailedTool();
  // Deactivates and detaches the current tool; a failure while it lets go
  // is ignored, the tool is left all the same.
  void LeaveTool();
  // Shows an error of a tool or a key command (CurrentPrompt).
  void ReportError(const char* message);

  TDocument* document_ = nullptr;      // not owned
  std::vector<TDocItem*> selection_;   // not owned
  TDocTool* currentTool_ = nullptr;    // owned by the document
  std::string currentToolName_;
  std::string previousToolName_;
  bool toolsEnabled_ = true;
  bool showSelection_ = true;
  bool printing_ = false;
  uint8_t toolMode_ = 0;
  uint8_t defaultSelectMode_ = 4;
  ShiftState shiftState_ = 0;
  Extended zoom_ = 1.0;
  MoveMode moveMode_ = MoveMode::Feature;
  Extended obliqueAngle_ = 0;
  std::string hint_;
};

template <class Call>
bool TDocView::CallTool(Call&& call, ToolError report) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    DropFailedTool();
    if (report == ToolError::Show) ReportError(e.what());
  } catch (...) {
    DropFailedTool();
  }
  return false;
}

}  // namespace vornak
