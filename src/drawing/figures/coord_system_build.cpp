// Generating a coordinate system's axes and dimension chains from its
// definition.
//
// Rectangular: horizontal axes (SHZ, XHZ) lie at the running sums of their
// gaps (y), vertical ones (ZVZ, YVZ) likewise (x).  Both ranges (0..1000
// when a direction has no axes) are widened by 2000; every axis reaches 2000
// beyond the outermost perpendicular axis on its chain side and 1000 on the
// other.  Horizontal axes run +x, vertical ones -y; an axis named in both
// lists of a direction at the same position becomes one line with bubbles
// at both ends (two axes of one name at different positions stay apart).
// Dimension lines lie 1500 beyond the outermost axis on the chain side.
//
// Arc: WXZ gives the radii of arc axes spanning the angular range of JXZ
// (a full turn when that is empty), JXZ the angles of radial axes between
// the widened radii (never below 0); dimension chains lie 250 beyond.
#include <algorithm>
#include <cmath>

#include "drawing/doc_view.h"
#include "drawing/document.h"
#include "drawing/figures/coord_system.h"
#include "drawing/figures/model_points.h"
#include "persist/text/format_float.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

constexpr Extended kWiden = 2000;
constexpr Extended kShortSide = 1000;
constexpr Extended kChainInside = 500;      // from the widened edge
constexpr Extended kArcChainBeyond = 250;
constexpr Extended kEndExtension = 1e-8L;  // so that crossings at the very ends are found

struct Range {
  Extended low = 0;
  Extended high = 1000;
};

// The finite positions of a list, at most kMaxAxesPerList.
std::vector<Extended> UsablePositions(const TTxCollectDefZz& list) {
  std::vector<Extended> positions = list.Positions();
  if (positions.size() > static_cast<size_t>(TTxFoundZbx::kMaxAxesPerList)) {
    positions.resize(TTxFoundZbx::kMaxAxesPerList);
  }
  return positions;
}

Range RangeOf(const std::vector<Extended>& a, const std::vector<Extended>& b) {
  std::vector<Extended> all;
  for (Extended v : a) if (std::isfinite(v)) all.push_back(v);
  for (Extended v : b) if (std::isfinite(v)) all.push_back(v);
  if (all.empty()) return {};
  auto [low, high] = std::minmax_element(all.begin(), all.end());
  return {*low, *high};
}

std::string GapText(Extended gap) { return FormatFloat("0.##", gap); }

}  // namespace

Point TTxFoundZbx::ToWorld(Point local) const {
  Point turned = RotateScale(local, {0, 0}, xzjd_ * kDegree, 1, 1);
  return {turned.x + yd_->X(), turned.y + yd_->Y()};
}

void TTxFoundZbx::BuildAxes() {
  LockScope quiet(*this);
  ForgetDerivedItems();
  firstAxes_->Clear();
  secondAxes_->Clear();
  dimensionLines_->Clear();
  built_.clear();
  extent_ = {};
  if (TTxDefZjZbx* rectangular = Rectangular()) BuildRectangular(*rectangular);
  if (TTxDefHZbx* arcs = ArcDefinition()) BuildArcs(*arcs);
  built_.clear();
  PropagateDocument();
  for (TTxCollectZz* list : {firstAxes_.get(), secondAxes_.get()}) {
    for (int i = 0; i < list->Count(); ++i) list->Axis(i).UpdateBounds();
  }
  for (int i = 0; i < dimensionLines_->Count(); ++i) dimensionLines_->Line(i).NotifyChanged();
}

// Views may hold a derived axis in their selection: they drop it before it
// is freed.
void TTxFoundZbx::ForgetDerivedItems() {
  if (!Document()) return;
  std::vector<TDocView*> views = Document()->Views();
  auto forget = [&](TDocItem& item) {
    for (TDocView* view : views) view->ItemDeleted(&item, nullptr);
  };
  for (TTxCollectZz* list : {firstAxes_.get(), secondAxes_.get()}) {
    for (int i = 0; i < list->Count(); ++i) forget(list->Axis(i));
  }
  for (int i = 0; i < dimensionLines_->Count(); ++i) forget(dimensionLines_->Line(i));
}

