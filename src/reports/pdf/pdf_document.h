// PdfDocument: a PDF file built in memory, page by page, each page drawn
// through the core canvas (device pixels of 1/kPdfPixelsPerInch inch, y
// down, from the paper's top left).  The fonts the pages use are embedded
// as subsets.
#pragma once

#include <memory>
#include <string>

#include "drawing/canvas.h"
#include "drawing/page_setup.h"

namespace vornak {

// The canvas's device pixels: fine enough that rounding to them never shows
// on paper.
inline constexpr int32_t kPdfPixelsPerInch = 720;

class PdfDocument {
 public:
  // Every page has the paper's size (0.1 mm, width x height as printed).
  explicit PdfDocument(PaperSize paper);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // The title the PDF reader shows.
  void SetTitle(const std::string& title);
  // The canvas of the current page, its state as left by the last page.
  Canvas& PageCanvas();
  // Ends the current page and starts the next one.
  void NewPage();
  // Ends the last page and gives the file's bytes; throws EFileError when
  // cairo failed on any page.  The document takes no more pages.
  std::string Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vornak
