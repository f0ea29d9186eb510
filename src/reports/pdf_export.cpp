// Writing a table's printed pages as a PDF file.
#include "reports/pdf_export.h"

#include <algorithm>

#include "persist/containers/byte_stream.h"
#include "reports/custom_table.h"
#include "reports/pdf/pdf_document.h"

namespace vornak {
namespace {

constexpr PaperSize kA4{2100, 2970};
// The printable page leaves this much more paper at the bottom (0.1 mm).
constexpr int32_t kBottomReserve = 50;

// A4 turned as the page is, grown where the page would not fit.
PaperSize PaperFor(const PageExtentSize& page) {
  const bool landscape = page.width > page.height;
  PaperSize paper = landscape ? PaperSize{kA4.height, kA4.width} : kA4;
  paper.width = std::max<Extended>(paper.width, page.width);
  paper.height = std::max<Extended>(paper.height, page.height + kBottomReserve);
  return paper;
}

// 0.1 mm a unit, y down, the printable page in the middle of the paper.
ViewMapping PageOnPaper(const PageExtentSize& page, const PaperSize& paper) {
  constexpr Extended kPpi = kPdfPixelsPerInch;
  ViewMapping m;
  m.windowExtentY = ViewMapping::kWindowExtent;
  m.viewportExtentX = kPpi * 10;
  m.viewportExtentY = kPpi * 10;
  m.viewportOriginX = std::max(0, RoundDevice(m.DeviceLengthX(paper.width - page.width) / 2));
  m.viewportOriginY = std::max(0, RoundDevice(m.DeviceLengthY(paper.height - page.height - kBottomReserve) / 2));
  return m;
}

void PaintOnPaper(const TRVCustomTable& table, Canvas& canvas, const ViewMapping& mapping, int32_t page) {
  canvas.SetMapping(mapping);
  canvas.SetClipRect(std::nullopt);
  table.PaintPage(canvas, table.BuildPage(page));
}

}  // namespace

std::string TablePdf(const TRVCustomTable& table) {
  const PaperSize paper = PaperFor(table.PageExtent());
  const ViewMapping mapping = PageOnPaper(table.PageExtent(), paper);
  PdfDocument pdf(paper);
  pdf.SetTitle(table.Heading());
  const int32_t pages = table.GetPageCount();
  if (pages <= 0) PaintOnPaper(table, pdf.PageCanvas(), mapping, 0);
  for (int32_t page = 1; page <= pages; ++page) {
    if (page > 1) pdf.NewPage();
    PaintOnPaper(table, pdf.PageCanvas(), mapping, page);
  }
  return pdf.Finish();
}

void ExportTablePdf(const TRVCustomTable& table, const std::filesystem::path& path) {
  WriteFileAtomically(path, TablePdf(table));
}

}  // namespace vornak
