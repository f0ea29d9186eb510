// Label lines: heads, text and the snapshot.
#include "drawing/figures/label_line.h"

#include <array>
#include <cmath>

#include "drawing/figures/carriers.h"
#include "drawing/figures/field_changes.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "persist/text/rounding.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {


// Turns v about the origin with the standard rotation matrix; kDegree converts degrees to radians,
// so Rotated({1, 0}, 90) gives about {0, 1}.
Point Rotated(Point v, Extended degrees) {
  Extended c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Canvas calls take integer logical points, so each coordinate goes through RoundToLogical.
LogicalPoint Rounded(Point p) {
  return {RoundToLogical(p.x), RoundToLogical(p.y)};
}

}  // namespace

const ClassInfo& TCustomLabelLine::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomLabelLine, TCustomMltLine>("TCustomLabelLine");
  return info;
}

const ClassInfo& TTxLabelLine::StaticClassInfo() {
  using T = TTxLabelLine;
  // The ArrowStyle names are listed in enum order, so a stored name maps to the same position as
  // TArrowStyle. The trailing defaults (0, true, true, true) match the member initialisers in the
  // header.
  static const ClassInfo info = ClassInfo::Of<TTxLabelLine, TCustomLabelLine>(
      "TTxLabelLine",
      {
          Property::Object("DDList", &T::DDList),
          Property::Object("Font", &T::Font),
          Property::String("Text", &T::Text, &T::SetText),
          PenProperty(),
          BrushProperty(),
          Property::Enumeration("ArrowStyle", {"asAngle", "asSolid", "asTick"}, &T::ArrowStyle,
                                &T::SetArrowStyle, 0),
          Property::Float("ArrowJd", &T::ArrowJd, &T::SetArrowJd),
          Property::Float("ArrowLength", &T::ArrowLength, &T::SetArrowLength),
          Property::Boolean("ArrowEnd", &T::ArrowEnd, &T::SetArrowEnd, true),
          Property::Boolean("QdArrow", &T::QdArrow, &T::SetQdArrow, true),
          Property::Boolean("ZdArrow", &T::ZdArrow, &T::SetZdArrow, true),
      });
  return info;
}

TCustomLabelLine::TCustomLabelLine(TRvPersistent* owner)
    : TCustomMltLine(owner), font_(std::make_unique<TRvFont>()) {}

TCustomLabelLine::~TCustomLabelLine() = default;

void TCustomLabelLine::SetText(std::string text) { SetPlainField(*this, text_, text); }

void TCustomLabelLine::SetArrowStyle(TArrowStyle style) {
  // Values at or above kArrowStyleCount are ignored and leave the current style.
  if (static_cast<int>(style) < kArrowStyleCount) SetPlainField(*this, arrowStyle_, style);
}

void TCustomLabelLine::SetArrowJd(Extended degrees) { SetFiniteField(*this, arrowJd_, degrees); }

void TCustomLabelLine::SetArrowLength(Extended length) {
  // Negative lengths fail the predicate and are ignored. Zero passes, and DrawHead then draws no
  // head.
  SetCheckedField(*this, arrowLength_, length, [](Extended v) { return v >= 0; });
}

void TCustomLabelLine::SetArrowEnd(bool on) { SetPlainField(*this, arrowEnd_, on); }
void TCustomLabelLine::SetQdArrow(bool on) { SetPlainField(*this, qdArrow_, on); }
void TCustomLabelLine::SetZdArrow(bool on) { SetPlainField(*this, zdArrow_, on); }

int32_t TCustomLabelLine::TextHeight() const {
  // One point is 25.4/72 mm, which is 254/72 tenths of a millimetre. For example, size 10 gives
  // 35.28, which rounds to 35 logical units.
  return RoundToLogical(static_cast<Extended>(font_->Size()) * 254 / 72);
}

LogicalRect TCustomLabelLine::CalcBounds() const {
  LogicalRect edges = TCustomMltLine::CalcBounds();
  // An edgeless line keeps its empty rectangle instead of growing into a box around the origin.
  if (edges == LogicalRect{}) return edges;
  // With size 10 and ArrowLength 10, room is 35 + 10 + 2 = 47 logical units on every side.
  int32_t room = RoundToLogical(TextHeight() + arrowLength_ + 2);
  return edges.Inflated(room, room);
}

