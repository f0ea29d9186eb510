// Bar lines: end hooks, segment labels, the hook geometry and painting.
#include "library/figure_items/bar_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/model_points.h"
#include "drawing/figures/snapshot_values.h"
#include "geometry/plane.h"
#include "library/library_texts.h"
#include "persist/text/format.h"
#include "persist/text/format_float.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// Lengths at or below this count as zero; the tests are written as !(x > kZeroLength), so a NaN
// length also counts as zero.
constexpr Extended kZeroLength = 1e-7L;
constexpr int kHookSteps = 18;  // half of a 36-point circle


Extended LengthOf(ModelPoint a, ModelPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Appends the edge's points after its start (arcs in steps of at most 10°).
void AppendEdge(std::vector<ModelPoint>& points, const OutlineEdge& edge) {
  // The edge's start is already the last point in the list, so a straight edge adds only its end.
  if (edge.Kind == EdgeKind::Straight) {
    points.push_back(ToModelPoint(edge.End));
    return;
  }
  const Point c = edge.Centre;
  Extended a0 = std::atan2(edge.Start.y - c.y, edge.Start.x - c.x);
  Extended a1 = std::atan2(edge.End.y - c.y, edge.End.x - c.x);
  // A full circle sweeps 2π from its start back to that start. An arc takes the signed difference
  // of its end angles.
  Extended sweep = edge.Kind == EdgeKind::Circle ? 2 * kPi : a1 - a0;
  if (edge.Kind != EdgeKind::Circle) {
    // The sweep's sign is forced to match the direction. For example, a0 = 170° and a1 = -170°
    // give -340°; counter-clockwise this becomes 20°. An arc whose ends coincide becomes a whole
    // turn.
    if (edge.CounterClockwise && sweep <= 0) sweep += 2 * kPi;
    if (!edge.CounterClockwise && sweep >= 0) sweep -= 2 * kPi;
  }
  // Uses ceil(|sweep| / 10°) steps, with at least one. For example, a 95° arc gets 10 steps of
  // 9.5° each, and a zero sweep still gets one step.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 18))));
  for (int i = 1; i <= steps; ++i) {
    // i starts at 1 so the start point is not added twice. At i == steps the angle is a0 + sweep,
    // which lands on the edge's end.
    Extended a = a0 + sweep * i / steps;
    points.push_back({c.x + edge.Radius * std::cos(a), c.y + edge.Radius * std::sin(a)});
  }
}

}  // namespace

// ---- TGjHead

const ClassInfo& TGjHead::StaticClassInfo() {
  using H = TGjHead;
  // The stored defaults match the field initialisers: Fx true and Style index 2 (gsOption). Bj is
  // given no stored default.
  static const ClassInfo info = ClassInfo::Of<H, TRsPersistent>(
      "TGjHead", {Property::Boolean("Fx", &H::Fx, &H::SetFx, true), Property::Float("Bj", &H::Bj, &H::SetBj),
                  Property::Enumeration("Style", {"gsNone", "gsHave", "gsOption"}, &H::Style, &H::SetStyle, 2)});
  return info;
}

void TGjHead::SetFx(bool on) { SetPlainField(*this, Fx_, on); }

// The check passes only for values above 0, and NaN fails it too.
void TGjHead::SetBj(Extended size) { SetCheckedField(*this, Bj_, size, [](Extended v) { return v > 0; }); }

void TGjHead::SetStyle(TGjHeadStyle style) {
  // Values cast from integers outside the three enumerators are ignored.
  if (static_cast<int>(style) >= kGjHeadStyleCount) return;
  SetPlainField(*this, Style_, style);
}

// The order Fx, Bj, Style after the base data must match ReadData.
void TGjHead::WriteData(ValueWriter& writer) const {
  TRsPersistent::WriteData(writer);
  writer.WriteBoolean(Fx_);
  writer.WriteExtended(Bj_);
  writer.WriteInteger(static_cast<int32_t>(Style_));
}

