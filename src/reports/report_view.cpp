// The report view's mapping, pages and printing.
#include "reports/report_view.h"

#include <algorithm>

#include "drawing/drawing_services.h"
#include "reports/custom_table.h"

namespace vornak {
namespace {

// 0.1 mm a unit at the zoom, y downwards, the origin at the page's top left.
ViewMapping PageMapping(Extended ppiX, Extended ppiY, Extended zoom) {
  ViewMapping m;
  m.windowExtentY = ViewMapping::kWindowExtent;
  m.viewportExtentX = ppiX * zoom * 10;
  m.viewportExtentY = ppiY * zoom * 10;
  return m;
}

// Where the page starts on one axis of the window: in the middle when it
// is smaller than the window, else where the scroll position puts it.
int32_t PageStart(int32_t pagePixels, int32_t clientPixels, int32_t scroll) {
  return pagePixels < clientPixels ? (clientPixels - pagePixels) / 2 : -scroll;
}

// Shows a page again when it goes out of scope.
class PageKeeper {
 public:
  explicit PageKeeper(TDocument& doc) : doc_(doc), page_(doc.GetCurrentPage()) {}
  ~PageKeeper() { doc_.SelectPage(page_); }
  PageKeeper(const PageKeeper&) = delete;
  PageKeeper& operator=(const PageKeeper&) = delete;

 private:
  TDocument& doc_;
  int page_;
};

}  // namespace

TRVRootReport* TReportView::Report() const { return dynamic_cast<TRVRootReport*>(Document()); }

TRVCustomTable* TReportView::Table() const { return dynamic_cast<TRVCustomTable*>(Document()); }

int TReportView::PageCount() const { return Document() ? Document()->GetPageCount() : 0; }

int TReportView::CurrentPage() const { return Document() ? Document()->GetCurrentPage() : 0; }

void TReportView::ShowPage(int page) {
  if (Document() && page >= 1 && page <= PageCount()) Document()->SelectPage(page);
}

void TReportView::ShowPage(PageStep step) {
  switch (step) {
    case PageStep::First: ShowPage(1); break;
    case PageStep::Previous: ShowPage(CurrentPage() - 1); break;
    case PageStep::Next: ShowPage(CurrentPage() + 1); break;
    case PageStep::Last: ShowPage(PageCount()); break;
  }
}

ViewMapping TReportView::MappingAt(DevicePoint scroll) const {
  ViewMapping m = PageMapping(PixelsPerInchX(), PixelsPerInchY(), Zoom());
  const ExtentSize content = GetContentSize();
  m.viewportOriginX = PageStart(RoundDevice(m.DeviceLengthX(content.cx)), ClientWidth(), scroll.x);
  m.viewportOriginY = PageStart(RoundDevice(m.DeviceLengthY(content.cy)), ClientHeight(), scroll.y);
  return m;
}

// The printable page was taken as the paper less twice the printer's
// offsets (and 5 mm more of the height), so those offsets put it back in
// the middle of the paper.
ViewMapping TReportView::PrintMapping(const PrinterPage& page) const {
  ViewMapping m = PageMapping(page.pixelsPerInchX, page.pixelsPerInchY, 1);
  const ExtentSize extent = Document() ? Document()->GetExtent(this) : ExtentSize{};
  const Extended freeX = page.width - m.DeviceLengthX(extent.cx);
  const Extended freeY = page.height - m.DeviceLengthY(extent.cy + 50);
  m.viewportOriginX = std::max(0, RoundDevice(freeX / 2));
  m.viewportOriginY = std::max(0, RoundDevice(freeY / 2));
  return m;
}

void TReportView::PrintPages(int from, int to) {
  if (!Document() || PageCount() == 0) return;
  PageKeeper keeper(*Document());
  SetPrintRange(from, to);
  Print();
}

void TReportView::FollowPrinterSetup() {
  TRVRootReport* report = Report();
  const PrinterInfo& printer = CurrentPrinter();
  if (!report || !printer.HasPrinter()) return;
  report->SetOrientation(static_cast<uint8_t>(printer.Orientation()));
  const PageExtentSize before = report->PageExtent();
  report->ComputePageExtent();
  if (report->PageExtent() != before) report->PaintHook();
}

}  // namespace vornak