void TCustomLabelLine::Draw(PaintRecord& record) {
  Canvas& canvas = record.canvas;
  DrawEdges(canvas);
  const std::vector<OutlineEdge>& edges = Edges();
  if (edges.empty()) return;
  auto logical = [&](Point p) { return ToLogical(ToModelPoint(p)); };
  // Maps a step of 100 logical units' model length along the model direction to logical points and
  // normalises the difference. This carries scale and axis flips into the head's direction. If
  // both ends round to the same point, it falls back to {1, 0}.
  auto logicalDirection = [&](Point from, Point direction) {
    LogicalPoint a = logical(from), b = logical(from + direction * ToModelLength(100));
    Point d{static_cast<Extended>(b.x - a.x), static_cast<Extended>(b.y - a.y)};
    Extended length = std::hypot(d.x, d.y);
    return length > 0 ? d * (1 / length) : Point{1, 0};
  };
  // DirectionAtStart points into the line, so it is negated to point outwards through the start
  // tip.
  if (qdArrow_) {
    const OutlineEdge& first = edges.front();
    LogicalPoint tip = logical(first.Start);
    DrawHead(canvas, {static_cast<Extended>(tip.x), static_cast<Extended>(tip.y)},
             logicalDirection(first.Start, first.DirectionAtStart()) * -1);
  }
  if (zdArrow_) {
    const OutlineEdge& last = edges.back();
    LogicalPoint tip = logical(last.End);
    DrawHead(canvas, {static_cast<Extended>(tip.x), static_cast<Extended>(tip.y)},
             logicalDirection(last.End, last.DirectionAtEnd()));
  }
  if (!text_.empty()) DrawText(canvas);
}

// `outwards` is the unit direction from the line through the tip, in
// logical units.
void TCustomLabelLine::DrawHead(Canvas& canvas, Point tip, Point outwards) const {
  // A zero ArrowLength draws no head at all.
  if (arrowLength_ <= 0) return;
  // back runs from the tip into the line, ArrowLength long.
  Point back = outwards * -arrowLength_;
  if (arrowStyle_ == TArrowStyle::asTick) {
    // The slash is centred on the tip and its total length is ArrowLength. With outwards {1, 0}
    // and length 10, half is about {3.54, 3.54}.
    Point half = Rotated(outwards, 45) * (arrowLength_ / 2);
    canvas.Line(Rounded(tip - half), Rounded(tip + half));
    return;
  }
  // Both wings are back turned by plus and minus ArrowJd. With 45 degrees, length 10 and outwards
  // {1, 0}, they end at the tip plus about {-7.07, -7.07} and {-7.07, 7.07}.
  Point wing1 = tip + Rotated(back, arrowJd_), wing2 = tip + Rotated(back, -arrowJd_);
  if (arrowStyle_ == TArrowStyle::asSolid) {
    CanvasStateSaver saver(canvas);
    // The triangle is filled in the pen colour; the saver restores the brush afterwards.
    canvas.SetBrush({canvas.GetPen().color, BrushStyle::Solid});
    std::array<LogicalPoint, 3> triangle = {Rounded(tip), Rounded(wing1), Rounded(wing2)};
    canvas.Polygon(triangle);
    return;
  }
  canvas.Line(Rounded(tip), Rounded(wing1));
  canvas.Line(Rounded(tip), Rounded(wing2));
  // ArrowEnd joins the wing ends, closing the two wings into a triangle.
  if (arrowEnd_) canvas.Line(Rounded(wing1), Rounded(wing2));
}

