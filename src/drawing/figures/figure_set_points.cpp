// Figure sets: hit testing, keyboard navigation, grid snap targets and the
// offset input of a clicked point.
#include "drawing/drawing_texts.h"
#include "drawing/figures/figure_set.h"
#include "drawing/figures/offset_definitions.h"
#include "persist/object/user_prompt.h"

namespace vornak {

TCustomFigure* TCustomFigureSet::ChildAt(ModelPoint p, const ClassInfo* cls, Extended tolerance) const {
  for (int i = 0; i < figures_->Count(); ++i) {
    TCustomFigure& child = figures_->Figure(i);
    if (cls && !child.InheritsFrom(*cls)) continue;
    if (child.IsOnPoint(p, tolerance)) return &child;
  }
  return nullptr;
}

TCustomFigure* TCustomFigureSet::SelfAt(ModelPoint p, const ClassInfo* cls, Extended tolerance) {
  bool asked = cls && InheritsFrom(*cls);
  return asked && IsOnPoint(ChildToParent(p), tolerance * Scale()) ? this : nullptr;
}

TCustomFigure* TCustomFigureSet::FigureAt(ModelPoint p, const ClassInfo* cls, Extended tolerance) {
  if (TCustomFigure* child = ChildAt(p, cls, tolerance)) return child;
  return SelfAt(p, cls, tolerance);
}

TDocItem* TCustomFigureSet::FigureAtPoint(ModelPoint p, Extended tolerance, const ClassInfo* cls) {
  return FigureAt(p, cls, tolerance);
}

TDocItem* TCustomFigureSet::NextFigure(int32_t index) const {
  TDocItem *above = nullptr, *below = nullptr;
  for (int i = 0; i < figures_->Count(); ++i) {
    TDocItem* child = &figures_->Figure(i);
    int32_t at = child->Index();
    if (at < 0) continue;
    if (at > index && (!above || at < above->Index())) above = child;
    if (at < index && (!below || at < below->Index())) below = child;
  }
  return above ? above : below;
}

TDocItem* TCustomFigureSet::PreviousFigure(int32_t index) const {
  TDocItem *below = nullptr, *above = nullptr;
  for (int i = 0; i < figures_->Count(); ++i) {
    TDocItem* child = &figures_->Figure(i);
    int32_t at = child->Index();
    if (at < 0) continue;
    if (at < index && (!below || at > below->Index())) below = child;
    if (at > index && (!above || at > above->Index())) above = child;
  }
  return below ? below : above;
}

// Every grid position when the grid shows: x from 0 by AbsGap to the right
// edge, then below 0 to the left edge, each with every y taken the same way.
void TCustomFigureSet::CollectLocatingPoints(std::vector<PickedPoint>& list, int mode) {
  if (mode != 1 || !gradsShow_) return;
  std::vector<Extended> xs = GridPositions(-absx_, txWidth_ - absx_, kMaxGridPoints);
  std::vector<Extended> ys = GridPositions(-absy_, txHeight_ - absy_, kMaxGridPoints);
  if (xs.size() * ys.size() > static_cast<size_t>(kMaxGridPoints)) return;
  list.reserve(list.size() + xs.size() * ys.size());
  for (Extended x : xs) {
    for (Extended y : ys) list.emplace_back(ModelPoint{x, y});
  }
}

// The definition starts at the clicked point: an axis offset derived from
// the axes there, or an angle or vector offset of length 0 from it.  The
// set stays locked meanwhile: the scratch point notifies nobody.
std::optional<PickedPoint> TCustomFigureSet::RefineByOffset(const PickedPoint& clicked, int kind) {
  if (kind < 0 || kind >= kOffsetKindCount) return std::nullopt;
  LockScope quiet(*this);
  TTxPointOff point(this);
  point.SetXY(clicked.point);
  point.Py().SetLx(kind);
  TTxFoundDefPy& definition = point.Definition();
  if (auto* angle = dynamic_cast<TTxDefPyJdpy*>(&definition)) {
    angle->RefPoint().SetPicked(clicked);
    angle->SetPy(0);
    angle->SetJd(0);
  } else if (auto* vector = dynamic_cast<TTxDefPySlpy*>(&definition)) {
    vector->RefPoint().SetPicked(clicked);
    vector->SetPy1(0);
    vector->SetJd1(0);
    vector->SetPy2(0);
    vector->SetJd2(90);
  }
  if (!CurrentPrompt().EditObject(drawing_texts::kOffsetCaption, definition)) return std::nullopt;
  std::optional<ModelPoint> result = point.Definition().Compute();
  if (!result) return std::nullopt;
  return PickedPoint(*result, point.Py());
}

}  // namespace vornak
