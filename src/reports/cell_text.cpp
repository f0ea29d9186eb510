// Word wrapping of cell texts.
#include "reports/cell_text.h"

#include <algorithm>
#include <optional>

#include "drawing/canvas.h"

namespace vornak {
namespace {

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The text cut into pieces that a line may end after: a word with its
// trailing blanks, or one character that is not ASCII.
std::vector<std::string_view> BreakPieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0, at = 0;
  auto cut = [&](size_t end) {
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end;
  };
  while (at < text.size()) {
    auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      cut(at);
      at = std::min(text.size(), at + Utf8Length(c));
      cut(at);
    } else if (c == ' ') {
      while (at < text.size() && text[at] == ' ') ++at;
      cut(at);
    } else {
      ++at;
    }
  }
  cut(text.size());
  return pieces;
}

std::string_view TrimEndBlanks(std::string_view line) {
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  return line;
}

void WrapParagraph(const Canvas& canvas, std::string_view paragraph, int32_t width,
                   std::vector<std::string>& lines) {
  std::string line;
  for (std::string_view piece : BreakPieces(paragraph)) {
    std::string longer = line + std::string(piece);
    if (!line.empty() && canvas.TextExtent(TrimEndBlanks(longer)).cx > width) {
      lines.emplace_back(TrimEndBlanks(line));
      line.assign(piece);
    } else {
      line = std::move(longer);
    }
  }
  lines.emplace_back(TrimEndBlanks(line));
}

}  // namespace

std::vector<std::string> WrapText(const Canvas& canvas, std::string_view text, int32_t width) {
  std::vector<std::string> lines;
  if (text.find_first_of("\r\n") == std::string_view::npos && canvas.TextExtent(text).cx <= width) {
    lines.emplace_back(text);
    return lines;
  }
  size_t start = 0;
  while (true) {
    size_t end = text.find_first_of("\r\n", start);
    WrapParagraph(canvas, text.substr(start, end == std::string_view::npos ? end : end - start), width, lines);
    if (end == std::string_view::npos) break;
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

void DrawTextInRect(Canvas& canvas, const LogicalRect& rect, std::string_view text) {
  if (rect.IsEmpty() || text.empty()) return;
  std::vector<std::string> lines = WrapText(canvas, text, rect.Width());
  const int32_t lineHeight = std::max(canvas.TextExtent("M").cy, 1);
  bool overflows = static_cast<int64_t>(lines.size()) * lineHeight > rect.Height();
  for (const std::string& line : lines) overflows = overflows || canvas.TextExtent(line).cx > rect.Width();
  canvas.SetTextAlign({TextAlignX::Left, TextAlignY::Top});
  std::optional<CanvasStateSaver> clipped;
  if (overflows) {
    clipped.emplace(canvas);
    canvas.IntersectClipRect(rect);
  }
  int32_t y = rect.top;
  for (const std::string& line : lines) {
    if (y >= rect.bottom) break;
    canvas.TextOut({rect.left, y}, line);
    y += lineHeight;
  }
}

}  // namespace vornak
