// The "no printer" case and the page conversions.
#include "drawing/printer_info.h"

#include <cstdlib>
#include <utility>

#include "persist/text/errors.h"

namespace vornak {
namespace {

// Raised when printing is asked for without an installed printer.
constexpr const char* kNoPrinterMessage = "没有安装打印机";

}  // namespace

// Without a printer a print job can never start: BeginDoc always throws Error with the no-printer
// message instead of returning a canvas.
Canvas& NoPrinter::BeginDoc(std::string_view) { throw Error(kNoPrinterMessage); }

int32_t PixelsToTenthMm(int32_t pixels, int32_t pixelsPerInch) {
  if (pixelsPerInch <= 0) return 0;
  // The product is taken in 64 bits so that pixels * 254 cannot overflow. For example, 2481 pixels
  // at 300 ppi gives 630174, and (630174 + 150) / 300 = 2101.
  const int64_t product = int64_t{pixels} * 254;
  // Rounding works on the absolute value and the sign is put back afterwards, so halves go away
  // from zero: -1 pixel at 508 ppi gives (254 + 254) / 508 = 1, which becomes -1.
  const int64_t quotient = (std::llabs(product) + pixelsPerInch / 2) / pixelsPerInch;
  return static_cast<int32_t>(product < 0 ? -quotient : quotient);
}

std::optional<PrinterPageTenthMm> PrinterPageInTenthMm(const PrinterInfo& printer) {
  if (!printer.HasPrinter()) return std::nullopt;
  const PrinterPage page = printer.Page();
  PrinterPageTenthMm result{PixelsToTenthMm(page.width, page.pixelsPerInchX),
                            PixelsToTenthMm(page.height, page.pixelsPerInchY),
                            PixelsToTenthMm(page.offsetX, page.pixelsPerInchX),
                            PixelsToTenthMm(page.offsetY, page.pixelsPerInchY)};
  // A page whose width or height converts to 0 or less counts as no page, so callers never receive
  // an empty size.
  if (result.width <= 0 || result.height <= 0) return std::nullopt;
  return result;
}

std::optional<PaperSize> PrinterPaperPortrait(const PrinterInfo& printer) {
  const auto page = PrinterPageInTenthMm(printer);
  if (!page) return std::nullopt;
  PaperSize paper{static_cast<Extended>(page->width), static_cast<Extended>(page->height)};
  // Page() reports the current orientation, so a landscape printer has its axes swapped to give
  // the portrait form.
  if (printer.Orientation() == PageOrientation::Landscape) std::swap(paper.width, paper.height);
  return paper;
}

}  // namespace vornak
