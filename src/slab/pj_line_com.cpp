// The common base of rebar lines: display flags, direction, mirroring and
// the text and arrow painting every rebar line shares.
#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/model_points.h"
#include "geometry/plane.h"
#include "slab/pj_line.h"

namespace vornak {
namespace {

int printTextDirection = 1;

}  // namespace

int PrintTextDirection() { return printTextDirection; }
// Any negative argument becomes -1 and everything else, zero included, +1, so DrawText only ever
// multiplies angles by ±1; the value is shared by every rebar line and starts at +1.
void SetPrintTextDirection(int direction) { printTextDirection = direction < 0 ? -1 : 1; }

const ClassInfo& TCustomPjLineCom::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomPjLineCom, TCustomTxLine>("TCustomPjLineCom");
  return info;
}

void TCustomPjLineCom::SetShowRange(bool on) { SetPlainField(*this, showRange_, on); }
void TCustomPjLineCom::SetShowText(bool on) { SetPlainField(*this, showText_, on); }

Extended TCustomPjLineCom::Theta() const {
  // Direction gives radians; dividing by kDegree gives the degrees that every Polar call in the
  // bar files takes.
  return Direction(ToPoint(Qd().Point()), ToPoint(Zd().Point())) / kDegree;
}

Extended TCustomPjLineCom::LineLength() const { return Distance(ToPoint(Qd().Point()), ToPoint(Zd().Point())); }

void TCustomPjLineCom::Mirror(ModelPoint p1, ModelPoint p2, TDocView*) {
  // Axis points this close define no usable axis, so nothing moves and no change is reported.
  if (std::fabs(p1.x - p2.x) <= 1 && std::fabs(p1.y - p2.y) <= 1) return;
  {
    // The lock keeps the two relocations and MirrorValues from reporting one by one; the single
    // Changed after the block reports them together.
    LockScope quiet(*this);
    ModelPoint q = ReflectAcross(Qd().Point(), p1, p2), z = ReflectAcross(Zd().Point(), p1, p2);
    // Qd takes Zd's reflection and Zd takes Qd's; because the ends are exchanged, MirrorValues has
    // to re-measure every value bound to an end from the other end.
    Qd().Relocate(z);
    Zd().Relocate(q);
    MirrorValues(p1, p2);
  }
  Changed();
}

Font TCustomPjLineCom::TextFont(const PaintRecord& record) const {
  return LogicalFont("Times New Roman", RoundToLogical(record.scale * 254), 0xFF0000);
}

Extended TCustomPjLineCom::TextOffset(PaintRecord& record) const {
  CanvasStateSaver saver(record.canvas);
  record.canvas.SetFont(TextFont(record));
  Extended height = record.canvas.TextExtent("W").cy;
  // The text height in logical units divided by the scale gives model units; a scale of zero or
  // less gives an offset of 0 rather than a division by zero. Example: height 20, scale 0.1 gives
  // 1.1 × 20 / 2 / 0.1 = 110.
  return record.scale > 0 ? 1.1L * height / 2 / record.scale : 0;
}

void TCustomPjLineCom::DrawText(PaintRecord& record, ModelPoint at, Extended degrees, const std::string& text) const {
  if (text.empty()) return;
  CanvasStateSaver saver(record.canvas);
  Font font = TextFont(record);
  // Only printing applies the print direction; screen painting uses the angle as given.
  if (record.purpose == PaintPurpose::Printing) degrees *= PrintTextDirection();
  // Escapement is in tenths of a degree, so 90° becomes 900.
  font.escapement = RoundToLogical(degrees * 10);
  record.canvas.SetFont(font);
  record.canvas.SetBrush({kWhite, BrushStyle::Clear});
  TextSize size = record.canvas.TextExtent(text);
  // The text's top-left corner so that its middle lies on `at`.
  Extended a = degrees * kDegree;
  Extended hx = size.cx / 2.0L, hy = size.cy / 2.0L;
  LogicalPoint centre = ToLogical(at);
  // TextOut places text by its top-left corner; stepping back half the width along the text
  // direction and half the height across it puts the middle of the rotated text on `at`.
  LogicalPoint corner{RoundToLogical(centre.x - hx * std::cos(a) - hy * std::sin(a)),
                      RoundToLogical(centre.y - hx * std::sin(a) + hy * std::cos(a))};
  record.canvas.TextOut(corner, text);
}

void TCustomPjLineCom::DrawArrow(PaintRecord& record, const std::array<ModelPoint, 4>& head) const {
  CanvasStateSaver saver(record.canvas);
  record.canvas.SetPen({kBlack, 1, PenStyle::Solid, PenMode::Copy});
  record.canvas.SetBrush({kBlack, BrushStyle::Solid});
  std::array<LogicalPoint, 4> points{ToLogical(head[0]), ToLogical(head[1]), ToLogical(head[2]), ToLogical(head[3])};
  record.canvas.Polygon(points);
}

}  // namespace vornak
