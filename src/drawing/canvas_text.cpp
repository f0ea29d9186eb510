// Text in a rectangle: line breaks, word wrap, tabs and alignment, laid out
// with the canvas's own text extents.
#include <algorithm>
#include <string>
#include <vector>

#include "drawing/canvas.h"

namespace vornak {
namespace {

constexpr size_t kTabColumns = 8;

// The byte length of the UTF-8 character that starts at text[i] (1 for a
// stray continuation byte, so the walk always moves on).
size_t CharLength(std::string_view text, size_t i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  return std::min(n, text.size() - i);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

std::string ExpandTabs(std::string_view line) {
  std::string out;
  size_t column = 0;
  for (size_t i = 0; i < line.size(); i += CharLength(line, i)) {
    if (line[i] == '\t') {
      size_t spaces = kTabColumns - column % kTabColumns;
      out.append(spaces, ' ');
      column += spaces;
    } else {
      out.append(line.substr(i, CharLength(line, i)));
      ++column;
    }
  }
  return out;
}

// Break units: a run of blanks, a run of other ASCII bytes (a word) or one
// non-ASCII character (CJK text breaks between any two characters).
std::vector<std::string> BreakUnits(std::string_view line) {
  std::vector<std::string> units;
  size_t i = 0;
  while (i < line.size()) {
    size_t start = i;
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (c >= 0x80) {
      i += CharLength(line, i);
    } else {
      bool blank = c == ' ';
      while (i < line.size() && static_cast<unsigned char>(line[i]) < 0x80 &&
             (line[i] == ' ') == blank) {
        ++i;
      }
    }
    units.emplace_back(line.substr(start, i - start));
  }
  return units;
}

class Wrapper {
 public:
  Wrapper(const Canvas& canvas, int32_t width) : canvas_(canvas), width_(width) {}

  std::vector<std::string> Wrap(std::string_view line) {
    for (const std::string& unit : BreakUnits(line)) Add(unit);
    if (!current_.empty() || lines_.empty()) lines_.push_back(current_);
    return std::move(lines_);
  }

 private:
  bool Fits(std::string_view text) const { return canvas_.TextExtent(text).cx <= width_; }

  void Add(const std::string& unit) {
    if (Fits(current_ + unit)) {
      current_ += unit;
      return;
    }
    if (unit.front() == ' ') return;  // blanks at a break vanish
    if (!current_.empty()) Flush();
    if (Fits(unit)) {
      current_ = unit;
      return;
    }
    for (size_t i = 0; i < unit.size(); i += CharLength(unit, i)) {  // a word wider than the line
      std::string next = current_ + unit.substr(i, CharLength(unit, i));
      if (!current_.empty() && !Fits(next)) {
        Flush();
        next = unit.substr(i, CharLength(unit, i));
      }
      current_ = std::move(next);
    }
  }

  void Flush() {
    while (!current_.empty() && current_.back() == ' ') current_.pop_back();
    lines_.push_back(std::move(current_));
    current_.clear();
  }

  const Canvas& canvas_;
  int32_t width_;
  std::string current_;
  std::vector<std::string> lines_;
};

}  // namespace

void Canvas::TextRect(const LogicalRect& rect, std::string_view text, const TextRectFormat& format) {
  int32_t left = std::min(rect.left, rect.right);
  int32_t right = std::max(rect.left, rect.right);
  int32_t step = rect.bottom >= rect.top ? 1 : -1;
  std::vector<std::string> lines;
  for (std::string& line : SplitLines(text)) {
    if (format.expandTabs) line = ExpandTabs(line);
    if (!format.wordWrap) {
      lines.push_back(std::move(line));
      continue;
    }
    for (std::string& wrapped : Wrapper(*this, right - left).Wrap(line)) {
      lines.push_back(std::move(wrapped));
    }
  }
  CanvasStateSaver saver(*this);
  IntersectClipRect(rect);
  SetTextAlign({TextAlignX::Left, TextAlignY::Top});
  int32_t lineHeight = std::max(TextExtent("W").cy, 1);
  int64_t depth = std::abs(int64_t{rect.bottom} - rect.top);
  for (size_t i = 0; i < lines.size() && static_cast<int64_t>(i) * lineHeight < depth; ++i) {
    int32_t width = TextExtent(lines[i]).cx;
    int32_t x = format.align == TextAlignX::Left    ? left
                : format.align == TextAlignX::Right ? right - width
                                                    : left + (right - left - width) / 2;
    auto y = static_cast<int32_t>(rect.top + int64_t{step} * static_cast<int64_t>(i) * lineHeight);
    if (!lines[i].empty()) TextOut({x, y}, lines[i]);
  }
}

}  // namespace vornak
