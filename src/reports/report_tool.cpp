// Dragging table lines.
#include "reports/report_tool.h"

#include <cstdlib>

#include "drawing/doc_view.h"
#include "reports/root_report.h"

namespace vornak {

TRVRootReport* TReportTool::ReportOf(TDocView& view) { return dynamic_cast<TRVRootReport*>(view.Document()); }

void TReportTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  TRVRootReport* report = ReportOf(view);
  if (!report) return;
  dragPoint_ = view.ViewToLogicalPoint(p);
  dragState_ = static_cast<uint8_t>(report->LineAtPoint(dragPoint_));
}

void TReportTool::MouseMove(TDocView& view, ShiftState, DevicePoint p) {
  currentPoint_ = p;
  TRVRootReport* report = ReportOf(view);
  if (!report) return;
  const LogicalPoint q = view.ViewToLogicalPoint(p);
  if (std::abs(q.x - dragPoint_.x) > 1 || std::abs(q.y - dragPoint_.y) > 1) {
    if (dragState_ != kIdle) {
      view.InvalidateDeviceRect(view.LogicalToViewRect(report->DragArea()));
      LogicalRect area = report->DragLine(dragPoint_, q, static_cast<ReportLine>(dragState_));
      view.InvalidateDeviceRect(view.LogicalToViewRect(area));
    }
    dragPoint_ = q;
  }
  switch (report->LineAtPoint(q)) {
    case ReportLine::Column: view.SetCursor(ToolCursor::ColumnSplit); break;
    case ReportLine::Row: view.SetCursor(ToolCursor::RowSplit); break;
    case ReportLine::None: view.SetCursor(ToolCursor::Arrow); break;
  }
}

void TReportTool::MouseUp(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseUp(view, shift, p);
  dragState_ = kIdle;
}

}  // namespace vornak
