// Framed boxes and the text box: geometry, painting and the snapshots.
#include "drawing/shapes/text_boxes.h"

#include <algorithm>
#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "drawing/shapes/box_frame.h"
#include "drawing/shapes/box_mirror.h"
#include "drawing/shapes/shape_texts.h"
#include "geometry/plane.h"
#include "persist/text/rounding.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// The comparison is false for zero, negatives and NaN, so all three are rejected.
bool Positive(Extended v) { return v > 0; }

// Only positive scales pass, so a mirroring scale leaves an axis-parallel box untouched, and so
// does any non-finite angle or scale.
bool UsableTransform(Extended angle, Extended sx, Extended sy) {
  return sx > 0 && sy > 0 && std::isfinite(angle) && std::isfinite(sx) && std::isfinite(sy);
}

// Bits outside the four frame sides are dropped from the stored byte.
void ReadFrameByte(ValueReader& reader, uint8_t& frame) { frame = reader.ReadByte() & kAllFrameSides; }

}  // namespace

std::vector<std::string> FrameSideNames() { return {"fsLeft", "fsTop", "fsRight", "fsBottom"}; }
std::vector<std::string> AlignmentNames() { return {"taLeftJustify", "taRightJustify", "taCenter"}; }

// ---- axis-parallel box

const ClassInfo& TCustomSRectangle::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomSRectangle, TCustomFigure>("TCustomSRectangle");
  return info;
}

const ClassInfo& TTxSRectangle::StaticClassInfo() {
  using T = TTxSRectangle;
  // The frame defaults to all four sides, and the anchor corner Yd is published as an object
  // property.
  static const ClassInfo info = ClassInfo::Of<T, TCustomSRectangle>(
      "TTxSRectangle", {Property::Set<T>("Frame", FrameSideNames(), &T::Frame, &T::SetFrame, kAllFrameSides),
                        Property::Object<T>("Yd", &T::Yd),
                        Property::Float<T>("TXWidth", &T::TXWidth, &T::SetTXWidth),
                        Property::Float<T>("TXHeight", &T::TXHeight, &T::SetTXHeight)});
  return info;
}

TCustomSRectangle::TCustomSRectangle(TRvPersistent* owner)
    : TCustomFigure(owner), yd_(std::make_unique<TTxPointOff>(this)) {}

TCustomSRectangle::~TCustomSRectangle() = default;

// Widths and heights must pass Positive; anything else is refused by the checked setter.
void TCustomSRectangle::SetTXWidth(Extended v) { SetCheckedField(*this, txWidth_, v, Positive); }
void TCustomSRectangle::SetTXHeight(Extended v) { SetCheckedField(*this, txHeight_, v, Positive); }
// Masked, so only the four side bits are ever kept.
void TCustomSRectangle::SetFrame(uint8_t sides) { SetPlainField(*this, frame_, uint8_t(sides & kAllFrameSides)); }
void TCustomSRectangle::SetAlignment(TAlignment alignment) { SetPlainField(*this, alignment_, alignment); }

// Yd is the bottom-left corner or the top-left one: with Yd at (0,10), width 20 and height 10, the
// top-left case gives left 0, bottom 0, right 20, top 10.
Box TCustomSRectangle::ModelBox() const {
  ModelPoint p = yd_->Point();
  if (ydCorner_ == YdCorner::BottomLeft) return {p.x, p.y, p.x + txWidth_, p.y + txHeight_};
  return {p.x, p.y - txHeight_, p.x + txWidth_, p.y};
}

void TCustomSRectangle::UpdateFigure() { yd_->NotifyChanged(); }

LogicalRect TCustomSRectangle::CalcBounds() const { return LogicalBox(ModelBox()); }

// Corners are filled bottom-left, bottom-right, top-right, top-left; drawing relies on that order.
void TCustomSRectangle::LogicalCorners(LogicalPoint (&corners)[4]) const {
  Box b = ModelBox();
  corners[0] = ToLogical(ModelPoint{b.left, b.bottom});
  corners[1] = ToLogical(ModelPoint{b.right, b.bottom});
  corners[2] = ToLogical(ModelPoint{b.right, b.top});
  corners[3] = ToLogical(ModelPoint{b.left, b.top});
}

