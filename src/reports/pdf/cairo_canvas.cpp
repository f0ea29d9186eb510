// The cairo canvas: device conversion, pens, brushes, arcs and turned text.
#include "reports/pdf/cairo_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "reports/pdf/valid_utf8.h"

namespace vornak {
namespace {

constexpr Color kSystemColorBit = 0x80000000u;
constexpr Color kNoColor = 0x1FFFFFFF;
// Points per device pixel.
constexpr double kPointsPerPixel = 72.0 / CairoCanvas::kPixelsPerInch;
// A pen of width 0 or 1 draws one pixel on screen; on paper, the thinnest
// line a 300 dpi printer shows well.
constexpr double kHairline = CairoCanvas::kPixelsPerInch / 300.0;
// One pixel of a 96 dpi screen: the unit of dash patterns and hatches.
constexpr double kScreenPixel = CairoCanvas::kPixelsPerInch / 96.0;

struct Rgb {
  double r, g, b;
};

// The system colours a document may name, as on a plain light desktop.
Rgb SystemColor(uint32_t index) {
  switch (index) {
    case 7: case 8: case 9: case 18: case 21: case 23: return {0, 0, 0};  // texts, shadow
    case 12: case 16: case 17: return {0.5, 0.5, 0.5};                    // workspace, shadow, grey text
    case 13: return {0, 0.47, 0.84};                                      // highlight
    case 4: case 15: case 22: return {0.94, 0.94, 0.94};                  // menu, button face
    default: return {1, 1, 1};
  }
}

Rgb ToRgb(Color color) {
  if (color & kSystemColorBit) return SystemColor(color & 0xFF);
  return {(color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0};
}

// Sets the colour as the source; false for the colour that draws nothing.
bool SetColor(cairo_t* cr, Color color) {
  if (color == kNoColor) return false;
  const Rgb rgb = ToRgb(color);
  cairo_set_source_rgb(cr, rgb.r, rgb.g, rgb.b);
  return true;
}

// A hatch of 8 screen pixels a period, transparent between its lines.
cairo_pattern_t* HatchPattern(BrushStyle style, Color color) {
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(tile);
  SetColor(cr, color);
  cairo_set_line_width(cr, 1);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const bool horizontal = style == BrushStyle::Horizontal || style == BrushStyle::Cross;
  const bool vertical = style == BrushStyle::Vertical || style == BrushStyle::Cross;
  const bool forward = style == BrushStyle::FDiagonal || style == BrushStyle::DiagCross;
  const bool backward = style == BrushStyle::BDiagonal || style == BrushStyle::DiagCross;
  if (horizontal) cairo_move_to(cr, 0, 3.5), cairo_line_to(cr, 8, 3.5);
  if (vertical) cairo_move_to(cr, 3.5, 0), cairo_line_to(cr, 3.5, 8);
  if (forward) cairo_move_to(cr, 0, 0), cairo_line_to(cr, 8, 8);
  if (backward) cairo_move_to(cr, 0, 8), cairo_line_to(cr, 8, 0);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_surface_destroy(tile);
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, 1 / kScreenPixel, 1 / kScreenPixel);
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  return pattern;
}

// Dash lengths in units of the line (at least one screen pixel).
std::vector<double> DashesOf(PenStyle style, double unit) {
  std::vector<double> dashes;
  switch (style) {
    case PenStyle::Dash: dashes = {4, 2}; break;
    case PenStyle::Dot: dashes = {1, 2}; break;
    case PenStyle::DashDot: dashes = {4, 2, 1, 2}; break;
    case PenStyle::DashDotDot: dashes = {4, 2, 1, 2, 1, 2}; break;
    default: break;
  }
  for (double& d : dashes) d *= unit;
  return dashes;
}

// The angle of the ellipse's parameter, in cairo's turning (y down), at
// which the radial through (x, y) meets the ellipse of centre c and radii.
double EllipseAngle(double cx, double cy, double rx, double ry, double x, double y) {
  return std::atan2((y - cy) / ry, (x - cx) / rx);
}

// An elliptical arc appended to the path, counter-clockwise on the page
// (decreasing cairo angles) from a1 to a2.
void EllipticArc(cairo_t* cr, double cx, double cy, double rx, double ry, double a1, double a2) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc_negative(cr, 0, 0, 1, a1, a2);
  cairo_restore(cr);
}

}  // namespace

CairoCanvas::CairoCanvas(cairo_t* cr) : cr_(cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
  ApplyState();
}

void CairoCanvas::ApplyState() {
  cairo_identity_matrix(cr_);
  cairo_scale(cr_, kPointsPerPixel, kPointsPerPixel);
  ApplyClip();
}

double CairoCanvas::ScaleX() const {
  const ViewMapping& m = State().mapping;
  return m.windowExtentX == 0 ? 1 : std::fabs(static_cast<double>(m.viewportExtentX / m.windowExtentX));
}

double CairoCanvas::ScaleY() const {
  const ViewMapping& m = State().mapping;
  return m.windowExtentY == 0 ? 1 : std::fabs(static_cast<double>(m.viewportExtentY / m.windowExtentY));
}

