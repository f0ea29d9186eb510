// The report document: page extent, tools and painting of the current page.
#include "reports/root_report.h"

#include <utility>

#include "drawing/doc_item.h"
#include "drawing/drawing_services.h"
#include "reports/report_texts.h"
#include "reports/report_tool.h"

namespace vornak {

const ClassInfo& TRVRootReport::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TRVRootReport, TDocument>("TRVRootReport");
  return info;
}

TRVRootReport::TRVRootReport(TRvPersistent* owner) : TDocument(owner) {
  ComputePageExtent();
  RegisterTool(report_texts::kTableToolName, report_texts::kTableToolCaption,
               std::make_unique<TReportTool>(&TDocItem::StaticClassInfo()));
  // Scrolling and zooming are the window's; these names only reserve them.
  RegisterTool(report_texts::kScrollToolName, report_texts::kNoToolCaption, std::make_unique<TDocTool>());
  RegisterTool(report_texts::kZoomToolName, report_texts::kNoToolCaption, std::make_unique<TDocTool>());
}

void TRVRootReport::ComputePageExtent() {
  bool landscape = Page().IsLandscape();
  PageExtentSize extent = landscape ? kNoPrinterLandscapeExtent : kNoPrinterPortraitExtent;
  if (auto page = PrinterPageInTenthMm(CurrentPrinter())) {
    int32_t width = page->width, height = page->height;
    int32_t offsetX = page->offsetX, offsetY = page->offsetY;
    if ((width > height) != landscape && width != height) {
      std::swap(width, height);
      std::swap(offsetX, offsetY);
    }
    PageExtentSize printable{width - 2 * offsetX, height - 2 * offsetY - 50};
    if (printable.width > 0 && printable.height > 0) extent = printable;
  }
  pageExtent_ = extent;
}

ExtentSize TRVRootReport::GetExtent(const TDocView*) const {
  return {static_cast<Extended>(pageExtent_.width), static_cast<Extended>(pageExtent_.height)};
}

void TRVRootReport::NotifyChanged() {
  ComputePageExtent();
  RebuildLayout();
  TDocument::NotifyChanged();
}

void TRVRootReport::Paint(Canvas& canvas, TDocView&, const LogicalRect&) { RenderPage(canvas); }

}  // namespace vornak