void TCustomSRectangle::Draw(PaintRecord& record) {
  LogicalPoint corners[4];
  LogicalCorners(corners);
  // Only the sides in frame_ are drawn; DrawOutline below draws all four.
  DrawFrameSides(record.canvas, corners, frame_);
}

void TCustomSRectangle::DrawOutline(PaintRecord& record) {
  LogicalPoint corners[4];
  LogicalCorners(corners);
  DrawFrameSides(record.canvas, corners, kAllFrameSides);
}

// Only the four edges count, so a point in the middle of a large box misses.
bool TCustomSRectangle::IsOnOutline(ModelPoint p, Extended tolerance) const {
  Box b = ModelBox();
  Point c[4] = {{b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top}, {b.left, b.top}};
  for (int i = 0; i < 4; ++i) {
    if (DistanceToSegment(ToPoint(p), {c[i], c[(i + 1) % 4]}) <= tolerance) return true;
  }
  return false;
}

void TCustomSRectangle::MoveHandle(int index, LogicalPoint p, TDocView*) {
  if (index < 1 || index > 8) return;
  ModelPoint q = ToModel(p);
  Box b = ModelBox();
  // Handles go round the bounds from the top-left corner (see TCustomFigure).
  static constexpr bool kLeft[] = {true, false, false, false, false, false, true, true};
  static constexpr bool kTop[] = {true, true, true, false, false, false, false, false};
  static constexpr bool kRight[] = {false, false, true, true, true, false, false, false};
  static constexpr bool kBottom[] = {false, false, false, false, true, true, true, false};
  const int i = index - 1;
  if (kLeft[i]) b.left = q.x;
  if (kRight[i]) b.right = q.x;
  if (kTop[i]) b.top = q.y;
  if (kBottom[i]) b.bottom = q.y;
  // A drag that would collapse or invert the box, or give NaN, is ignored.
  if (!(b.right - b.left > 0) || !(b.top - b.bottom > 0)) return;
  {
    LockScope quiet(*this);
    SpanCorners({b.left, b.bottom}, {b.right, b.top});
  }
  Changed();
}

void TCustomSRectangle::SpanCorners(ModelPoint a, ModelPoint b) {
  // A zero width or height is refused, so the box never becomes degenerate.
  if (a.x == b.x || a.y == b.y) return;
  // The corners can come in any order: with a at (10,5) and b at (0,0), Yd goes to (0,0) for the
  // bottom-left anchor or to (0,5) otherwise, with width 10 and height 5.
  const Extended y = ydCorner_ == YdCorner::BottomLeft ? std::min(a.y, b.y) : std::max(a.y, b.y);
  yd_->Relocate({std::min(a.x, b.x), y});
  txWidth_ = std::fabs(b.x - a.x);
  txHeight_ = std::fabs(b.y - a.y);
}

// Moves the anchor corner to p without changing the size.
void TCustomSRectangle::PlaceAt(TDocView*, ModelPoint p) {
  yd_->Relocate(p);
  Changed();
}

void TCustomSRectangle::Translate(ModelPoint d) {
  yd_->Relocate({yd_->X() + d.x, yd_->Y() + d.y});
  Changed();
}

// Only the middle of the box is rotated and scaled about the centre; the box stays axis-parallel
// and its sides scale by sx and sy, so a rotation just moves it.
void TCustomSRectangle::Transform(ModelPoint centre, TDocView*, Extended angle, Extended sx, Extended sy) {
  if (!UsableTransform(angle, sx, sy)) return;
  const Box b = ModelBox();
  const ModelPoint middle =
      ToModelPoint(RotateScale(ToPoint(ModelPoint{(b.left + b.right) / 2, (b.bottom + b.top) / 2}), ToPoint(centre),
                               angle, sx, sy));
  // These are half sizes: a 20 by 10 box scaled by 2 spans 20 on each side of its new middle, 40
  // by 20 in all.
  const Extended w = txWidth_ * sx / 2, h = txHeight_ * sy / 2;
  {
    LockScope quiet(*this);
    SpanCorners({middle.x - w, middle.y - h}, {middle.x + w, middle.y + h});
  }
  Changed();
}

