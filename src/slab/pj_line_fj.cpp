// Negative bars: fields, geometry, painting and the snapshot.
#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "geometry/plane.h"
#include "persist/stream/value_stream.h"
#include "persist/text/format_float.h"
#include "slab/pj_line.h"

namespace vornak {
namespace {

// Lengths in model millimetres, the same at any drawing scale.
constexpr Extended kHookLength = 300;   // the bar's ends, bent towards Zd
constexpr Extended kArrowSide = 300;    // the arrows of the distribution line
constexpr Extended kArrowTail = 100;
constexpr Color kRangeGreen = 0x00FF00;
// Colours run blue, green, red from the high byte down, as the blue text colour 0xFF0000 shows;
// 0x000080 is a dark red.
constexpr Color kRangeDarkRed = 0x000080;

// Converts the four model points of a bar, arrow or range to logical points for Polyline and
// Polygon.
std::array<LogicalPoint, 4> LogicalOf(const TCustomFigure& f, const std::array<ModelPoint, 4>& p) {
  return {f.ToLogical(p[0]), f.ToLogical(p[1]), f.ToLogical(p[2]), f.ToLogical(p[3])};
}

}  // namespace

const ClassInfo& TCustomPjLineFj::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomPjLineFj, TCustomPjLineCom>("TCustomPjLineFj");
  return info;
}

const ClassInfo& TPjLineFj::StaticClassInfo() {
  using T = TCustomPjLineFj;
  // Builds a setter for a plain Extended field that ignores non-finite values, so NaN or infinity
  // from a property editor leaves the field as it was; it assigns the field directly instead of
  // going through a setter.
  auto finite = [](Extended T::*field) {
    return [field](T& o, Extended v) {
      if (std::isfinite(v)) o.*field = v;
    };
  };
  // FjGhZj and GLength are written through their setters; the other numeric fields go through the
  // finite-only lambdas.
  static const ClassInfo info = ClassInfo::Of<TPjLineFj, TCustomPjLineFj>(
      "TPjLineFj",
      {CaptionProperty(), Property::String<T>("BBh", &T::BBh, &T::BBh), Property::Object<T>("Qd", &T::Qd),
       Property::Object<T>("Zd", &T::Zd), Property::String<T>("FjGhZj", &T::FjGhZj, &T::SetFjGhZj),
       Property::String<T>("FbjGhZj", &T::FbjGhZj, &T::FbjGhZj),
       Property::Float<T>("FbjLength", &T::FbjLength, finite(&T::FbjLength)),
       Property::Float<T>("GLength", &T::GLength, &T::SetGLength),
       Property::Float<T>("WzZ", &T::WzZ, finite(&T::WzZ)), Property::Float<T>("WzY", &T::WzY, finite(&T::WzY)),
       Property::Float<T>("XsFb", &T::XsFb, finite(&T::XsFb))});
  return info;
}

TCustomPjLineFj::TCustomPjLineFj(TRvPersistent* owner) : TCustomPjLineCom(owner) {}

void TCustomPjLineFj::SetFjGhZj(std::string v) { SetPlainField(*this, fjGhZj_, v); }
void TCustomPjLineFj::SetGLength(Extended v) { SetFiniteField(*this, gLength_, v); }

NegativeBarShape TCustomPjLineFj::Shape() const {
  ModelPoint q = Qd().Point(), z = Zd().Point();
  // The bar across the support reaches half of GLength to each side of Qd-Zd.
  Extended theta = Theta(), half = gLength_ / 2;
  ModelPoint mid{(q.x + z.x) / 2, (q.y + z.y) / 2};
  NegativeBarShape s;
  // P2 and P3 lie on the perpendicular through the midpoint of Qd-Zd. Example: Qd (0,0), Zd
  // (2000,0), GLength 1000 gives θ 0, P2 (1000,500), P3 (1000,-500), and hooks at (1300,500) and
  // (1300,-500).
  ModelPoint p2 = Polar(mid, theta + 90, half), p3 = Polar(mid, theta - 90, half);
  s.bar = {Polar(p2, theta, kHookLength), p2, p3, Polar(p3, theta, kHookLength)};
  // Each arrow is side point, tip, other side point, tail. At Qd the sides open towards Zd and the
  // tail lies behind Qd; at Zd the sides open back towards Qd. Both arrows therefore point
  // outwards.
  s.qdArrow = {Polar(q, theta + 30, kArrowSide), q, Polar(q, theta - 30, kArrowSide), Polar(q, theta + 180, kArrowTail)};
  s.zdArrow = {Polar(z, theta - 150, kArrowSide), z, Polar(z, theta + 150, kArrowSide), Polar(z, theta, kArrowTail)};
  // The band is GLength wide and runs along Qd-Zd; its corners are listed in order around the
  // outline.
  s.range = {Polar(q, theta + 90, half), Polar(q, theta - 90, half), Polar(z, theta - 90, half),
             Polar(z, theta + 90, half)};
  return s;
}

