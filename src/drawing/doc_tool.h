// TDocTool: one interaction mode of a view (select, zoom, draw ...), a small
// state machine driven by the view's mouse and key input.
#pragma once

#include <cstdint>

#include "drawing/logical_geometry.h"

namespace vornak {

class Canvas;
class ClassInfo;
class TDocView;

// Shift state of a mouse or key event, as bit flags.
using ShiftState = uint16_t;
namespace shift {
inline constexpr ShiftState kShift = 1;
inline constexpr ShiftState kAlt = 2;
inline constexpr ShiftState kCtrl = 4;
inline constexpr ShiftState kLeft = 8;
inline constexpr ShiftState kRight = 16;
inline constexpr ShiftState kMiddle = 32;
inline constexpr ShiftState kDouble = 64;
}  // namespace shift

// The cursor a view shows while a tool is current.
enum class ToolCursor : uint8_t {
  Arrow,
  Unchanged,
  Drag,
  MultiDrag,
  Application11,  // the drawing cursor
  Application12,
  Application13,
  Application14,
  ColumnSplit,  // over a table's column boundary (drags sideways)
  RowSplit,     // over a table's row line (drags up and down)
  // The cursors of handles (HandleCursorKind).
  SizeNWSE,
  SizeNS,
  SizeNESW,
  SizeWE,
  UpArrow,
};

class TDocTool {
 public:
  // itemClass: the class of item the tool creates or acts on (may be null).
  explicit TDocTool(const ClassInfo* itemClass = nullptr) : itemClass_(itemClass) {}
  virtual ~TDocTool() = default;
  TDocTool(const TDocTool&) = delete;
  TDocTool& operator=(const TDocTool&) = delete;

  virtual void PopupMenu() {}
  virtual void MenuHook() {}
  // Press: capture the mouse, remember the shift state and the point.
  virtual void MouseDown(TDocView& view, ShiftState shift, DevicePoint p);
  // Right press: the tool deactivates.
  virtual void RightMouseDown(TDocView& view, ShiftState shift, DevicePoint p);
  virtual void DoubleClick(TDocView& view, ShiftState shift, DevicePoint p);
  virtual void MouseUp(TDocView& view, ShiftState shift, DevicePoint p);
  // Move: the document learns the pointer position, the view shows the
  // document's status text and the cursor of the drag state.
  virtual void MouseMove(TDocView& view, ShiftState shift, DevicePoint p);
  virtual void KeyHook() {}
  virtual void Activate(TDocView& view);
  virtual void Deactivate(TDocView& view);
  virtual void Finish(TDocView& view);
  // Paints the tool's own feedback.
  virtual void Paint(Canvas& canvas, TDocView& view, const DeviceRect& clip);

  // Stores the mode and re-activates the tool in its view when it changes.
  void SetMode(uint8_t mode);

  // The cursor for the current drag state and mode.
  ToolCursor Cursor(int selectedCount) const;

  TDocView* View() const { return view_; }
  void SetView(TDocView* view) { view_ = view; }
  const ClassInfo* ItemClass() const { return itemClass_; }
  DevicePoint StartPoint() const { return startPoint_; }
  DevicePoint CurrentPoint() const { return currentPoint_; }
  ShiftState DownShift() const { return downShift_; }
  uint8_t DragState() const { return dragState_; }
  void SetDragState(uint8_t state) { dragState_ = state; }
  uint8_t Mode() const { return mode_; }
  bool Active() const { return active_; }
  void SetActive(bool active) { active_ = active; }

  // Drag states with their own cursors.
  static constexpr uint8_t kIdle = 0;
  static constexpr uint8_t kDragging = 2;
  static constexpr uint8_t kKeepCursor = 3;
  static constexpr uint8_t kDrawingMode = 2;  // Mode with the drawing cursor

 protected:
  TDocView* view_ = nullptr;  // the view it is current in; not owned
  const ClassInfo* itemClass_;
  DevicePoint startPoint_;
  DevicePoint currentPoint_;
  ShiftState downShift_ = 0;
  uint8_t dragState_ = kIdle;
  uint8_t mode_ = 0;
  bool active_ = false;
};

}  // namespace vornak