void TCustomSRectangle::Mirror(ModelPoint p1, ModelPoint p2, TDocView*) {
  if (p1 == p2) return;
  Box b = ModelBox();
  // Two opposite corners are reflected and then re-spanned, which gives an axis-parallel box again
  // after any mirror line.
  ModelPoint a = ReflectAcross({b.left, b.bottom}, p1, p2), c = ReflectAcross({b.right, b.top}, p1, p2);
  {
    LockScope quiet(*this);
    SpanCorners(a, c);
  }
  Changed();
}

void TCustomSRectangle::SetPoints(const std::vector<PickedPoint>& points) {
  if (points.empty()) return;
  {
    LockScope quiet(*this);
    // One point moves the anchor; two points span the box; any further points are ignored.
    if (points.size() == 1) {
      yd_->SetPicked(points[0]);
    } else {
      SpanCorners(points[0].point, points[1].point);
    }
  }
  Changed();
}

// The field order must match ReadData exactly.
void TCustomSRectangle::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  WriteSnapshotByte(writer, static_cast<uint8_t>(alignment_));
  yd_->WriteData(writer);
  writer.WriteExtended(txWidth_);
  writer.WriteExtended(txHeight_);
  WriteSnapshotByte(writer, frame_);
}

void TCustomSRectangle::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  // The fields are read back in the order WriteData uses; the enum and the sizes are validated as
  // they are read.
  ReadEnumByte(reader, alignment_, kAlignmentCount);
  yd_->ReadData(reader);
  ReadCheckedExtended(reader, txWidth_, Positive);
  ReadCheckedExtended(reader, txHeight_, Positive);
  ReadFrameByte(reader, frame_);
}

void TCustomSRectangle::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* r = dynamic_cast<TCustomSRectangle*>(&dest);
  // If the destination is not a box, only the base figure part is copied.
  if (!r) return;
  r->alignment_ = alignment_;
  r->yd_->Assign(*yd_);
  r->txWidth_ = txWidth_;
  r->txHeight_ = txHeight_;
  r->frame_ = frame_;
}

// ---- turned box

const ClassInfo& TCustomERectangle::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomERectangle, TCustomFigure>("TCustomERectangle");
  return info;
}

namespace {

template <class T>
std::vector<PropertyInfo> TurnedBoxProperties() {
  // The turned box publishes its centre Yd, its half sizes and the turn angle Xzjd in degrees.
  return {Property::Set<T>("Frame", FrameSideNames(), &T::Frame, &T::SetFrame, kAllFrameSides),
          Property::Object<T>("Yd", &T::Yd), Property::Float<T>("YWidth", &T::YWidth, &T::SetYWidth),
          Property::Float<T>("YHeight", &T::YHeight, &T::SetYHeight),
          Property::Float<T>("Xzjd", &T::Xzjd, &T::SetXzjd)};
}

template <class T>
std::vector<PropertyInfo> ERectangleProperties() {
  std::vector<PropertyInfo> props = TurnedBoxProperties<T>();
  // Pen and brush follow the geometry, after the turned-box properties.
  props.push_back(TCustomFigure::PenProperty());
  props.push_back(TCustomFigure::BrushProperty());
  return props;
}

template <class T>
std::vector<PropertyInfo> TextProperties() {
  std::vector<PropertyInfo> props = {
      Property::Enumeration<T>("Alignment", AlignmentNames(), &T::Alignment, &T::SetAlignment, 0),
      Property::Boolean<T>("AutoSize", &T::AutoSize, &T::SetAutoSize, false),
      Property::Object<T>("Font", &T::Font),
      Property::String<T>("Text", &T::Text, &T::SetText),
      TCustomFigure::PenProperty(),
      TCustomFigure::BrushProperty(),
      Property::Boolean<T>("Transparent", &T::Transparent, &T::SetTransparent, false)};
  // Text, font and look come first, and the turned-box geometry follows them.
  for (PropertyInfo& p : TurnedBoxProperties<T>()) props.push_back(std::move(p));
  return props;
}

}  // namespace

