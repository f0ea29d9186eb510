// ReportViewWidget: the scrolling window of a report view (TReportView).
// Beside what the graphic view's window does, it tells when what it shows
// has changed (another page, a new layout, a dragged line), so that the
// controls around it can follow, and it takes the scroll range anew when
// the report is laid out on another page.
#pragma once

#include "drawing/ui/graphic_view_widget.h"
#include "reports/report_view.h"

namespace vornak {

class ReportViewWidget : public GraphicViewWidget {
  Q_OBJECT
 public:
  explicit ReportViewWidget(QWidget* parent = nullptr);

  TReportView& ReportView() const { return *reportView_; }

  void InvalidateDevice(const DeviceRect& rect) override;
  void InvalidateAll() override;

 signals:
  void contentChanged();

 private:
  TReportView* reportView_ = nullptr;  // the installed view; owned by the base
};

}  // namespace vornak