void TGjHead::ReadData(ValueReader& reader) {
  TRsPersistent::ReadData(reader);
  Fx_ = reader.ReadBoolean();
  // Uses the same predicate as SetBj, so a stream is read under the same rule for the size as the
  // setter.
  ReadCheckedExtended(reader, Bj_, [](Extended v) { return v > 0; });
  ReadEnumInteger(reader, Style_, kGjHeadStyleCount);
}

void TGjHead::AssignTo(TPersistent& dest) const {
  TRsPersistent::AssignTo(dest);
  // A destination of another class gets only the base data.
  if (auto* d = dynamic_cast<TGjHead*>(&dest)) {
    d->Fx_ = Fx_;
    d->Bj_ = Bj_;
    d->Style_ = Style_;
  }
}

// ---- TTxGjBxdy

const ClassInfo& TTxGjBxdy::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TTxGjBxdy, TTxPolygonBxdy>("TTxGjBxdy", {TCapPersistent::CaptionProperty()});
  return info;
}

void TTxGjBxdy::SetLength(Extended length) {
  // An infinite or NaN length is ignored and nothing changes.
  if (!std::isfinite(length)) return;
  // The text is formatted before the comparison, so the change test also sees the text.
  std::string text = FormatFloat("0.##", length);
  // A call counts as no change only when both the length and the text are equal. Because Length_
  // starts at 1 with an empty text, SetLength(1) still changes the object and fills the text.
  ChangeField(*this, length == Length_ && text == LengthText_, [&] {
    Length_ = length;
    LengthText_ = std::move(text);
  });
}

std::string TTxGjBxdy::DisplayText() const {
  ModelPoint p = Dwd().Point();
  return Format("(%1.2g,%1.2g,%s)", {p.x, p.y, Caption()});
}

// LengthText_ is not written, so after ReadData it keeps whatever it held; a new label therefore
// shows its caption until SetLength is called.
void TTxGjBxdy::WriteData(ValueWriter& writer) const {
  TTxPolygonBxdy::WriteData(writer);
  writer.WriteInteger(Kind_);
  writer.WriteExtended(Length_);
}

void TTxGjBxdy::ReadData(ValueReader& reader) {
  TTxPolygonBxdy::ReadData(reader);
  Kind_ = reader.ReadInteger();
  ReadFiniteExtended(reader, Length_);
}

void TTxGjBxdy::AssignTo(TPersistent& dest) const {
  TTxPolygonBxdy::AssignTo(dest);
  if (auto* d = dynamic_cast<TTxGjBxdy*>(&dest)) {
    d->Kind_ = Kind_;
    d->Length_ = Length_;
    // Unlike the stream, assignment also carries the length text.
    d->LengthText_ = LengthText_;
  }
}

const ClassInfo& TTxCollectGjBxdy::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTxCollectGjBxdy, TTxCollectBxdy>("TTxCollectGjBxdy");
  return info;
}

TTxCollectGjBxdy::TTxCollectGjBxdy(TRvPersistent* owner) : TTxCollectBxdy(owner) {
  // Items this list creates are segment labels.
  SetItemClass(TTxGjBxdy::StaticClassInfo());
}

// ---- TCustomGjLine

const ClassInfo& TCustomGjLine::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomGjLine, TCustomMltLine>("TCustomGjLine");
  return info;
}

const ClassInfo& TGjLine::StaticClassInfo() {
  using L = TGjLine;
  static const ClassInfo info = ClassInfo::Of<L, TCustomGjLine>(
      "TGjLine", {Property::Object("DDList", &L::DDList), PenProperty(), Property::Object("HStart", &L::HStart),
                  Property::Object("HXLast", &L::HXLast)});
  return info;
}

