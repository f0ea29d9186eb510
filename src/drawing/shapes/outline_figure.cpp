// Outline shapes: element colours, the outline, painting and hit tests.
#include "drawing/shapes/outline_figure.h"

#include <cmath>
#include <vector>

#include "drawing/figures/model_points.h"

namespace vornak {

const ClassInfo& TCustomWdbxFigure::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomWdbxFigure, TCustomFigure>("TCustomWdbxFigure");
  return info;
}

TCustomWdbxFigure::TCustomWdbxFigure(TRvPersistent* owner) : TCustomFigure(owner) {}

void TCustomWdbxFigure::SetFigureUsesType(int32_t code) {
  TCustomFigure::SetFigureUsesType(code);
  struct Colours {
    int32_t code;
    int32_t pen;
    int32_t penWidth;
    int32_t brush;
    bool clearBrush;
  };
  static constexpr Colours kTable[] = {
      {figure_use::kColumn, 0xAFAFAF, 1, 0xAFAFAF, false}, {figure_use::kBeam, 0xAFAFAF, 1, 0xAFAFAF, false},
      {figure_use::kWall, 0x8F8F8F, 1, 0x8F8F8F, false},   {figure_use::kSlab, 0x0000FF, 6, 0xFFFFFF, true},
      {figure_use::kHole, 0xFFFF00, 3, 0x8F8F8F, false},
  };
  for (const Colours& c : kTable) {
    if (c.code != code) continue;
    // Only the entry whose code matches changes anything, and it sets pen colour, brush colour and
    // brush style, then raises Changed; a code missing from the table leaves the colours and
    // raises nothing.
    PPen().SetColor(c.pen);
    // Only slabs and holes set a pen width; columns, beams and walls keep whatever width the pen
    // already has.
    if (c.code == figure_use::kSlab || c.code == figure_use::kHole) PPen().SetWidth(c.penWidth);
    PBrush().SetColor(c.brush);
    PBrush().SetStyle(c.clearBrush ? TBrushStyle::bsClear : TBrushStyle::bsSolid);
    Changed();
  }
}

std::array<ModelPoint, 3> TCustomWdbxFigure::MarkerPoints() const {
  Box box = outline_.Bounds();
  // An outline with an empty box yields three value-initialised points, so Draw still has an array
  // to index.
  if (box.IsEmpty()) return {};
  return {ModelPoint{box.left, box.bottom}, ModelPoint{(box.left + box.right) / 2, (box.bottom + box.top) / 2},
          ModelPoint{box.right, box.top}};
}

void TCustomWdbxFigure::RebuildOutline() {
  outline_.Clear();
  BuildOutline(outline_);
}

void TCustomWdbxFigure::UpdateFigure() { RebuildOutline(); }

LogicalRect TCustomWdbxFigure::CalcBounds() const {
  Box box = outline_.Bounds();
  if (box.IsEmpty()) return {};
  // The box grows by 1 logical unit on each side, so the pen's edge pixels stay inside the bounds.
  return LogicalBox(box).Inflated(1, 1);
}

void TCustomWdbxFigure::DrawContours(Canvas& canvas) const {
  for (const std::vector<Point>& contour : outline_.Contours()) {
    std::vector<LogicalPoint> points;
    points.reserve(contour.size());
    for (Point p : contour) points.push_back(ToLogical(ToModelPoint(p)));
    // A contour that flattens to fewer than two points is skipped, because a polygon needs at
    // least a segment.
    if (points.size() >= 2) canvas.Polygon(points);
  }
}

void TCustomWdbxFigure::Draw(PaintRecord& record) {
  DrawContours(record.canvas);
  std::array<ModelPoint, 3> m = MarkerPoints();
  if (FigureUsesType() == figure_use::kHole) {
    std::array<LogicalPoint, 3> marker{ToLogical(m[0]), ToLogical(m[1]), ToLogical(m[2])};
    record.canvas.Polyline(marker);
  } else if (FigureUsesType() == figure_use::kSlab && PPen().Width() != 6) {
    record.canvas.Line(ToLogical(m[0]), ToLogical(m[2]));
  }
}

void TCustomWdbxFigure::DrawOutline(PaintRecord& record) {
  CanvasStateSaver saver(record.canvas);
  // The brush is cleared so that only the pen draws; the saver restores the canvas brush and pen
  // when it leaves scope.
  record.canvas.SetBrush({kWhite, BrushStyle::Clear});
  DrawContours(record.canvas);
}

bool TCustomWdbxFigure::IsOnPoint(ModelPoint p, Extended tolerance) const {
  return outline_.ContainsPoint(ToPoint(p)) || IsOnOutline(p, tolerance);
}

bool TCustomWdbxFigure::IsOnOutline(ModelPoint p, Extended tolerance) const {
  return outline_.PointOnOutline(ToPoint(p), tolerance);
}

void TCustomWdbxFigure::TransformOutline(ModelPoint centre, Extended angle, Extended sx, Extended sy) {
  // A zero scale would collapse the outline, and an empty chain has nothing to move.
  if (sx == 0 || sy == 0 || outline_.Edges().empty()) return;
  if (!std::isfinite(angle) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  // Changing comes before the chain moves and UpdateBounds after it; the chain alone is moved, so
  // the next UpdateFigure rebuilds it from the unchanged definition.
  Changing();
  outline_.Transform(ToPoint(centre), angle, sx, sy);
  UpdateBounds();
}

}  // namespace vornak