const ClassInfo& TTxERectangle::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TTxERectangle, TCustomERectangle>("TTxERectangle", ERectangleProperties<TTxERectangle>());
  return info;
}

const ClassInfo& TPjERectangle::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TPjERectangle, TTxERectangle>("TPjERectangle", ERectangleProperties<TPjERectangle>());
  return info;
}

TCustomERectangle::TCustomERectangle(TRvPersistent* owner)
    : TCustomFigure(owner), yd_(std::make_unique<TTxPointOff>(this)) {}

TCustomERectangle::~TCustomERectangle() = default;

// Half sizes must be positive; the angle only has to be finite.
void TCustomERectangle::SetYWidth(Extended v) { SetCheckedField(*this, yWidth_, v, Positive); }
void TCustomERectangle::SetYHeight(Extended v) { SetCheckedField(*this, yHeight_, v, Positive); }
void TCustomERectangle::SetXzjd(Extended degrees) { SetFiniteField(*this, xzjd_, degrees); }
void TCustomERectangle::SetFrame(uint8_t sides) { SetPlainField(*this, frame_, uint8_t(sides & kAllFrameSides)); }

// Sets the half sizes directly, with no check and no notice, so callers must check them and notify
// themselves.
void TCustomERectangle::SetHalfSizes(Extended w, Extended h) {
  yWidth_ = w;
  yHeight_ = h;
}

std::array<ModelPoint, 4> TCustomERectangle::Corners() const {
  // Yd is the centre, and the corners lie at the half sizes from it, turned by Xzjd degrees.
  return BoxCorners(yd_->Point(), yWidth_, yHeight_, xzjd_);
}

void TCustomERectangle::UpdateFigure() { yd_->NotifyChanged(); }

LogicalRect TCustomERectangle::CalcBounds() const {
  Box box;
  // The bounds enclose all four turned corners.
  for (ModelPoint p : Corners()) box.Add(ToPoint(p));
  return LogicalBox(box);
}

void TCustomERectangle::LogicalCorners(LogicalPoint (&corners)[4]) const {
  std::array<ModelPoint, 4> c = Corners();
  for (int i = 0; i < 4; ++i) corners[i] = ToLogical(c[i]);
}

void TCustomERectangle::DrawBoxAndFrame(Canvas& canvas, bool fill) const {
  LogicalPoint corners[4];
  LogicalCorners(corners);
  if (fill) {
    // The fill is drawn with a clear pen so that only the brush paints; the saver restores the pen
    // before the frame is drawn.
    CanvasStateSaver saved(canvas);
    canvas.SetPen({canvas.GetPen().color, 1, PenStyle::Clear});
    canvas.Polygon(corners);
  }
  DrawFrameSides(canvas, corners, frame_);
}

void TCustomERectangle::Draw(PaintRecord& record) { DrawBoxAndFrame(record.canvas, true); }

void TCustomERectangle::DrawOutline(PaintRecord& record) {
  LogicalPoint corners[4];
  LogicalCorners(corners);
  DrawFrameSides(record.canvas, corners, kAllFrameSides);
}

bool TCustomERectangle::IsOnPoint(ModelPoint p, Extended tolerance) const {
  // The point is taken into the box's own frame, so the interior counts as a hit: half sizes 10
  // and 5 with tolerance 2 accept up to 12 and 7.
  ModelPoint q = ToBoxFrame(p, yd_->Point(), xzjd_);
  return std::fabs(q.x) <= yWidth_ + tolerance && std::fabs(q.y) <= yHeight_ + tolerance;
}