TCustomGjLine::TCustomGjLine(TRvPersistent* owner)
    : TCustomMltLine(owner), HStart_(std::make_unique<TGjHead>(this)), HXLast_(std::make_unique<TGjHead>(this)) {
  // The initial caption, item class and pen width are set while LockScope holds the object.
  LockScope quiet(*this);
  // Labels created in DDList are TTxGjBxdy. Label(i) still checks each vertex's class, because a
  // snapshot can hold others.
  DDList().SetItemClass(TTxGjBxdy::StaticClassInfo());
  SetCaption(std::string(library_texts::kBarLineCaption));
  PPen().SetWidth(6);
}

TCustomGjLine::~TCustomGjLine() = default;

void TCustomGjLine::SetGh(int32_t grade) { SetPlainField(*this, Gh_, grade); }

void TCustomGjLine::SetPrintFlag(bool on) { SetPlainField(*this, PrintFlag_, on); }

// With no vertices, last is -1, and BodyPoints(0, -1) returns an empty vector.
std::vector<ModelPoint> TCustomGjLine::BodyPoints() const { return BodyPoints(0, DDList().Count() - 1); }

// The edges follow the segments in order; a segment between two equal
// points (not a circle) has none.
std::vector<ModelPoint> TCustomGjLine::BodyPoints(int first, int last) const {
  std::vector<ModelPoint> points;
  // Out-of-range or reversed indices give an empty vector.
  if (first < 0 || last >= DDList().Count() || first > last) return points;
  points.push_back(DDList().Vertex(first).Dwd().Point());
  // Edges() holds one entry per segment that has an edge, so e runs apart from i. The loop walks
  // from vertex 0 even when first > 0, to keep e aligned with the vertices.
  const std::vector<OutlineEdge>& edges = Edges();
  size_t e = 0;
  for (int i = 0; i < last && e < edges.size(); ++i) {
    const TTxPolygonBxdy& vertex = DDList().Vertex(i);
    // A circle vertex always owns an edge; any other vertex owns one only when the next point
    // differs. Only here does e advance.
    const bool hasEdge = vertex.Lx() == TBxlx::blCir ||
                         !SamePoint(ToPoint(vertex.Dwd().Point()), ToPoint(DDList().Vertex(i + 1).Dwd().Point()));
    if (!hasEdge) continue;
    const OutlineEdge& edge = edges[e++];
    // Edges before `first` are consumed but not added to the points.
    if (i < first) continue;
    // The start is added only when it differs from the last point, so consecutive edges meeting at
    // a vertex don't repeat it. The loop stops before `last`, so no edge leaving the last vertex
    // is included.
    if (ToModelPoint(edge.Start) != points.back()) points.push_back(ToModelPoint(edge.Start));
    AppendEdge(points, edge);
  }
  return points;
}

// A segment whose applied length came out as 0 is a leg the bar does not
// have: in print the bar runs without it, with its hook at the new end.
std::pair<int, int> TCustomGjLine::PrintedSpan() const {
  int first = 0, last = DDList().Count() - 1;
  if (!PrintFlag_) return {first, last};
  auto absent = [this](int i) {
    const TTxGjBxdy* label = Label(i);
    // A label counts as absent only when it exists, its length has been set (non-empty text) and
    // that length is not above kZeroLength. For example, with four vertices and lengths 0, 300, 0,
    // the span becomes 1..2.
    return label && !label->LengthText().empty() && !(label->Length() > kZeroLength);
  };
  while (first < last && absent(first)) ++first;
  while (last > first && absent(last - 1)) --last;
  return {first, last};
}