// Above the middle of the first edge, along it, never upside down.
void TCustomLabelLine::DrawText(Canvas& canvas) const {
  // Draw calls this only after checking that the edges are not empty.
  const OutlineEdge& edge = Edges().front();
  // For an arc, the middle is the point at the mean of its start and end angles.
  Point middle = edge.Kind == EdgeKind::Straight
                     ? (edge.Start + edge.End) * 0.5L
                     : PointOnArc(edge.Arc(), (edge.Arc().StartAngle + edge.Arc().EndAngle) / 2);
  LogicalPoint a = ToLogical(ToModelPoint(edge.Start)), b = ToLogical(ToModelPoint(edge.End));
  // The angle is taken from logical points, so it follows the screen orientation. Arcs and edges
  // whose ends round to one point get 0, which means horizontal text.
  Extended degrees = edge.Kind == EdgeKind::Straight && (a.x != b.x || a.y != b.y)
                         ? std::atan2(static_cast<Extended>(b.y - a.y), static_cast<Extended>(b.x - a.x)) / kDegree
                         : 0;
  // These two steps fold the angle into (-90, 90] so the text never reads upside down. For
  // example, 135 becomes -45 and -120 becomes 60.
  if (degrees > 90) degrees -= 180;
  if (degrees <= -90) degrees += 180;
  CanvasStateSaver saver(canvas);
  vornak::Font font = LogicalFont(font_->Name(), TextHeight(), static_cast<Color>(font_->Color()));
  font.style = font_->Style();
  font.charset = static_cast<uint8_t>(font_->Charset());
  // Escapement is in tenths of a degree, so 30 degrees becomes 300.
  font.escapement = static_cast<int32_t>(Round(degrees * 10));
  canvas.SetFont(font);
  // A clear brush leaves the line visible behind the glyphs.
  canvas.SetBrush({kWhite, BrushStyle::Clear});
  // Bottom-centre alignment at the middle point puts the text just above the edge.
  canvas.SetTextAlign({TextAlignX::Center, TextAlignY::Bottom});
  canvas.TextOut(ToLogical(ToModelPoint(middle)), text_);
}

// ---- snapshot

void TCustomLabelLine::WriteData(ValueWriter& writer) const {
  // The fields are written in the same order that ReadData reads them; changing one side breaks
  // existing snapshots.
  TCustomMltLine::WriteData(writer);
  writer.WriteString(font_->Name());
  writer.WriteInteger(font_->Color());
  writer.WriteInteger(font_->Size());
  WriteSnapshotByte(writer, font_->Style());
  writer.WriteString(text_);
  writer.WriteInteger(static_cast<int32_t>(arrowStyle_));
  writer.WriteExtended(arrowJd_);
  writer.WriteExtended(arrowLength_);
  for (bool b : {arrowEnd_, qdArrow_, zdArrow_}) writer.WriteBoolean(b);
}

void TCustomLabelLine::ReadData(ValueReader& reader) {
  TCustomMltLine::ReadData(reader);
  font_->SetName(reader.ReadString());
  font_->SetColor(reader.ReadInteger());
  int32_t size = reader.ReadInteger();
  // The size is always consumed from the stream. A value outside 1..9999 is dropped and the font
  // keeps its current size.
  if (size > 0 && size < 10000) font_->SetSize(size);
  font_->SetStyle(reader.ReadByte());
  text_ = reader.ReadString();
  ReadEnumInteger(reader, arrowStyle_, kArrowStyleCount);
  ReadFiniteExtended(reader, arrowJd_);
  ReadCheckedExtended(reader, arrowLength_, [](Extended v) { return v >= 0; });
  arrowEnd_ = reader.ReadBoolean();
  qdArrow_ = reader.ReadBoolean();
  zdArrow_ = reader.ReadBoolean();
}

void TCustomLabelLine::AssignTo(TPersistent& dest) const {
  TCustomMltLine::AssignTo(dest);
  auto* line = dynamic_cast<TCustomLabelLine*>(&dest);
  // A destination that is not a label line gets only the multi-line data.
  if (!line) return;
  // The font is assigned into the destination's own TRvFont, so the two lines do not share one
  // font object.
  line->font_->Assign(*font_);
  line->text_ = text_;
  line->arrowStyle_ = arrowStyle_;
  line->arrowJd_ = arrowJd_;
  line->arrowLength_ = arrowLength_;
  line->arrowEnd_ = arrowEnd_;
  line->qdArrow_ = qdArrow_;
  line->zdArrow_ = zdArrow_;
}

}  // namespace vornak