LogicalPoint TCustomERectangle::GetHandlePoint(int index) const {
  // Handles 1 to 9 belong to the box; any other index is left to the base class.
  if (index < 1 || index > 9) return TCustomFigure::GetHandlePoint(index);
  return ToLogical(BoxHandlePoint(index, yd_->Point(), yWidth_, yHeight_, xzjd_));
}

void TCustomERectangle::MoveHandle(int index, LogicalPoint p, TDocView*) {
  if (index < 1 || index > 9) return;
  ModelPoint target = ToModel(p);
  {
    LockScope quiet(*this);
    // Handle 9 moves the centre; the others resize the box through ResizeBoxToHandle.
    if (index == 9) {
      yd_->Relocate(target);
    } else {
      ResizeBoxToHandle(index, target, yd_->Point(), xzjd_, yWidth_, yHeight_);
    }
  }
  Changed();
}

void TCustomERectangle::PlaceAt(TDocView*, ModelPoint p) {
  yd_->Relocate(p);
  Changed();
}

void TCustomERectangle::Translate(ModelPoint d) {
  yd_->Relocate({yd_->X() + d.x, yd_->Y() + d.y});
  Changed();
}

void TCustomERectangle::Transform(ModelPoint centre, TDocView*, Extended angle, Extended sx, Extended sy) {
  if (sx == 0 || sy == 0 || !std::isfinite(angle) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  {
    LockScope quiet(*this);
    // The centre turns and scales about the given centre; the half sizes take the absolute scales,
    // and the radian angle is added to Xzjd in degrees, so 90 times kDegree adds 90.
    yd_->Relocate(ToModelPoint(RotateScale(ToPoint(yd_->Point()), ToPoint(centre), angle, sx, sy)));
    yWidth_ *= std::fabs(sx);
    yHeight_ *= std::fabs(sy);
    xzjd_ += angle / kDegree;
  }
  Changed();
}

void TCustomERectangle::Mirror(ModelPoint p1, ModelPoint p2, TDocView*) {
  if (p1 == p2) return;
  {
    LockScope quiet(*this);
    // The reflection goes through MirrorTurnedBox, which updates the centre and the angle
    // together.
    MirrorTurnedBox(*yd_, xzjd_, false, p1, p2);
  }
  Changed();
}

void TCustomERectangle::SetPoints(const std::vector<PickedPoint>& points) {
  if (points.empty()) return;
  {
    LockScope quiet(*this);
    if (points.size() == 1) {
      yd_->SetPicked(points[0]);
    } else {
      ModelPoint a = points[0].point, b = points[1].point;
      // Points at (0,0) and (20,10) give half sizes 10 and 5; points on a common horizontal or
      // vertical line keep the old sizes.
      if (a.x != b.x && a.y != b.y) SetHalfSizes(std::fabs(b.x - a.x) / 2, std::fabs(b.y - a.y) / 2);
      // The centre moves to the midpoint even when the sizes are kept.
      yd_->Relocate(Midpoint(a, b));
    }
  }
  Changed();
}

// The field order must match ReadData exactly.
void TCustomERectangle::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  yd_->WriteData(writer);
  writer.WriteExtended(yWidth_);
  writer.WriteExtended(yHeight_);
  writer.WriteExtended(xzjd_);
  WriteSnapshotByte(writer, frame_);
}

void TCustomERectangle::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  yd_->ReadData(reader);
  // Non-positive half sizes and a non-finite angle are rejected on reading.
  ReadCheckedExtended(reader, yWidth_, Positive);
  ReadCheckedExtended(reader, yHeight_, Positive);
  ReadFiniteExtended(reader, xzjd_);
  ReadFrameByte(reader, frame_);
}

void TCustomERectangle::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* r = dynamic_cast<TCustomERectangle*>(&dest);
  if (!r) return;
  r->yd_->Assign(*yd_);
  r->yWidth_ = yWidth_;
  r->yHeight_ = yHeight_;
  r->xzjd_ = xzjd_;
  r->frame_ = frame_;
}

