// Figure sets: painting the sheet, its ruler and grid, and the children.
#include <cmath>

#include "drawing/doc_view.h"
#include "drawing/figures/figure_set.h"
#include "drawing/figures_doc.h"
#include "persist/text/format.h"
#include "persist/text/rounding.h"

namespace vornak {
namespace {

// The ruler labels are drawn in this grey, in kRulerFont.
constexpr Color kRulerGrey = 0x808080;
constexpr const char* kRulerFont = "Times New Roman";

}  // namespace

// The rectangle is normalized on the device before widening, so `left` really is the leftmost
// edge. With margins {2, 6, 6, 2}, the device left edge moves 2 pixels outward, top 6, right 6 and
// bottom 2, and the result is then mapped back to logical units.
LogicalRect TCustomFigureSet::WidenedOnDevice(const LogicalRect& rect, const ViewMapping& mapping,
                                              DeviceRect margins) {
  DeviceRect d = mapping.ToDevice(rect).Normalized();
  d = {d.left - margins.left, d.top - margins.top, d.right + margins.right, d.bottom + margins.bottom};
  return mapping.ToLogical(d).Normalized();
}

// Example: low -150, high 420 and gap 100 give first = ceil(-1.5) = -1 and last = floor(4.2) = 4,
// which is 6 positions. The result is 0, 100, 200, 300, 400 and then -100: the non-negative
// positions ascend, then the negative ones descend.
std::vector<Extended> TCustomFigureSet::GridPositions(Extended low, Extended high, size_t limit) const {
  std::vector<Extended> positions;
  Extended first = std::ceil(low / absGap_), last = std::floor(high / absGap_);
  if (!std::isfinite(first) || !std::isfinite(last) || last < first) return positions;
  // A range wider than `limit` returns nothing at all rather than a truncated list.
  if (last - first + 1 > static_cast<Extended>(limit)) return positions;
  for (Extended k = std::max<Extended>(first, 0); k <= last; ++k) positions.push_back(k * absGap_);
  // The bound min(last, -1) keeps 0 from being produced twice.
  for (Extended k = std::min<Extended>(last, -1); k >= first; --k) positions.push_back(k * absGap_);
  return positions;
}

// Painting order: the fill (opaque sets only, and not when printing), then the frame, then the
// clip, the ruler, the grid (only in views that show the selection), and finally the children. The
// saver restores the clip on return.
void TCustomFigureSet::Draw(PaintRecord& record) {
  Canvas& canvas = record.canvas;
  LogicalRect bounds = Bounds().Normalized();
  if (!transparent_ && !record.view.Printing()) {
    CanvasStateSaver fill(canvas);
    // A clear pen fills the sheet without drawing an outline.
    canvas.SetPen({kBlack, 1, PenStyle::Clear, PenMode::Copy});
    canvas.FillRect(bounds);
  }
  if (showFrame_) {
    CanvasStateSaver frame(canvas);
    canvas.SetBrush({kWhite, BrushStyle::Clear});
    canvas.Rectangle(bounds);
  }
  CanvasStateSaver saver(canvas);
  // Clipped to the bounds widened by 2 pixels to the left and bottom, 6 to
  // the top and right.
  if (clipChildren_) canvas.IntersectClipRect(WidenedOnDevice(bounds, canvas.State().mapping, {2, 6, 6, 2}));
  if (absShow_) DrawRuler(record);
  if (gradsShow_ && record.view.ShowsSelection()) DrawGrid(record);
  PaintChildren(record, *figures_);
}

void TCustomFigureSet::PaintChildren(PaintRecord& record, const TTxCollectFigure& children) {
  // Painting runs from the last position to position 0, so position 0 is painted last and ends up
  // on top.
  for (int i = children.Count() - 1; i >= 0; --i) PaintMember(record, children.Figure(i));
}

// A member that fails to paint is reported; the question whether to delete
// it is the document's, asked once after painting.
void TCustomFigureSet::PaintMember(PaintRecord& record, TCustomFigure& member) {
  try {
    // Only std::exception is caught; any other exception leaves the paint loop.
    member.PaintNormal(record.canvas, record.view, record.clip, record.purpose);
  } catch (const std::exception&) {
    if (auto* doc = dynamic_cast<TCustomFiguresDoc*>(Document())) doc->NoteBrokenFigure(member);
  }
}

// The distances from the origin every AbsGap along the bottom and the left
// edge of the sheet, in grey at a height of a quarter of AbsGap.
void TCustomFigureSet::DrawRuler(PaintRecord& record) {
  Canvas& canvas = record.canvas;
  // The number of logical units per model unit. For example, with AbsGap 100 and a product of 0.5,
  // the height is about 13. A height below 1 skips the ruler.
  Extended logicalPerUnit = record.scale * Scale();
  int32_t height = RoundToLogical(absGap_ * 0.25L * logicalPerUnit);
  if (height < 1) return;
  // The positions are in child coordinates across the sheet. A sheet spanning more than
  // kMaxGridLines gaps produces no labels in that direction.
  std::vector<Extended> xs = GridPositions(-absx_, txWidth_ - absx_, kMaxGridLines);
  std::vector<Extended> ys = GridPositions(-absy_, txHeight_ - absy_, kMaxGridLines);
  CanvasStateSaver saver(canvas);
  canvas.SetFont(LogicalFont(kRulerFont, height, kRulerGrey));
  canvas.SetBrush({kWhite, BrushStyle::Clear});
  canvas.SetTextAlign({TextAlignX::Center, TextAlignY::Bottom});
  for (Extended x : xs) {
    // Labels along the bottom edge (y = -Absy) are centred over their point, with the text's
    // bottom on that edge.
    canvas.TextOut(ToLogical(ChildToParent({x, -absy_})), Format("%d", {Round(x)}));
  }
  canvas.SetTextAlign({TextAlignX::Left, TextAlignY::Bottom});
  for (Extended y : ys) {
    canvas.TextOut(ToLogical(ChildToParent({-absx_, y})), Format("%d", {Round(y)}));
  }
}

// Dots or lines every AbsGap from the origin, where the clip shows them.
void TCustomFigureSet::DrawGrid(PaintRecord& record) {
  Canvas& canvas = record.canvas;
  std::vector<Extended> xs = GridPositions(-absx_, txWidth_ - absx_, kMaxGridLines);
  std::vector<Extended> ys = GridPositions(-absy_, txHeight_ - absy_, kMaxGridLines);
  // Nothing is drawn when either direction is empty, whether because it has too many lines or
  // because it has no positions.
  if (xs.empty() || ys.empty()) return;
  CanvasStateSaver saver(canvas);
  canvas.SetPen(ToPen(gradsType_->PPen()));
  canvas.SetBrush(ToBrush(gradsType_->PBrush()));
  LogicalPoint low = ToLogical(SheetLow()), high = ToLogical(SheetHigh());
  // An empty clip rectangle counts as everything being visible.
  bool clipped = !record.clip.IsEmpty();
  auto visible = [&](LogicalPoint p) {
    return !clipped || (p.x >= record.clip.left && p.x <= record.clip.right && p.y >= record.clip.top &&
                        p.y <= record.clip.bottom);
  };
  // Line mode draws full-length lines across the sheet, with no visibility test and no point cap.
  if (gradsType_->DrawType() == TGradsDrawType::gtLine) {
    for (Extended x : xs) {
      int32_t lx = ToLogical(ChildToParent({x, 0})).x;
      canvas.Line({lx, low.y}, {lx, high.y});
    }
    for (Extended y : ys) {
      int32_t ly = ToLogical(ChildToParent({0, y})).y;
      canvas.Line({low.x, ly}, {high.x, ly});
    }
    return;
  }
  // The dot size follows record.ratio, but is at least 1 logical unit.
  int32_t dot = std::max<int32_t>(1, RoundToLogical(record.ratio));
  size_t drawn = 0;
  for (Extended x : xs) {
    for (Extended y : ys) {
      LogicalPoint p = ToLogical(ChildToParent({x, y}));
      if (!visible(p)) continue;
      // Drawing stops after kMaxGridPoints visible dots; dots outside the clip do not count toward
      // this limit.
      if (++drawn > static_cast<size_t>(kMaxGridPoints)) return;
      canvas.FillRect({p.x, p.y, p.x + dot, p.y + dot});
    }
  }
}

void TCustomFigureSet::DrawOutline(PaintRecord& record) {
  Canvas& canvas = record.canvas;
  canvas.Rectangle(Bounds().Normalized());
  // With Stretch, the line goes to the scaler's YQd; without it, to RefQd. Both are offsets from
  // the origin.
  ModelPoint handle = stretch_ ? scaler_->YQd().Point() : scaler_->RefQd().Point();
  canvas.Line(ToLogical(yd_->Point()), ToLogical({yd_->X() + handle.x, yd_->Y() + handle.y}));
}

}  // namespace vornak