std::vector<ModelPoint> TCustomGjLine::HookAt(bool atStart, const TGjHead& head) const {
  const auto [first, last] = PrintedSpan();
  // A span of fewer than two vertices has no hook.
  if (last - first < 1) return {};
  ModelPoint end = DDList().Vertex(atStart ? first : last).Dwd().Point();
  ModelPoint inner = DDList().Vertex(atStart ? first + 1 : last - 1).Dwd().Point();
  Extended length = LengthOf(inner, end);
  if (!(length > kZeroLength)) return {};
  // For example, inner (0,0), end (10,0), Fx true and Bj 4 give u (1,0), n (0,1), r 2 and c
  // (10,2). The points then run (10,0) at i = 0, (12,2) at i = 9 and (10,4) at i = 18, followed by
  // the tail end (6,4).
  const ModelPoint u{(end.x - inner.x) / length, (end.y - inner.y) / length};
  const ModelPoint n = head.Fx() ? ModelPoint{-u.y, u.x} : ModelPoint{u.y, -u.x};
  const Extended r = head.Bj() / 2;
  const ModelPoint c{end.x + n.x * r, end.y + n.y * r};
  std::vector<ModelPoint> hook;
  for (int i = 0; i <= kHookSteps; ++i) {
    // From -n (the end) over +u (outwards) to +n.
    Extended a = kPi * i / kHookSteps;
    Extended along = std::sin(a), across = -std::cos(a);
    hook.push_back({c.x + r * (u.x * along + n.x * across), c.y + r * (u.y * along + n.y * across)});
  }
  const ModelPoint tail = hook.back();
  // The tail runs Bj back along -u, parallel to the end segment.
  hook.push_back({tail.x - u.x * head.Bj(), tail.y - u.y * head.Bj()});
  return hook;
}

std::vector<ModelPoint> TCustomGjLine::StartHookPoints() const { return HookAt(true, *HStart_); }

std::vector<ModelPoint> TCustomGjLine::EndHookPoints() const { return HookAt(false, *HXLast_); }

bool TCustomGjLine::HeadDrawn(const TGjHead& head) const {
  switch (head.Style()) {
    case TGjHeadStyle::gsHave: return true;
    // gsOption is drawn always on screen, and in print only for grade 1.
    case TGjHeadStyle::gsOption: return !PrintFlag_ || Gh_ == 1;
    case TGjHeadStyle::gsNone: return false;
  }
  // Reached only for a Style value outside the three enumerators.
  return false;
}

LogicalRect TCustomGjLine::CalcBounds() const {
  LogicalRect box = TCustomMltLine::CalcBounds();
  if (box.IsEmpty()) return box;
  // An empty box stays unwidened. Otherwise the widening allows for the larger hook's reach of 1.5
  // × Bj.
  int32_t widen = LogicalLength(1.5L * std::max(HStart_->Bj(), HXLast_->Bj()));
  return box.Inflated(widen, widen);
}

void TCustomGjLine::DrawHook(Canvas& canvas, const std::vector<ModelPoint>& hook, bool dotted) const {
  // An empty hook draws nothing.
  if (hook.size() < 2) return;
  // The saver restores the pen after the dotted change.
  CanvasStateSaver saver(canvas);
  if (dotted) {
    Pen pen = canvas.GetPen();
    pen.style = PenStyle::Dot;
    pen.width = 1;
    canvas.SetPen(pen);
  }
  std::vector<LogicalPoint> points;
  for (ModelPoint p : hook) points.push_back(ToLogical(p));
  canvas.Polyline(points);
}

void TCustomGjLine::DrawLengths(PaintRecord& record) const {
  const bool captions = record.purpose == PaintPurpose::Captions || record.purpose == PaintPurpose::CaptionsAsIs;
  const auto [first, last] = PrintedSpan();
  // Label i starts the segment i to i+1, so only segments inside the printed span show a text.
  for (int i = first; i < last; ++i) {
    const TTxGjBxdy* label = Label(i);
    // A label with an empty caption shows nothing, even if it has a length text.
    if (!label || label->Caption().empty()) continue;
    const std::string& text = captions || label->LengthText().empty() ? label->Caption() : label->LengthText();
    ModelPoint a = label->Dwd().Point(), b = DDList().Vertex(i + 1).Dwd().Point();
    // The text sits at the middle of the segment, from the label's point to the next vertex.
    LogicalPoint at = ToLogical({(a.x + b.x) / 2, (a.y + b.y) / 2});
    TextAlign align{TextAlignX::Center, TextAlignY::Bottom};
    // Segments steeper than 45° get their text beside them.
    if (std::fabs(b.y - a.y) > std::fabs(b.x - a.x)) SetBesideLeg(at, align);
    CanvasStateSaver saver(record.canvas);
    // A clear brush leaves the text background unfilled.
    record.canvas.SetBrush({kWhite, BrushStyle::Clear});
    record.canvas.SetTextAlign(align);
    record.canvas.TextOut(at, text);
  }
}