// ---- text box

const ClassInfo& TCustomTxText::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomTxText, TCustomERectangle>("TCustomTxText");
  return info;
}

const ClassInfo& TTxText::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxText, TCustomTxText>("TTxText", TextProperties<TTxText>());
  return info;
}

const ClassInfo& TPjText::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TPjText, TTxText>("TPjText", TextProperties<TPjText>());
  return info;
}

// The half sizes 1000 by 400 are set before the lock; the frame, the text and the font are then
// set while locked.
TCustomTxText::TCustomTxText(TRvPersistent* owner) : TCustomERectangle(owner), BoxText(static_cast<TRvPersistent&>(*this)) {
  SetHalfSizes(1000, 400);
  LockScope quiet(*this);
  SetFrame(0);
  SetText(shape_texts::kDefaultText);
  Font().SetName(shape_texts::kTextFont);
}

TCustomTxText::~TCustomTxText() = default;

void TCustomTxText::SetAlignment(TAlignment alignment) { SetPlainField(*this, alignment_, alignment); }

void TCustomTxText::FitToText(Canvas& canvas) {
  TextSize size = canvas.TextExtent(Text());
  // The text extent is padded by 2 logical units, converted to model length and halved into half
  // sizes.
  Extended w = ToModelLength(size.cx + 2) / 2, h = ToModelLength(size.cy + 2) / 2;
  // Returning when nothing changed keeps each paint from raising a change of its own.
  if (!(w > 0) || !(h > 0) || (w == YWidth() && h == YHeight())) return;
  SetHalfSizes(w, h);
  NotifyChanged();
}

void TCustomTxText::Draw(PaintRecord& record) {
  Canvas& canvas = record.canvas;
  vornak::Font font = CanvasFont();
  // The escapement is in tenths of a degree, so an Xzjd of 30 gives 300.
  font.escapement = static_cast<int32_t>(Round(Xzjd() * 10));
  canvas.SetFont(font);
  // The box is fitted before it is drawn, so the frame already uses the new size.
  if (AutoSize()) FitToText(canvas);
  DrawBoxAndFrame(canvas, !Transparent());
  LogicalPoint corners[4];
  LogicalCorners(corners);
  // Unturned text is laid out from the top-left corner to the bottom-right one with its alignment;
  // turned text is a single TextOut from the top-left corner, with no alignment.
  if (Xzjd() == 0) {
    DrawInto(canvas, {corners[3].x, corners[3].y, corners[1].x, corners[1].y}, Text(), alignment_);
  } else {
    canvas.SetBrush({kWhite, BrushStyle::Clear});
    canvas.SetTextAlign({TextAlignX::Left, TextAlignY::Top});
    canvas.TextOut(corners[3], Text());
  }
}

void TCustomTxText::Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) {
  // The font is scaled only by a uniform positive scale; other scales change the box but leave the
  // font size alone.
  if (sx > 0 && sx == sy) ScaleFont(sx);
  TCustomERectangle::Transform(centre, view, angle, sx, sy);
}

void TCustomTxText::WriteData(ValueWriter& writer) const {
  TCustomERectangle::WriteData(writer);
  // The font, the alignment, then the flags and text follow the box fields, in the order ReadData
  // reads them.
  WriteFont(writer);
  WriteSnapshotByte(writer, static_cast<uint8_t>(alignment_));
  WriteFlagsAndText(writer);
}

void TCustomTxText::ReadData(ValueReader& reader) {
  TCustomERectangle::ReadData(reader);
  ReadFont(reader);
  ReadEnumByte(reader, alignment_, kAlignmentCount);
  ReadFlagsAndText(reader);
}

void TCustomTxText::AssignTo(TPersistent& dest) const {
  TCustomERectangle::AssignTo(dest);
  auto* t = dynamic_cast<TCustomTxText*>(&dest);
  // The text part and the alignment are copied only when the destination is also a text box.
  if (!t) return;
  t->AssignText(*this);
  t->alignment_ = alignment_;
}

}  // namespace vornak
