// The report view's window.
#include "reports/ui/report_view_widget.h"

namespace vornak {

ReportViewWidget::ReportViewWidget(QWidget* parent) : GraphicViewWidget(parent) {
  reportView_ = &UseView<TReportView>();
}

void ReportViewWidget::InvalidateDevice(const DeviceRect& rect) {
  GraphicViewWidget::InvalidateDevice(rect);
  emit contentChanged();
}

// The whole view is repainted when the document was laid out anew or shows
// another page; a new layout may come with another page extent.
void ReportViewWidget::InvalidateAll() {
  View().UpdateRange();  // the view being replaced, while UseView runs
  GraphicViewWidget::InvalidateAll();
  emit contentChanged();
}

}  // namespace vornak
