// The QPainter canvas: device conversion, pens, brushes, raster operations,
// arcs and turned text.
#include "drawing/ui/qt_canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPalette>
#include <QPolygon>
#include <QString>
#include <QTransform>
#include <cmath>
#include <numbers>
#include <vector>

namespace vornak {
namespace {

// This bit marks a system colour, and ToQColor then takes the low byte as the palette index.
constexpr Color kSystemColorBit = 0x80000000u;
constexpr Color kNoColor = 0x1FFFFFFF;

// The system colours the documents use, taken from the application's palette.
QColor SystemColor(uint32_t index) {
  // The palette is read on each call, so system colours follow the application's current palette.
  QPalette palette = QGuiApplication::palette();
  switch (index) {
    case 4: case 15: case 22: return palette.color(QPalette::Button);   // menu, button face
    case 5: return palette.color(QPalette::Base);                       // window
    case 7: case 8: case 9: return palette.color(QPalette::Text);       // texts
    case 12: case 16: return palette.color(QPalette::Mid);              // workspace, shadow
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);
    case 21: return palette.color(QPalette::Shadow);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    // Any index not listed falls back to the window colour.
    default: return palette.color(QPalette::Window);
  }
}

Qt::PenStyle ToQtPenStyle(PenStyle style) {
  switch (style) {
    // InsideFrame draws as a plain solid line on this canvas.
    case PenStyle::Solid: case PenStyle::InsideFrame: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Clear: return Qt::NoPen;
  }
  // This is reached only for a value outside the listed cases.
  return Qt::SolidLine;
}

Qt::BrushStyle ToQtBrushStyle(BrushStyle style) {
  switch (style) {
    case BrushStyle::Solid: return Qt::SolidPattern;
    case BrushStyle::Clear: return Qt::NoBrush;
    case BrushStyle::Horizontal: return Qt::HorPattern;
    case BrushStyle::Vertical: return Qt::VerPattern;
    case BrushStyle::FDiagonal: return Qt::FDiagPattern;
    case BrushStyle::BDiagonal: return Qt::BDiagPattern;
    case BrushStyle::Cross: return Qt::CrossPattern;
    case BrushStyle::DiagCross: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

// The raster operation of a pen mode; the colour is replaced for the modes
// that ignore the pen's own (black, white).
QPainter::CompositionMode ToComposition(PenMode mode) {
  // Each mode maps to Qt's raster operation with the same logic of pen (source) and destination;
  // Black, White and every other unlisted mode fall to plain source-over, and ApplyPenAndMode
  // supplies the fixed colour for Black and White.
  switch (mode) {
    case PenMode::Xor: return QPainter::RasterOp_SourceXorDestination;
    case PenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case PenMode::Not: return QPainter::RasterOp_NotDestination;
    case PenMode::NotCopy: return QPainter::RasterOp_NotSource;
    case PenMode::Merge: return QPainter::RasterOp_SourceOrDestination;
    case PenMode::Mask: return QPainter::RasterOp_SourceAndDestination;
    case PenMode::NotMerge: return QPainter::RasterOp_NotSourceOrNotDestination;
    case PenMode::NotMask: return QPainter::RasterOp_NotSourceAndNotDestination;
    case PenMode::MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case PenMode::MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case PenMode::MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case PenMode::MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

QString ToQString(std::string_view text) {
  // The text is read as UTF-8 with an explicit length, so it needs no terminator.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The angle in degrees, counter-clockwise on the screen, of the ellipse's
// parameter at which the radial through p meets the ellipse.
qreal EllipseAngle(const QRectF& box, QPointF p) {
  qreal a = box.width() / 2;
  qreal b = box.height() / 2;
  // A box with no width or no height gives angle 0.
  if (a <= 0 || b <= 0) return 0;
  QPointF c = box.center();
  // Dividing by the semi-axes maps p onto the unit circle, and y is negated because device y grows
  // downward; for example, box (0,0,200,100) with p (200,0) gives atan2(1,1), which is 45 degrees.
  return std::atan2(-(p.y() - c.y()) / b, (p.x() - c.x()) / a) * 180 / std::numbers::pi;
}

}  // namespace

QColor ToQColor(Color color) {
  // clNone becomes fully transparent.
  if (color == kNoColor) return QColor(Qt::transparent);
  // A system colour takes its palette index from the low byte.
  if (color & kSystemColorBit) return SystemColor(color & 0xFF);
  // Red comes from the low byte, green from the next and blue from the third.
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {
  // Shapes are drawn aliased, so each pixel is either covered or not, which the raster-operation
  // pen modes rely on.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  // Restored applies the state's clip to the new painter.
  OnStateChange(CanvasChange::Restored);
}

int32_t QtCanvas::PixelsPerInchX() const { return painter_.device()->logicalDpiX(); }
int32_t QtCanvas::PixelsPerInchY() const { return painter_.device()->logicalDpiY(); }

qreal QtCanvas::ScaleX() const {
  const ViewMapping& m = State().mapping;
  // The scale is the absolute ratio of viewport to window extent, and a zero window extent gives 1
  // instead of a division by zero; for example, viewport 1000 and window -500 give 2.
  return m.windowExtentX == 0 ? 1 : std::fabs(static_cast<qreal>(m.viewportExtentX / m.windowExtentX));
}

qreal QtCanvas::ScaleY() const {
  const ViewMapping& m = State().mapping;
  return m.windowExtentY == 0 ? 1 : std::fabs(static_cast<qreal>(m.viewportExtentY / m.windowExtentY));
}

QPoint QtCanvas::Device(LogicalPoint p) const {
  DevicePoint d = State().mapping.ToDevice(p);
  return {d.x, d.y};
}

QRect QtCanvas::DeviceRect(const LogicalRect& rect) const {
  vornak::DeviceRect d = State().mapping.ToDevice(rect);
  // The mapped right and bottom are exclusive, while QRect's corner points are inclusive; device
  // left 10 and right 20 give a QRect 10 pixels wide.
  return QRect(QPoint(d.left, d.top), QPoint(d.right - 1, d.bottom - 1));
}

// Pen, brush and font are read again on each drawing call, so only clip, mapping and restore
// changes need work here.
void QtCanvas::OnStateChange(CanvasChange what) {
  switch (what) {
    case CanvasChange::Clip:
    case CanvasChange::Mapping:
    case CanvasChange::Restored:
      ApplyClip();
      break;
    default:
      break;
  }
}

void QtCanvas::ApplyClip() {
  // The clip is held in logical units, so it is remapped to pixels whenever the mapping changes.
  if (State().clip) painter_.setClipRect(DeviceRect(*State().clip));
  else painter_.setClipping(false);
}

bool QtCanvas::ApplyPenAndMode() {
  const Pen& pen = GetPen();
  // The Nop mode draws nothing, and every caller returns as soon as this gives false.
  if (pen.mode == PenMode::Nop) return false;
  QColor color = ToQColor(pen.color);
  // The Black and White modes ignore the pen's own colour.
  if (pen.mode == PenMode::Black) color = Qt::black;
  if (pen.mode == PenMode::White) color = Qt::white;
  // Widths of 0 and 1 draw one pixel (a cosmetic pen).
  qreal width = pen.width <= 1 ? 0 : std::max<qreal>(1, std::round(pen.width * ScaleX()));
  // For example, width 3 at ScaleX 2.0 gives a 6-pixel pen, and flat caps keep line ends at their
  // points.
  QPen qpen(color, width, ToQtPenStyle(pen.style), Qt::FlatCap, Qt::MiterJoin);
  painter_.setPen(qpen);
  const Brush& brush = GetBrush();
  // The brush is set on each call, so filled shapes use the state's current brush.
  painter_.setBrush(QBrush(ToQColor(brush.color), ToQtBrushStyle(brush.style)));
  // A transparent background leaves the destination showing through the gaps of dashes and
  // hatches.
  painter_.setBackgroundMode(Qt::TransparentMode);
  // The composition mode is set last and applies to both the outline and the fill.
  painter_.setCompositionMode(ToComposition(pen.mode));
  return true;
}

void QtCanvas::Line(LogicalPoint from, LogicalPoint to) {
  if (!ApplyPenAndMode()) return;
  painter_.drawLine(Device(from), Device(to));
}

void QtCanvas::Polyline(std::span<const LogicalPoint> points) {
  if (!ApplyPenAndMode()) return;
  QPolygon polygon;
  for (LogicalPoint p : points) polygon << Device(p);
  painter_.drawPolyline(polygon);
}

void QtCanvas::Polygon(std::span<const LogicalPoint> points) {
  if (!ApplyPenAndMode()) return;
  QPolygon polygon;
  for (LogicalPoint p : points) polygon << Device(p);
  // With odd-even fill, the overlapping parts of a self-intersecting polygon stay unfilled.
  painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void QtCanvas::Rectangle(const LogicalRect& rect) {
  if (!ApplyPenAndMode()) return;
  painter_.drawRect(DeviceRect(rect));
}

void QtCanvas::RoundRect(const LogicalRect& rect, int32_t cornerWidth, int32_t cornerHeight) {
  if (!ApplyPenAndMode()) return;
  // The corner sizes are full logical widths, so each is halved to a radius and scaled on its own
  // axis; for example, cornerWidth 20 at ScaleX 1.5 gives an x radius of 15 pixels.
  painter_.drawRoundedRect(DeviceRect(rect), cornerWidth * ScaleX() / 2, cornerHeight * ScaleY() / 2,
                           Qt::AbsoluteSize);
}

void QtCanvas::Ellipse(const LogicalRect& box) {
  if (!ApplyPenAndMode()) return;
  painter_.drawEllipse(DeviceRect(box));
}

void QtCanvas::Arc(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  DrawArc(ArcKind::Open, box, start, end);
}

void QtCanvas::Pie(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  DrawArc(ArcKind::Pie, box, start, end);
}

void QtCanvas::Chord(const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  DrawArc(ArcKind::Chord, box, start, end);
}

// Counter-clockwise on the device from the radial through start to the one
// through end; equal radials give the whole ellipse.
void QtCanvas::DrawArc(ArcKind kind, const LogicalRect& box, LogicalPoint start, LogicalPoint end) {
  if (!ApplyPenAndMode()) return;
  QRectF device = DeviceRect(box);
  qreal from = EllipseAngle(device, Device(start));
  qreal span = EllipseAngle(device, Device(end)) - from;
  while (span <= 0) span += 360;
  // Qt takes angles in sixteenths of a degree; for example, start at 45 and end at -45 give span
  // -90, which the loop raises to 270, so a is 720 and s is 4320, and equal angles give a span of
  // 360.
  int a = static_cast<int>(std::lround(from * 16));
  int s = static_cast<int>(std::lround(span * 16));
  switch (kind) {
    case ArcKind::Open: painter_.drawArc(device, a, s); break;
    case ArcKind::Pie: painter_.drawPie(device, a, s); break;
    case ArcKind::Chord: painter_.drawChord(device, a, s); break;
  }
}

void QtCanvas::FillRect(const LogicalRect& rect) {
  const Brush& brush = GetBrush();
  // A clear brush fills nothing.
  if (brush.style == BrushStyle::Clear) return;
  // The fill always copies, whatever raster mode the last shape left on the painter.
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.fillRect(DeviceRect(rect), QBrush(ToQColor(brush.color), ToQtBrushStyle(brush.style)));
}

void QtCanvas::InvertRect(const LogicalRect& rect) {
  // NotDestination ignores the source, so the black only supplies coverage and every pixel in the
  // rectangle is inverted; the mode is then reset for later drawing.
  painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter_.fillRect(DeviceRect(rect), Qt::black);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// ---- text

// A negative height is the character height, a positive one the cell
// height (ascent + descent), both in logical units.
QFont QtCanvas::DeviceFont() const {
  const Font& font = GetFont();
  QFont qfont(QString::fromStdString(font.name));
  // A zero height falls back to a character height of 12 logical units.
  int32_t height = font.height == 0 ? -12 : font.height;
  // For example, height -10 at ScaleY 2 gives 20 pixels, and the result is never below 1.
  int pixels = std::max(1, static_cast<int>(std::lround(std::abs(height) * ScaleY())));
  qfont.setPixelSize(pixels);
  if (height > 0) {
    QFontMetrics metrics(qfont);
    int cell = metrics.ascent() + metrics.descent();
    // For a cell height, the size is shrunk so that ascent plus descent matches; for example, 20
    // pixels whose metrics give a 24-pixel cell become 20*20/24, which is 16.
    if (cell > 0) qfont.setPixelSize(std::max(1, pixels * pixels / cell));
  }
  qfont.setBold(font.style & kFontBold);
  qfont.setItalic(font.style & kFontItalic);
  qfont.setUnderline(font.style & kFontUnderline);
  qfont.setStrikeOut(font.style & kFontStrikeOut);
  // Only Fixed requests a fixed pitch, and any other pitch leaves the font's default.
  if (font.pitch == FontPitch::Fixed) qfont.setFixedPitch(true);
  return qfont;
}

// The text's box before turning, relative to the reference point, in pixels.
namespace {

QRect UnturnedBox(const QFontMetrics& metrics, const QString& text, TextAlign align) {
  int width = metrics.horizontalAdvance(text);
  // Left puts the box at the point, Center shifts it by half the width, and any other alignment
  // puts the text's right end at the point; for example, width 41 centred starts at -20.
  int x = align.x == TextAlignX::Left ? 0 : align.x == TextAlignX::Center ? -width / 2 : -width;
  // Top hangs the box below the point, Baseline puts the point at the baseline, and any other
  // alignment puts the whole cell above the point.
  int top = align.y == TextAlignY::Top        ? 0
            : align.y == TextAlignY::Baseline ? -metrics.ascent()
                                              : -(metrics.ascent() + metrics.descent());
  // The box is always one cell high (ascent plus descent), whatever the alignment.
  return QRect(x, top, width, metrics.ascent() + metrics.descent());
}

// Escapement in tenths of degrees counter-clockwise; the screen's y is down.
QTransform TextTransform(QPoint at, int32_t escapement) {
  QTransform t;
  t.translate(at.x(), at.y());
  // The angle is negated for the downward y axis: escapement 900, a quarter turn
  // counter-clockwise, becomes rotate(-90).
  t.rotate(-escapement / 10.0);
  return t;
}

}  // namespace

QPolygon QtCanvas::TextBox(LogicalPoint at, std::string_view text) const {
  QFontMetrics metrics(DeviceFont());
  QRect box = UnturnedBox(metrics, ToQString(text), State().textAlign);
  // The box comes back as a closed polygon, with its first corner repeated at the end, mapped to
  // device pixels.
  return TextTransform(Device(at), GetFont().escapement).map(QPolygon(box, true));
}

void QtCanvas::TextOut(LogicalPoint at, std::string_view text) {
  QString qtext = ToQString(text);
  QFont font = DeviceFont();
  QFontMetrics metrics(font);
  QRect box = UnturnedBox(metrics, qtext, State().textAlign);
  // save and restore keep the turned transform, font and pen from leaking into later drawing.
  painter_.save();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Passing true composes the text's turn with the painter's current transform instead of
  // replacing it.
  painter_.setTransform(TextTransform(Device(at), GetFont().escapement), true);
  const Brush& brush = GetBrush();
  // A non-clear brush paints the unturned cell box in the brush colour, so the background turns
  // with the text, and the brush's hatch style is not used.
  if (brush.style != BrushStyle::Clear) painter_.fillRect(box, ToQColor(brush.color));
  painter_.setFont(font);
  painter_.setPen(ToQColor(GetFont().color));
  // drawText takes the baseline, so the ascent is added to the box's top.
  painter_.drawText(QPoint(box.left(), box.top() + metrics.ascent()), qtext);
  painter_.restore();
}

TextSize QtCanvas::TextExtent(std::string_view text) const {
  QFontMetrics metrics(DeviceFont());
  // The pixel measures are divided back by the scale into logical units; for example, 120 pixels
  // at ScaleX 2 give 60.
  qreal width = metrics.horizontalAdvance(ToQString(text)) / ScaleX();
  qreal height = (metrics.ascent() + metrics.descent()) / ScaleY();
  return {static_cast<int32_t>(std::lround(width)), static_cast<int32_t>(std::lround(height))};
}

}  // namespace vornak
