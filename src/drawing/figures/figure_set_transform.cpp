// Figure sets: moving, transforming and mirroring a set, its scaler, and
// grouping figures into a set and out of it.
#include <cmath>

#include "drawing/figures/figure_set.h"
#include "drawing/figures/model_points.h"
#include "geometry/plane.h"

namespace vornak {
namespace {

bool Finite(Extended v) { return std::isfinite(v); }

}  // namespace

void TCustomFigureSet::PlaceAt(TDocView*, ModelPoint p) {
  yd_->Relocate(p);
  Changed();
}

void TCustomFigureSet::Translate(ModelPoint d) {
  yd_->Relocate({yd_->X() + d.x, yd_->Y() + d.y});
  Changed();
}

void TCustomFigureSet::TransformChildren(Extended angle, Extended sx, Extended sy) {
  for (int i = 0; i < figures_->Count(); ++i) figures_->Figure(i).Transform({0, 0}, nullptr, angle, sx, sy);
}

// The sheet takes the children's box in the set's own units: the parent's
// model lengths divided by the set's Scale.
void TCustomFigureSet::FitSheetToChildren() {
  figures_->NotifyChanged();  // their bounds follow the moved origin
  std::optional<LogicalRect> box = ChildrenBounds();
  if (!box) return;
  Extended scale = Scale();
  SetAbsx((yd_->X() - ToModelX(box->left)) / scale);
  SetAbsy((yd_->Y() - ToModelY(box->top)) / scale);
  SetTXWidth(ToModelLength(box->Width()) / scale);
  SetTXHeight(ToModelLength(box->Height()) / scale);
}

// The children turn about the set's origin; the origin turns about the
// centre: a child's point Yd + Scale * p lands where the transform takes it.
void TCustomFigureSet::Transform(ModelPoint centre, TDocView*, Extended angle, Extended sx, Extended sy) {
  if (!(sx > 0) || !(sy > 0) || !Finite(angle) || !Finite(sx) || !Finite(sy) || !OwnerSet()) return;
  {
    LockScope quiet(*this);
    TransformChildren(angle, sx, sy);
    Point origin = RotateScale({yd_->X(), yd_->Y()}, {centre.x, centre.y}, angle, sx, sy);
    yd_->Relocate({origin.x, origin.y});
    FitSheetToChildren();
  }
  Changed();
}

void TCustomFigureSet::Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) {
  if (std::fabs(p1.x - p2.x) < 1 && std::fabs(p1.y - p2.y) < 1) return;
  if (!OwnerSet()) return;
  {
    LockScope quiet(*this);
    for (int i = 0; i < figures_->Count(); ++i) {
      figures_->Figure(i).Mirror({0, 0}, {p2.x - p1.x, p2.y - p1.y}, view);
    }
    yd_->Relocate(ReflectAcross(yd_->Point(), p1, p2));
    FitSheetToChildren();
  }
  Changed();
}

// Part of the update: a handle moved since the last applied state turns and
// scales the set about its origin.  A set without owner only takes the state.
void TCustomFigureSet::ApplyScaler() {
  scaler_->PlacePoints();  // the handles follow the values, also after a read
  std::optional<std::pair<Extended, Extended>> pending = scaler_->PendingTransform();
  if (!pending) return;
  scaler_->MarkApplied();
  auto [angle, ratio] = *pending;
  if (!OwnerSet() || !(ratio > 0)) return;
  TransformChildren(angle, ratio, ratio);
  FitSheetToChildren();
}

// ---- grouping

std::unique_ptr<TDocItem> TCustomFigureSet::NewGroup(ModelPoint size) const {
  auto group = std::make_unique<TTxFigureSet>();
  group->SetGradsShow(false);
  group->SetStretch(true);
  group->SetAbsx(size.x / 2);
  group->SetAbsy(size.y / 2);
  group->SetTXWidth(size.x);
  group->SetTXHeight(size.y);
  group->Stcaler().SetRefBj(std::hypot(size.x / 4, size.y / 4));
  return group;
}

bool TCustomFigureSet::IsGroup() const { return &GetClassInfo() == &TTxFigureSet::StaticClassInfo(); }

// p_child = (p_parent - Yd) / Scale.
void TCustomFigureSet::AdoptKeepingPlace(std::unique_ptr<TDocItem> figure, TDocView* view) {
  auto* child = dynamic_cast<TCustomFigure*>(figure.get());
  if (!child) return;
  ModelPoint origin = yd_->Point();
  AddFigure(std::move(figure));
  child->Translate({-origin.x, -origin.y});
  if (Scale() != 1) child->Transform({0, 0}, view, 0, 1 / Scale(), 1 / Scale());
}

std::unique_ptr<TDocItem> TCustomFigureSet::ReleaseKeepingPlace(TDocItem* figure, TDocView* view) {
  std::unique_ptr<TDocItem> released = RemoveFigure(figure);
  auto* child = dynamic_cast<TCustomFigure*>(released.get());
  if (!child) return released;
  if (Scale() != 1) child->Transform({0, 0}, view, 0, Scale(), Scale());
  child->Translate(yd_->Point());
  return released;
}

}  // namespace vornak