TTxFoundZx* TTxFoundZbx::AddAxis(TTxCollectZz& list, const TTxDefZxItem& item, Extended position,
                                 std::unique_ptr<TTxFoundBx> carrier, bool lengthenAtEnd) {
  for (const BuiltAxis& b : built_) {
    if (b.list != &list || !SameText(b.axis->Caption(), item.Caption())) continue;
    if (std::fabs(b.position - position) > 1e-6L * std::max<Extended>(1, std::fabs(position))) continue;
    LockScope merging(*b.axis);
    b.axis->SetMcWz(static_cast<int32_t>(BubblePlace::Both));
    b.axis->Lengthen(kShortSide, lengthenAtEnd);
    return b.axis;
  }
  auto axis = std::make_unique<TTxFoundZx>();
  TTxFoundZx* added = axis.get();
  {
    LockScope fresh(*axis);
    axis->SetCaption(item.Caption());
    axis->SetMcWz(item.McWz());
  }
  axis->SetCarrier(std::move(carrier));
  list.Add(std::move(axis));
  built_.push_back({&list, added, position});
  return added;
}

void TTxFoundZbx::AddDimension(Point from, Point to, const std::string& text, std::optional<ArcRecord> arc) {
  if (SamePoint(from, to)) return;
  auto line = std::make_unique<TTxLabelLine>();
  {
    LockScope fresh(*line);
    TTxPolygonBxdy& start = line->AddVertex(ToModelPoint(from));
    line->AddVertex(ToModelPoint(to));
    if (arc) start.SetArc(ToModelPoint(arc->Centre), arc->Radius, arc->EndAngle < arc->StartAngle);
    line->SetCaption(text);
    line->SetText(text);
    line->SetArrowStyle(TArrowStyle::asTick);
    line->SetArrowLength(20);
    line->PPen().SetColor(TTxFoundZx::kAxisGrey);
    line->Font().SetName("Times New Roman");
    line->Font().SetSize(9);
    line->Font().SetColor(TTxFoundZx::kAxisGrey);
  }
  dimensionLines_->Add(std::move(line));
}

// ---- rectangular systems

void TTxFoundZbx::BuildRectangular(const TTxDefZjZbx& definition) {
  const std::vector<Extended> shz = UsablePositions(definition.SHZ()), xhz = UsablePositions(definition.XHZ());
  const std::vector<Extended> zvz = UsablePositions(definition.ZVZ()), yvz = UsablePositions(definition.YVZ());
  Range ys = RangeOf(shz, xhz), xs = RangeOf(zvz, yvz);
  Extended xMin = xs.low - kWiden, xMax = xs.high + kWiden;
  Extended yMin = ys.low - kWiden, yMax = ys.high + kWiden;
  // A local segment made an axis: turned, extended at both ends, shifted.
  auto segment = [&](Point a, Point b) {
    Point d = b - a;
    return std::make_unique<TTxFoundXd>(ToModelPoint(ToWorld(a + d * -kEndExtension)),
                                        ToModelPoint(ToWorld(a + d * (1 + kEndExtension))));
  };
  struct Chain {
    const TTxCollectDefZz& list;
    const std::vector<Extended>& positions;
    bool horizontal;
    Extended from, to;  // the extent along the axis
    Extended chainAt;   // where the dimension chain lies across the axes
    bool lengthenAtEnd;
  };
  const Chain chains[] = {
      {definition.XHZ(), xhz, true, xMin + kShortSide, xMax, xMax - kChainInside, true},
      {definition.SHZ(), shz, true, xMin, xMax - kShortSide, xMin + kChainInside, false},
      {definition.ZVZ(), zvz, false, yMax - kShortSide, yMin, yMin + kChainInside, true},
      {definition.YVZ(), yvz, false, yMax, yMin + kShortSide, yMax - kChainInside, false},
  };
  for (const Chain& chain : chains) {
    TTxCollectZz& axes = chain.horizontal ? *firstAxes_ : *secondAxes_;
    for (size_t i = 0; i < chain.positions.size(); ++i) {
      Extended at = chain.positions[i];
      if (!std::isfinite(at)) continue;
      Point a = chain.horizontal ? Point{chain.from, at} : Point{at, chain.from};
      Point b = chain.horizontal ? Point{chain.to, at} : Point{at, chain.to};
      AddAxis(axes, chain.list.Item(static_cast<int>(i)), at, segment(a, b), chain.lengthenAtEnd);
      if (i == 0 || !std::isfinite(chain.positions[i - 1])) continue;
      Extended before = chain.positions[i - 1];
      Point p = chain.horizontal ? Point{chain.chainAt, before} : Point{before, chain.chainAt};
      Point q = chain.horizontal ? Point{chain.chainAt, at} : Point{at, chain.chainAt};
      AddDimension(ToWorld(p), ToWorld(q), GapText(at - before));
    }
  }
  Box fallback;
  for (Point corner : {Point{xMin, yMin}, Point{xMax, yMin}, Point{xMax, yMax}, Point{xMin, yMax}}) {
    fallback.Add(ToWorld(corner));
  }
  ComputeExtent(fallback);
}