// A steep segment's text centred on it would have the line run through
// it: it goes beside the segment, on the side of the bar's middle, where
// it stays within the figure.
void TCustomGjLine::SetBesideLeg(LogicalPoint& at, TextAlign& align) const {
  // Uses the body's own bounds, without the hook widening, so the middle is the body's middle.
  const LogicalRect box = TCustomMltLine::CalcBounds().Normalized();
  // The gap is 1/40 of the width and at least 1. For example, a width of 800 gives a gap of 20.
  const int32_t gap = std::max<int32_t>(1, (box.right - box.left) / 40);
  // A text at or left of the middle is left-aligned and moved right by the gap; otherwise it is
  // right-aligned and moved left by the gap.
  const bool middleIsRight = at.x <= box.left + (box.right - box.left) / 2;
  align.x = middleIsRight ? TextAlignX::Left : TextAlignX::Right;
  at.x += middleIsRight ? gap : -gap;
}

void TCustomGjLine::Draw(PaintRecord& record) {
  const auto [first, last] = PrintedSpan();
  std::vector<ModelPoint> body = BodyPoints(first, last);
  // In print, leading and trailing points closer than kZeroLength to their neighbour are dropped,
  // leaving no degenerate end piece.
  if (PrintFlag_) {
    while (body.size() >= 2 && LengthOf(body[0], body[1]) <= kZeroLength) body.erase(body.begin());
    while (body.size() >= 2 && LengthOf(body[body.size() - 2], body.back()) <= kZeroLength) body.pop_back();
  }
  if (body.size() >= 2) {
    std::vector<LogicalPoint> points;
    for (ModelPoint p : body) points.push_back(ToLogical(p));
    record.canvas.Polyline(points);
  }
  // Draws the start hook, then the end hook.
  for (const TGjHead* head : {HStart_.get(), HXLast_.get()}) {
    if (!HeadDrawn(*head)) continue;
    // Only gsOption on screen is dotted; in print a gsOption hook for grade 1 is solid.
    bool dotted = head->Style() == TGjHeadStyle::gsOption && !PrintFlag_;
    DrawHook(record.canvas, head == HStart_.get() ? StartHookPoints() : EndHookPoints(), dotted);
  }
  // The length texts are drawn last, over the body and the hooks.
  DrawLengths(record);
}

// The order (base, start head, end head, Gh, print flag) must match ReadData.
void TCustomGjLine::WriteData(ValueWriter& writer) const {
  TCustomMltLine::WriteData(writer);
  HStart_->WriteData(writer);
  HXLast_->WriteData(writer);
  writer.WriteInteger(Gh_);
  writer.WriteBoolean(PrintFlag_);
}

void TCustomGjLine::ReadData(ValueReader& reader) {
  TCustomMltLine::ReadData(reader);
  HStart_->ReadData(reader);
  HXLast_->ReadData(reader);
  Gh_ = reader.ReadInteger();
  PrintFlag_ = reader.ReadBoolean();
}

void TCustomGjLine::AssignTo(TPersistent& dest) const {
  TCustomMltLine::AssignTo(dest);
  if (auto* d = dynamic_cast<TCustomGjLine*>(&dest)) {
    // The heads are assigned into the destination's own head objects, so each line keeps separate
    // heads.
    d->HStart_->Assign(*HStart_);
    d->HXLast_->Assign(*HXLast_);
    d->Gh_ = Gh_;
    d->PrintFlag_ = PrintFlag_;
  }
}

}  // namespace vornak
