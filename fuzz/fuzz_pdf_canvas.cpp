// Feeds arbitrary bytes to the PDF canvas as the texts a project's records
// bring (remarks, names, in any encoding or none) and as a font name, with
// shapes of any size: the document always finishes, and its text is valid
// UTF-8 whatever went in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "drawing/canvas.h"
#include "reports/pdf/valid_utf8.h"
#include "reports/pdf/pdf_document.h"

namespace {

int32_t Int32At(const uint8_t* data, size_t size, size_t at) {
  uint32_t value = 0;
  for (size_t k = 0; k < 4; ++k) value = (value << 8) | (at + k < size ? data[at + k] : 0);
  return static_cast<int32_t>(value);
}

// A coordinate within a few metres of paper either way.
int32_t CoordinateAt(const uint8_t* data, size_t size, size_t at) { return Int32At(data, size, at) % 1000000; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string valid = vornak::ValidUtf8(bytes);
  if (vornak::ValidUtf8(valid) != valid) std::abort();
  vornak::PdfDocument pdf({2100, 2970});
  vornak::Canvas& canvas = pdf.PageCanvas();
  vornak::Font font;
  font.name = std::string(bytes.substr(0, std::min<size_t>(size, 16)));
  font.height = Int32At(data, size, 0) % 2000;
  font.escapement = Int32At(data, size, 4);
  font.style = size > 8 ? data[8] : 0;
  canvas.SetFont(font);
  canvas.SetPen(vornak::Pen{.width = Int32At(data, size, 9) % 500});
  canvas.TextOut({CoordinateAt(data, size, 12), CoordinateAt(data, size, 16)}, bytes);
  canvas.TextExtent(bytes);
  const vornak::LogicalRect box{CoordinateAt(data, size, 20), CoordinateAt(data, size, 24),
                                CoordinateAt(data, size, 28), CoordinateAt(data, size, 32)};
  canvas.Arc(box, {CoordinateAt(data, size, 12), 0}, {0, CoordinateAt(data, size, 16)});
  canvas.RoundRect(box, Int32At(data, size, 0), Int32At(data, size, 4));
  canvas.Ellipse(box);
  canvas.TextRect(box, bytes, {.wordWrap = true});
  pdf.NewPage();
  canvas.TextOut({0, 0}, bytes);
  if (pdf.Finish().substr(0, 5) != "%PDF-") std::abort();
  return 0;
}
