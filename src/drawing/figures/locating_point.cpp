// Locating points and lists of figures of one class.
#include "drawing/figures/locating_point.h"

#include <cmath>

#include "drawing/figures/carriers.h"
#include "drawing/figures/figure_texts.h"
#include "geometry/plane.h"
#include "persist/stream/value_stream.h"

namespace vornak {

const ClassInfo& TTxDefineDwd::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxDefineDwd, TCustomFigure>(
      "TTxDefineDwd", {CaptionProperty(), Property::Object("Dwd", &TTxDefineDwd::Dwd)});
  return info;
}

TTxDefineDwd::TTxDefineDwd(TRvPersistent* owner)
    : TCustomFigure(owner), dwd_(std::make_unique<TTxPointOff>(this)) {
  // The caption and colour are set inside a LockScope, the same pattern SetPoints uses before
  // calling Changed.
  LockScope fresh(*this);
  SetCaption(figure_texts::kLocatingPointCaption);
  PPen().SetColor(kRed);
}

TTxDefineDwd::~TTxDefineDwd() = default;

// Updating hands off to the point object, which keeps a located point in step with the axes it was
// placed on.
void TTxDefineDwd::UpdateFigure() { dwd_->NotifyChanged(); }

LogicalRect TTxDefineDwd::CalcBounds() const {
  LogicalPoint p = ToLogical(dwd_->Point());
  // The bounds are a square 2 × kMarkerHalf = 40 logical units wide, centred on the point.
  return {p.x - kMarkerHalf, p.y - kMarkerHalf, p.x + kMarkerHalf, p.y + kMarkerHalf};
}

void TTxDefineDwd::Draw(PaintRecord& record) {
  Canvas& canvas = record.canvas;
  LogicalPoint p = ToLogical(dwd_->Point());
  // The circle's radius is 10 logical units and each cross arm is 20, so the cross reaches past
  // the circle.
  int32_t r = kMarkerHalf / 2;
  CanvasStateSaver saver(canvas);
  canvas.SetBrush({kWhite, BrushStyle::Clear});
  canvas.Ellipse({p.x - r, p.y - r, p.x + r, p.y + r});
  canvas.Line({p.x - kMarkerHalf, p.y}, {p.x + kMarkerHalf, p.y});
  canvas.Line({p.x, p.y - kMarkerHalf}, {p.x, p.y + kMarkerHalf});
}

bool TTxDefineDwd::IsOnPoint(ModelPoint p, Extended tolerance) const {
  // A tolerance smaller than the marker still hits anywhere within kMarkerHalf (converted to model
  // length) of the point. The test measures a circle, not the square bounds.
  Extended reach = std::max(tolerance, ToModelLength(kMarkerHalf));
  return std::hypot(p.x - dwd_->X(), p.y - dwd_->Y()) <= reach;
}

void TTxDefineDwd::MoveHandle(int index, LogicalPoint p, TDocView* view) {
  // Only index 1 moves the point, matching GetHandleObject.
  if (index == 1) PlaceAt(view, ToModel(p));
}

void TTxDefineDwd::PlaceAt(TDocView*, ModelPoint p) {
  dwd_->Relocate(p);
  Changed();
}

void TTxDefineDwd::Translate(ModelPoint d) {
  dwd_->Relocate({dwd_->X() + d.x, dwd_->Y() + d.y});
  Changed();
}

void TTxDefineDwd::Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) {
  Point moved = RotateScale(ToPoint(dwd_->Point()), ToPoint(centre), angle, sx, sy);
  PlaceAt(view, ToModelPoint(moved));
}

void TTxDefineDwd::Mirror(ModelPoint p1, ModelPoint p2, TDocView* view) {
  // Two equal points define no mirror line, so the point stays where it is.
  if (p1 != p2) PlaceAt(view, ReflectAcross(dwd_->Point(), p1, p2));
}

void TTxDefineDwd::SetPoints(const std::vector<PickedPoint>& points) {
  // An empty list changes nothing; only the first pick is used.
  if (points.empty()) return;
  {
    // The pick is set quietly, so there is a single Changed call after the scope closes.
    LockScope quiet(*this);
    dwd_->SetPicked(points.front());
  }
  Changed();
}

void TTxDefineDwd::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  dwd_->WriteData(writer);
}

void TTxDefineDwd::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  dwd_->ReadData(reader);
}

void TTxDefineDwd::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  if (auto* point = dynamic_cast<TTxDefineDwd*>(&dest)) point->dwd_->Assign(*dwd_);
}

// ---- lists

const ClassInfo& TTxCollectFigureFound::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TTxCollectFigureFound, TRvSameClassList>("TTxCollectFigureFound");
  return info;
}

TTxCollectFigureFound::TTxCollectFigureFound(TRvPersistent* owner) : CheckedList(owner) {
  // Items must be TCustomFigure or a subclass of it.
  SetItemClass(TCustomFigure::StaticClassInfo());
}

void TTxCollectFigureFound::ItemText(int i, std::string& s) const { s = Member(i).Caption(); }

const ClassInfo& TTxCollectDwd::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxCollectDwd, TTxCollectFigureFound>("TTxCollectDwd");
  return info;
}

TTxCollectDwd::TTxCollectDwd(TRvPersistent* owner) : TTxCollectFigureFound(owner) {
  // This narrows the base list's item class to locating points.
  SetItemClass(TTxDefineDwd::StaticClassInfo());
}

int TTxCollectDwd::Add(std::unique_ptr<TRvPersistent> item) {
  // Anything that is not a TTxDefineDwd is refused with -1, and the item is destroyed when the
  // unique_ptr goes out of scope.
  if (!dynamic_cast<TTxDefineDwd*>(item.get())) return -1;
  return TTxCollectFigureFound::Add(std::move(item));
}

void TTxCollectDwd::Insert(int index, std::unique_ptr<TRvPersistent> item) {
  // Unlike Add, a refused item is dropped without any signal to the caller.
  if (dynamic_cast<TTxDefineDwd*>(item.get())) TTxCollectFigureFound::Insert(index, std::move(item));
}

}  // namespace vornak