LogicalRect TCustomPjLineFj::CalcBounds() const {
  BoundsUnion bounds;
  // The bar and range corners are added to the line's own bounds; the arrows are not counted here.
  bounds.Add(TCustomTxLine::CalcBounds());
  NegativeBarShape s = Shape();
  for (const auto* points : {&s.bar, &s.range}) {
    for (ModelPoint p : *points) {
      LogicalPoint l = ToLogical(p);
      bounds.Add({l.x, l.y, l.x, l.y});
    }
  }
  return *bounds.Box();
}

void TCustomPjLineFj::Draw(PaintRecord& record) {
  NegativeBarShape s = Shape();
  Canvas& canvas = record.canvas;
  CanvasStateSaver saver(canvas);
  // On the sheet the distribution line and its arrows appear only with ShowRange; PaintHandles
  // draws them for a selected bar whatever the flag.
  if (ShowRange()) {
    canvas.SetPen({kRangeGreen, 3, PenStyle::Solid, PenMode::Copy});
    canvas.Line(ToLogical(Qd().Point()), ToLogical(Zd().Point()));
    DrawArrow(record, s.qdArrow);
    DrawArrow(record, s.zdArrow);
  }
  canvas.SetPen({kBlack, 4, PenStyle::Solid, PenMode::Copy});
  canvas.Polyline(LogicalOf(*this, s.bar));
  if (ShowText()) {
    Extended h = TextOffset(record), theta = Theta();
    ModelPoint mid{(Qd().X() + Zd().X()) / 2, (Qd().Y() + Zd().Y()) / 2};
    // The bar data sits on the Qd side of the midpoint and the length on the Zd side, each offset
    // by h and turned θ + 90, so both read along the bar across the support.
    DrawText(record, Polar(mid, theta + 180, h), theta + 90, FjGhZj());
    // The length is printed rounded to whole millimetres.
    DrawText(record, Polar(mid, theta, h), theta + 90, FormatFloat("0", gLength_));
  }
}

void TCustomPjLineFj::DrawOutline(PaintRecord& record) {
  NegativeBarShape s = Shape();
  record.canvas.Polyline(LogicalOf(*this, s.bar));
}

void TCustomPjLineFj::PaintHandles(Canvas& canvas, int which, TDocView& view) {
  NegativeBarShape s = Shape();
  {
    CanvasStateSaver saver(canvas);
    canvas.SetPen({kRangeDarkRed, 4, PenStyle::Dot, PenMode::Copy});
    canvas.Polyline(LogicalOf(*this, s.range));
    canvas.SetPen({kRangeGreen, 3, PenStyle::Solid, PenMode::Copy});
    canvas.Line(ToLogical(Qd().Point()), ToLogical(Zd().Point()));
    // DrawArrow needs a PaintRecord, so one is built over this canvas and view with an empty clip
    // rectangle.
    LogicalRect clip{};
    PaintRecord record = MakeRecord(canvas, view, clip, PaintPurpose::Normal);
    DrawArrow(record, s.qdArrow);
    DrawArrow(record, s.zdArrow);
  }
  // The handles are painted last, over the range and the arrows.
  TCustomTxLine::PaintHandles(canvas, which, view);
}

bool TCustomPjLineFj::IsOnPoint(ModelPoint p, Extended tolerance) const {
  NegativeBarShape s = Shape();
  // Only the span P2-P3 is hit-tested; the hooks and the distribution line do not count.
  return DistanceToSegment(ToPoint(p), {ToPoint(s.bar[1]), ToPoint(s.bar[2])}) <= tolerance;
}

void TCustomPjLineFj::WriteData(ValueWriter& writer) const {
  TCustomTxLine::WriteData(writer);
  writer.WriteString(BBh);
  writer.WriteString(fjGhZj_);
  writer.WriteString(FbjGhZj);
  // The order here has to match ReadData exactly: three strings, then these five Extended values.
  for (Extended v : {FbjLength, gLength_, WzZ, WzY, XsFb}) writer.WriteExtended(v);
}

void TCustomPjLineFj::ReadData(ValueReader& reader) {
  TCustomTxLine::ReadData(reader);
  BBh = reader.ReadString();
  fjGhZj_ = reader.ReadString();
  FbjGhZj = reader.ReadString();
  // The values are read back in the order WriteData wrote them.
  for (Extended* v : {&FbjLength, &gLength_, &WzZ, &WzY, &XsFb}) ReadFiniteExtended(reader, *v);
}

void TCustomPjLineFj::AssignTo(TPersistent& dest) const {
  TCustomTxLine::AssignTo(dest);
  // A destination that is some other line receives only the line's data.
  auto* bar = dynamic_cast<TCustomPjLineFj*>(&dest);
  if (!bar) return;
  bar->BBh = BBh;
  // The fields are copied directly, bypassing SetFjGhZj and SetGLength.
  bar->fjGhZj_ = fjGhZj_;
  bar->FbjGhZj = FbjGhZj;
  bar->FbjLength = FbjLength;
  bar->gLength_ = gLength_;
  bar->WzZ = WzZ;
  bar->WzY = WzY;
  bar->XsFb = XsFb;
}

}  // namespace vornak