CairoCanvas::DeviceBox CairoCanvas::Device(const LogicalRect& rect) const {
  const vornak::DeviceRect d = State().mapping.ToDevice(rect);
  return {static_cast<double>(d.left), static_cast<double>(d.top), static_cast<double>(d.right),
          static_cast<double>(d.bottom)};
}

void CairoCanvas::MoveDevice(LogicalPoint p, bool first) {
  const DevicePoint d = State().mapping.ToDevice(p);
  if (first) cairo_move_to(cr_, d.x, d.y);
  else cairo_line_to(cr_, d.x, d.y);
}

void CairoCanvas::OnStateChange(CanvasChange what) {
  if (what == CanvasChange::Clip || what == CanvasChange::Mapping || what == CanvasChange::Restored) ApplyClip();
}

void CairoCanvas::ApplyClip() {
  cairo_reset_clip(cr_);
  if (!State().clip) return;
  const DeviceBox box = Device(*State().clip);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, box.left, box.top, box.right - box.left, box.bottom - box.top);
  cairo_clip(cr_);
}

bool CairoCanvas::SetBrushSource() {
  const Brush& brush = GetBrush();
  if (brush.style == BrushStyle::Clear || brush.color == kNoColor) return false;
  if (brush.style == BrushStyle::Solid) return SetColor(cr_, brush.color);
  cairo_pattern_t* pattern = HatchPattern(brush.style, brush.color);
  cairo_set_source(cr_, pattern);
  cairo_pattern_destroy(pattern);
  return true;
}

bool CairoCanvas::SetPenSource() {
  const Pen& pen = GetPen();
  if (pen.mode == PenMode::Nop || pen.style == PenStyle::Clear) return false;
  Color color = pen.color;
  if (pen.mode == PenMode::Black) color = kBlack;
  if (pen.mode == PenMode::White) color = kWhite;
  if (!SetColor(cr_, color)) return false;
  const double width = pen.width <= 1 ? kHairline : std::max(1.0, std::round(pen.width * ScaleX()));
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  const std::vector<double> dashes = DashesOf(pen.style, std::max(width, kScreenPixel));
  cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), 0);
  return true;
}

void CairoCanvas::FillAndStroke(bool closed) {
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  if (closed && SetBrushSource()) cairo_fill_preserve(cr_);
  if (SetPenSource()) cairo_stroke_preserve(cr_);
  cairo_new_path(cr_);
}

void CairoCanvas::Line(LogicalPoint from, LogicalPoint to) {
  MoveDevice(from, true);
  MoveDevice(to, false);
  FillAndStroke(false);
}

void CairoCanvas::Polyline(std::span<const LogicalPoint> points) {
  for (size_t i = 0; i < points.size(); ++i) MoveDevice(points[i], i == 0);
  FillAndStroke(false);
}

void CairoCanvas::Polygon(std::span<const LogicalPoint> points) {
  if (points.empty()) return;
  for (size_t i = 0; i < points.size(); ++i) MoveDevice(points[i], i == 0);
  cairo_close_path(cr_);
  FillAndStroke(true);
}

void CairoCanvas::Rectangle(const LogicalRect& rect) {
  const DeviceBox box = Device(rect);
  cairo_rectangle(cr_, box.left, box.top, box.right - box.left, box.bottom - box.top);
  FillAndStroke(true);
}

void CairoCanvas::RoundRect(const LogicalRect& rect, int32_t cornerWidth, int32_t cornerHeight) {
  const DeviceBox box = Device(rect);
  const double rx = std::min(std::fabs(static_cast<double>(cornerWidth)) * ScaleX() / 2, (box.right - box.left) / 2);
  const double ry = std::min(std::fabs(static_cast<double>(cornerHeight)) * ScaleY() / 2, (box.bottom - box.top) / 2);
  if (rx <= 0 || ry <= 0) return Rectangle(rect);
  constexpr double kPi = std::numbers::pi;
  // Counter-clockwise on the page from the top of the right edge, a
  // quarter ellipse at each corner.
  cairo_new_sub_path(cr_);
  EllipticArc(cr_, box.right - rx, box.top + ry, rx, ry, 0, -kPi / 2);
  EllipticArc(cr_, box.left + rx, box.top + ry, rx, ry, -kPi / 2, -kPi);
  EllipticArc(cr_, box.left + rx, box.bottom - ry, rx, ry, kPi, kPi / 2);
  EllipticArc(cr_, box.right - rx, box.bottom - ry, rx, ry, kPi / 2, 0);
  cairo_close_path(cr_);
  FillAndStroke(true);
}

void CairoCanvas::Ellipse(const LogicalRect& box) {
  const DeviceBox d = Device(box);
  const double rx = (d.right - d.left) / 2, ry = (d.bottom - d.top) / 2;
  if (rx <= 0 || ry <= 0) return;  // nothing to draw, and no singular scale
  cairo_new_sub_path(cr_);
  EllipticArc(cr_, d.left + rx, d.top + ry, rx, ry, 0, -2 * std::numbers::pi);
  cairo_close_path(cr_);
  FillAndStroke(true);
}