// ---- arc systems

void TTxFoundZbx::BuildArcs(const TTxDefHZbx& definition) {
  const std::vector<Extended> angles = UsablePositions(definition.JXZ());
  const std::vector<Extended> radii = UsablePositions(definition.WXZ());
  Range turn = RangeOf(angles, {});
  if (angles.empty()) turn = {0, 360};
  if (!(turn.high - turn.low > 0)) turn.high = turn.low + 360;
  if (turn.high - turn.low > 360) turn.high = turn.low + 360;
  Range r = RangeOf(radii, {});
  Extended inner = std::max<Extended>(0, r.low - kWiden), outer = r.high + kWiden;
  Point centre = ToPoint(yd_->Point());
  Extended startDegrees = turn.low + xzjd_ - kEndExtension / kDegree;
  Extended endDegrees = turn.high + xzjd_ + kEndExtension / kDegree;
  for (size_t i = 0; i < radii.size(); ++i) {
    Extended radius = radii[i];
    if (!std::isfinite(radius) || radius <= 0) continue;
    auto arc = std::make_unique<TTxFoundArc>();
    arc->Set(ToModelPoint(centre), radius, startDegrees, endDegrees);
    AddAxis(*firstAxes_, definition.WXZ().Item(static_cast<int>(i)), radius, std::move(arc), true);
  }
  for (size_t i = 0; i < angles.size(); ++i) {
    Extended degrees = angles[i];
    if (!std::isfinite(degrees)) continue;
    Extended a = (degrees + xzjd_) * kDegree;
    auto radial = std::make_unique<TTxFoundXd>(ToModelPoint(PointAt(centre, a, inner)),
                                               ToModelPoint(PointAt(centre, a, outer)));
    AddAxis(*secondAxes_, definition.JXZ().Item(static_cast<int>(i)), degrees, std::move(radial), true);
  }
  // The angular chain on an arc beyond the outermost arc axis.
  Extended chainRadius = r.high + kArcChainBeyond;
  for (size_t i = 1; i < angles.size(); ++i) {
    Extended a0 = (angles[i - 1] + xzjd_) * kDegree, a1 = (angles[i] + xzjd_) * kDegree;
    if (!std::isfinite(a0) || !std::isfinite(a1)) continue;
    AddDimension(PointAt(centre, a0, chainRadius), PointAt(centre, a1, chainRadius),
                 GapText(angles[i] - angles[i - 1]), ArcRecord{centre, chainRadius, a0, a1});
  }
  // The radial chain beside the first radial direction, on its clockwise side.
  Extended along = (turn.low + xzjd_) * kDegree;
  Point aside = PointAt({0, 0}, along - kPi / 2, kArcChainBeyond);
  for (size_t i = 1; i < radii.size(); ++i) {
    if (!std::isfinite(radii[i - 1]) || !std::isfinite(radii[i])) continue;
    AddDimension(PointAt(centre, along, radii[i - 1]) + aside, PointAt(centre, along, radii[i]) + aside,
                 GapText(radii[i] - radii[i - 1]));
  }
  Box fallback;
  fallback.Add(centre - Point{outer, outer});
  fallback.Add(centre + Point{outer, outer});
  ComputeExtent(fallback);
}

void TTxFoundZbx::ComputeExtent(const Box& fallback) {
  extent_ = {};
  for (TTxCollectZz* list : {firstAxes_.get(), secondAxes_.get()}) {
    for (int i = 0; i < list->Count(); ++i) {
      if (TTxFoundBx* carrier = list->Axis(i).Carrier()) extent_.Add(carrier->Bounds());
    }
  }
  if (extent_.IsEmpty()) extent_ = fallback;
}

}  // namespace vornak
