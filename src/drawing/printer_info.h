// PrinterInfo: what the core asks of the platform's printing (is there a
// printer, its page and resolution, orientation, a print job), and the "no
// printer" case that serves until the window layer installs a real one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "drawing/canvas.h"
#include "drawing/page_setup.h"

namespace vornak {

// The current printer's page in its own pixels, as currently oriented.
struct PrinterPage {
  int32_t width = 0;   // physical page
  int32_t height = 0;
  int32_t offsetX = 0;  // physical offset of the printable area
  int32_t offsetY = 0;
  int32_t pixelsPerInchX = 0;
  int32_t pixelsPerInchY = 0;
  friend bool operator==(const PrinterPage&, const PrinterPage&) = default;
};

class PrinterInfo {
 public:
  virtual ~PrinterInfo() = default;

  // Whether at least one printer is installed.
  virtual bool HasPrinter() const = 0;
  // All zero without a printer.
  virtual PrinterPage Page() const = 0;
  // Ignored without a printer (the orientation then stays portrait).
  virtual void SetOrientation(PageOrientation orientation) = 0;
  virtual PageOrientation Orientation() const = 0;

  // A print job: BeginDoc gives the canvas of the first sheet (valid until
  // EndDoc or Abort), NewPage starts the next sheet, EndDoc sends the job,
  // Abort drops it (nothing is printed).  Without a printer BeginDoc raises
  // Error.
  virtual Canvas& BeginDoc(std::string_view title) = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual void Abort() = 0;
};

// No printer installed: empty page, portrait, no print jobs.
class NoPrinter final : public PrinterInfo {
 public:
  bool HasPrinter() const override { return false; }
  PrinterPage Page() const override { return {}; }
  void SetOrientation(PageOrientation) override {}
  PageOrientation Orientation() const override { return PageOrientation::Portrait; }
  Canvas& BeginDoc(std::string_view title) override;
  void NewPage() override {}
  void EndDoc() override {}
  void Abort() override {}
};

// Pixels to 0.1 mm at a resolution: round(pixels * 254 / pixelsPerInch),
// halves away from zero; 0 when the resolution is not positive.
int32_t PixelsToTenthMm(int32_t pixels, int32_t pixelsPerInch);

// The printer's page in 0.1 mm as currently oriented, each value converted
// with its axis' resolution; nothing without a printer or with an empty page.
struct PrinterPageTenthMm {
  int32_t width = 0;
  int32_t height = 0;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  friend bool operator==(const PrinterPageTenthMm&, const PrinterPageTenthMm&) = default;
};
std::optional<PrinterPageTenthMm> PrinterPageInTenthMm(const PrinterInfo& printer);

// The printer's physical page in 0.1 mm turned to portrait (the form the
// page setup takes), or nothing without a printer or with an empty page.
std::optional<PaperSize> PrinterPaperPortrait(const PrinterInfo& printer);

}  // namespace vornak