void CairoCanvas::Arc(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  DrawArc(ArcKind::Open, box, start, end);
}

void CairoCanvas::Pie(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  DrawArc(ArcKind::Pie, box, start, end);
}

void CairoCanvas::Chord(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  DrawArc(ArcKind::Chord, box, start, end);
}

// Counter-clockwise on the page from the radial through start to the one
// through end; equal radials give the whole ellipse.
void CairoCanvas::DrawArc(ArcKind kind, const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  const DeviceBox d = Device(box);
  const double rx = (d.right - d.left) / 2, ry = (d.bottom - d.top) / 2;
  if (rx <= 0 || ry <= 0) return;
  const double cx = d.left + rx, cy = d.top + ry;
  const DevicePoint s = State().mapping.ToDevice(start);
  const DevicePoint e = State().mapping.ToDevice(end);
  const double from = EllipseAngle(cx, cy, rx, ry, s.x, s.y);
  double to = EllipseAngle(cx, cy, rx, ry, e.x, e.y);
  if (to == from) to = from - 2 * std::numbers::pi;
  cairo_new_path(cr_);
  if (kind == ArcKind::Pie) cairo_move_to(cr_, cx, cy);
  EllipticArc(cr_, cx, cy, rx, ry, from, to);
  if (kind != ArcKind::Open) cairo_close_path(cr_);
  FillAndStroke(kind != ArcKind::Open);
}

void CairoCanvas::FillRect(const LogicalRect& rect) {
  const DeviceBox box = Device(rect);
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
  if (!SetBrushSource()) return;
  cairo_rectangle(cr_, box.left, box.top, box.right - box.left, box.bottom - box.top);
  cairo_fill(cr_);
}

void CairoCanvas::InvertRect(const LogicalRect& rect) {
  const DeviceBox box = Device(rect);
  cairo_set_operator(cr_, CAIRO_OPERATOR_DIFFERENCE);
  cairo_set_source_rgb(cr_, 1, 1, 1);
  cairo_rectangle(cr_, box.left, box.top, box.right - box.left, box.bottom - box.top);
  cairo_fill(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

// ---- text

// A negative height is the character height, a positive one the cell
// height (ascent + descent), both in logical units.
CairoCanvas::FontMetrics CairoCanvas::SelectFont(const std::string& text) const {
  const Font& font = GetFont();
  cairo_set_font_face(cr_, fonts_.FaceFor(font, text));
  const int32_t height = font.height == 0 ? -12 : font.height;
  const double pixels = std::max(1.0, std::round(std::abs(static_cast<double>(height)) * ScaleY()));
  cairo_set_font_size(cr_, pixels);
  cairo_font_extents_t extents;
  cairo_font_extents(cr_, &extents);
  if (height > 0 && extents.ascent + extents.descent > 0) {
    cairo_set_font_size(cr_, std::max(1.0, pixels * pixels / (extents.ascent + extents.descent)));
    cairo_font_extents(cr_, &extents);
  }
  return {extents.ascent, extents.descent};
}

void CairoCanvas::TextOut(LogicalPoint at, std::string_view raw) {
  const std::string text = ValidUtf8(raw);
  const FontMetrics metrics = SelectFont(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, text.c_str(), &extents);
  const double width = extents.x_advance;
  const double height = metrics.ascent + metrics.descent;
  const TextAlign align = State().textAlign;
  const double x = align.x == TextAlignX::Left ? 0 : align.x == TextAlignX::Center ? -width / 2 : -width;
  const double top = align.y == TextAlignY::Top ? 0 : align.y == TextAlignY::Baseline ? -metrics.ascent : -height;
  const DevicePoint d = State().mapping.ToDevice(at);

  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
  cairo_translate(cr_, d.x, d.y);
  // Escapement in tenths of degrees counter-clockwise; the page's y is down.
  cairo_rotate(cr_, -GetFont().escapement / 10.0 * std::numbers::pi / 180);
  if (GetBrush().style != BrushStyle::Clear && SetColor(cr_, GetBrush().color)) {
    cairo_rectangle(cr_, x, top, width, height);
    cairo_fill(cr_);
  }
  if (SetColor(cr_, GetFont().color)) {
    const double baseline = top + metrics.ascent;
    cairo_move_to(cr_, x, baseline);
    cairo_show_text(cr_, text.c_str());
    const double thickness = std::max(1.0, height / 20);
    if (GetFont().style & kFontUnderline) cairo_rectangle(cr_, x, baseline + metrics.descent / 3, width, thickness);
    if (GetFont().style & kFontStrikeOut) cairo_rectangle(cr_, x, baseline - metrics.ascent / 3, width, thickness);
    cairo_fill(cr_);
  }
  cairo_restore(cr_);
}

TextSize CairoCanvas::TextExtent(std::string_view raw) const {
  const std::string text = ValidUtf8(raw);
  const FontMetrics metrics = SelectFont(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, text.c_str(), &extents);
  return {static_cast<int32_t>(std::lround(extents.x_advance / ScaleX())),
          static_cast<int32_t>(std::lround((metrics.ascent + metrics.descent) / ScaleY()))};
}

}  // namespace vornak
