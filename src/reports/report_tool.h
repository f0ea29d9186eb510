// TReportTool: the tool of report documents that drags a table's column
// boundaries and row lines with the mouse.
#pragma once

#include "drawing/doc_tool.h"

namespace vornak {

class TRVRootReport;

class TReportTool : public TDocTool {
 public:
  using TDocTool::TDocTool;

  // Remembers the logical point and which line lies under it.
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
  // Drags the grabbed line once the pointer moved more than one unit,
  // repainting the table before and after; the cursor shows the line under
  // the pointer.
  void MouseMove(TDocView& view, ShiftState shift, DevicePoint p) override;
  void MouseUp(TDocView& view, ShiftState shift, DevicePoint p) override;
  void DoubleClick(TDocView&, ShiftState, DevicePoint) override {}

  // The logical point of the last press or drag step.
  LogicalPoint DragPoint() const { return dragPoint_; }

 private:
  static TRVRootReport* ReportOf(TDocView& view);

  LogicalPoint dragPoint_;
};

}  // namespace vornak
