// A PDF file read back with poppler's tools (Debian poppler-utils): its
// pages, the text of a page, its fonts, and a page as a grey picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vornak::test {

// The page count pdfinfo reports; -1 when it cannot read the file.
int PdfPageCount(const std::string& path);

// pdftotext's text of page n (1-based), in its reading order; with layout,
// each printed line stays one line, its cells in order.
std::string PdfPageText(const std::string& path, int page, bool layout = false);

// pdffonts's table: one line per font, "name type encoding emb sub uni ...".
std::string PdfFonts(const std::string& path);

// Page n rendered grey at dpi by pdftoppm: width x height bytes, row by
// row, 0 black to 255 white; empty when it fails.
struct GreyPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Pixels darker than the middle grey in the rectangle (clipped to the picture).
  int DarkPixels(int left, int top, int right, int bottom) const;
};
GreyPicture PdfPageGrey(const std::string& path, int page, int dpi);

// Page n as a PNG at dpi into png (pdftoppm's -singlefile); true when written.
bool PdfPagePng(const std::string& path, int page, int dpi, const std::string& png);

// The text without blanks, tabs and line breaks, to find cells in.
std::string WithoutSpaces(const std::string& text);

}  // namespace vornak::test
