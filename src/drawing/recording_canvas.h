// RecordingCanvas: a canvas that writes every call as one readable line, so
// tests can compare a drawing as text.  Text extents use a fixed metric.
#pragma once

#include <string>
#include <vector>

#include "drawing/canvas.h"

namespace vornak {

// Lines look like
//   pen color=clRed width=2 style=psDash mode=pmNotXor
//   brush color=$00C0C0C0 style=bsClear
//   font name=宋体 height=-12 color=clBlack style=[fsBold] charset=DEFAULT_CHARSET escapement=900
//   align center baseline        clip (0,0,100,50)     clip none
//   mapping window (0,0) (2540,-2540) viewport (0,0) (960,960)
//   save      restore
//   line (0,0)-(10,10)           polyline (0,0) (10,0) (10,10)
//   polygon (0,0) (10,0) (5,5)   rectangle (0,0,10,10)
//   roundrect (0,0,10,10) 4x4    ellipse (0,0,10,10)
//   arc (0,0,10,10) (10,5) (0,5) and likewise pie and chord
//   fill (0,0,10,10)             invert (0,0,10,10)
//   text (5,5) "标注"
// State lines appear when the state changes; "restore" stands for the whole
// state coming back.
//
// Text metric: with h = |font height| (12 when 0), an ASCII character is
// (h + 1) / 2 wide, any other character h; the text is h high.
class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(int32_t pixelsPerInch = 96) : pixelsPerInch_(pixelsPerInch) {}

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines, each ended by "\n".
  std::string Text() const;
  void ClearRecord() { lines_.clear(); }

  void Line(LogicalPoint from, LogicalPoint to) override;
  void Polyline(std::span<const LogicalPoint> points) override;
  void Polygon(std::span<const LogicalPoint> points) override;
  void Rectangle(const LogicalRect& rect) override;
  void RoundRect(const LogicalRect& rect, int32_t cornerWidth, int32_t cornerHeight) override;
  void Ellipse(const LogicalRect& box) override;
  void Arc(const LogicalRect& box, LogicalPoint start, LogicalPoint end) override;
  void Pie(const LogicalRect& box, LogicalPoint start, LogicalPoint end) override;
  void Chord(const LogicalRect& box, LogicalPoint start, LogicalPoint end) override;
  void FillRect(const LogicalRect& rect) override;
  void InvertRect(const LogicalRect& rect) override;
  void TextOut(LogicalPoint at, std::string_view text) override;
  TextSize TextExtent(std::string_view text) const override;
  int32_t PixelsPerInchX() const override { return pixelsPerInch_; }
  int32_t PixelsPerInchY() const override { return pixelsPerInch_; }

 protected:
  void OnStateChange(CanvasChange what) override;

 private:
  void Record(std::string line) { lines_.push_back(std::move(line)); }
  void RecordArc(const char* name, const LogicalRect& box, LogicalPoint start, LogicalPoint end);

  int32_t pixelsPerInch_;
  std::vector<std::string> lines_;
};

}  // namespace vornak
