// RecordingCanvas: the line format of every call.
#include "drawing/recording_canvas.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/graphics_names.h"
#include "persist/text/float_text.h"

namespace vornak {
namespace {

// Coordinates are written with std::to_string, with no spaces, for example "(5,-3)".
std::string PointText(LogicalPoint p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

std::string RectText(const LogicalRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// Each point gets a leading space, so "polyline" plus two points reads "polyline (0,0) (10,0)". An
// empty span leaves only the bare word.
std::string PointsText(std::span<const LogicalPoint> points) {
  std::string text;
  for (const auto& p : points) text += " " + PointText(p);
  return text;
}

// Mapping values are floating point, so they go through FloatToStr instead of std::to_string.
std::string PairText(Extended x, Extended y) { return "(" + FloatToStr(x) + "," + FloatToStr(y) + ")"; }

std::string PenText(const Pen& pen) {
  return "pen color=" + ColorToString(pen.color) + " width=" + std::to_string(pen.width) +
         " style=" + std::string(PenStyleName(pen.style)) + " mode=" + std::string(PenModeName(pen.mode));
}

std::string BrushText(const Brush& brush) {
  return "brush color=" + ColorToString(brush.color) + " style=" + std::string(BrushStyleName(brush.style));
}

std::string FontText(const Font& font) {
  // The charset is written by its identifier when CharsetToIdent knows the value; otherwise its
  // number is written.
  const auto charset = CharsetToIdent(font.charset);
  return "font name=" + font.name + " height=" + std::to_string(font.height) +
         " color=" + ColorToString(font.color) + " style=" + FontStyleText(font.style) +
         " charset=" + (charset ? std::string(*charset) : std::to_string(font.charset)) +
         " pitch=" + std::string(FontPitchNames()[static_cast<size_t>(font.pitch)]) +
         " escapement=" + std::to_string(font.escapement);
}

std::string AlignText(TextAlign align) {
  // Both tables are indexed by the enum value of the alignment's axis, so their order follows the
  // order of the enum members.
  static constexpr const char* kX[] = {"left", "center", "right"};
  static constexpr const char* kY[] = {"top", "baseline", "bottom"};
  return std::string("align ") + kX[static_cast<int>(align.x)] + " " + kY[static_cast<int>(align.y)];
}

std::string MappingText(const ViewMapping& m) {
  return "mapping window " + PairText(m.windowOriginX, m.windowOriginY) + " " +
         PairText(m.windowExtentX, m.windowExtentY) + " viewport " + PairText(m.viewportOriginX, m.viewportOriginY) +
         " " + PairText(m.viewportExtentX, m.viewportExtentY);
}

}  // namespace

// Every recorded line gets its own "\n", and an empty record gives an empty string.
std::string RecordingCanvas::Text() const {
  std::string text;
  for (const auto& line : lines_) text += line + "\n";
  return text;
}

// Each state change becomes one line describing the new value, read back from the canvas state
// after the change. Restored records only "restore" and does not list the values that come back.
void RecordingCanvas::OnStateChange(CanvasChange what) {
  switch (what) {
    case CanvasChange::Pen:
      return Record(PenText(GetPen()));
    case CanvasChange::Brush:
      return Record(BrushText(GetBrush()));
    case CanvasChange::Font:
      return Record(FontText(GetFont()));
    case CanvasChange::TextAlign:
      return Record(AlignText(State().textAlign));
    case CanvasChange::Clip:
      // An unset clip is recorded as "clip none", so a test can tell clipping being removed apart
      // from clipping to a rectangle.
      return Record(State().clip ? "clip " + RectText(*State().clip) : "clip none");
    case CanvasChange::Mapping:
      return Record(MappingText(State().mapping));
    case CanvasChange::Saved:
      return Record("save");
    case CanvasChange::Restored:
      return Record("restore");
  }
}

void RecordingCanvas::Line(LogicalPoint from, LogicalPoint to) {
  Record("line " + PointText(from) + "-" + PointText(to));
}

void RecordingCanvas::Polyline(std::span<const LogicalPoint> points) { Record("polyline" + PointsText(points)); }

void RecordingCanvas::Polygon(std::span<const LogicalPoint> points) { Record("polygon" + PointsText(points)); }

void RecordingCanvas::Rectangle(const LogicalRect& rect) { Record("rectangle " + RectText(rect)); }

void RecordingCanvas::RoundRect(const LogicalRect& rect, int32_t cornerWidth, int32_t cornerHeight) {
  Record("roundrect " + RectText(rect) + " " + std::to_string(cornerWidth) + "x" + std::to_string(cornerHeight));
}

void RecordingCanvas::Ellipse(const LogicalRect& box) { Record("ellipse " + RectText(box)); }

// Arc, Pie and Chord share one format that differs only in its leading word.
void RecordingCanvas::RecordArc(const char* name, const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  Record(std::string(name) + " " + RectText(box) + " " + PointText(start) + " " + PointText(end));
}

void RecordingCanvas::Arc(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  RecordArc("arc", box, start, end);
}

void RecordingCanvas::Pie(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  RecordArc("pie", box, start, end);
}

void RecordingCanvas::Chord(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  RecordArc("chord", box, start, end);
}

void RecordingCanvas::FillRect(const LogicalRect& rect) { Record("fill " + RectText(rect)); }

void RecordingCanvas::InvertRect(const LogicalRect& rect) { Record("invert " + RectText(rect)); }

void RecordingCanvas::TextOut(LogicalPoint at, std::string_view text) {
  // The text is written between double quotes exactly as given.
  Record("text " + PointText(at) + " \"" + std::string(text) + "\"");
}

TextSize RecordingCanvas::TextExtent(std::string_view text) const {
  const int64_t height = GetFont().height;
  // For a height of 0 the metric uses 12. Otherwise it uses the magnitude, capped at INT32_MAX, so
  // that -12 and 12 measure the same.
  const int64_t h = height == 0 ? 12 : std::min<int64_t>(std::llabs(height), INT32_MAX);
  int64_t width = 0;
  // The text is counted by bytes. Continuation bytes 0x80..0xBF add nothing, so each multi-byte
  // UTF-8 character counts once at full width. With h = 12, "ab标" is 6 + 6 + 12 = 24 wide.
  for (unsigned char c : text) {
    if (c < 0x80) {
      // For odd h the half width rounds up: h = 13 gives 7.
      width += (h + 1) / 2;
    } else if (c >= 0xC0) {  // the lead byte of a UTF-8 sequence
      width += h;
    }
  }
  // The total width is capped at INT32_MAX before it is narrowed.
  return {static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX)), static_cast<int32_t>(h)};
}

}  // namespace vornak
