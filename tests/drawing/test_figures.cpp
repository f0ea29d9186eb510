// The test figures.
#include "test_figures.h"

#include <algorithm>

#include "drawing/canvas.h"
#include "persist/object/class_registry.h"
#include "persist/object/snapshot.h"
#include "persist/stream/value_stream.h"

namespace vornak::test {

// Built once on the first call as a function-local static, with TDocItem as the base class.
const ClassInfo& TTestFigure::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTestFigure, TDocItem>("TTestFigure");
  return info;
}

TTestFigure::TTestFigure(int32_t x, int32_t y, int32_t w, int32_t h)
    : x_(x), y_(y), w_(w), h_(h) {
  UpdateBounds();
}

void TTestFigure::Paint(Canvas& canvas, TDocView&, const LogicalRect&) {
  canvas.Rectangle(Bounds());
}

void TTestFigure::PaintOutline(Canvas& canvas, TDocView&, const LogicalRect&) {
  canvas.InvertRect(Bounds());
}

// Fractions are truncated toward zero: dx 2.7 moves by 2, and dx -2.7 by -2.
void TTestFigure::MoveBy(TDocView*, Extended dx, Extended dy) {
  x_ += static_cast<int32_t>(dx);
  y_ += static_cast<int32_t>(dy);
  UpdateBounds();
}

void TTestFigure::PlaceAt(TDocView*, ModelPoint p) {
  x_ = static_cast<int32_t>(p.x);
  y_ = static_cast<int32_t>(p.y);
  UpdateBounds();
}

// After the base data come x, y, w and h in that order, and ReadData reads them back in the same
// order.
void TTestFigure::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  for (int32_t v : {x_, y_, w_, h_}) writer.WriteInteger(v);
}

void TTestFigure::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  for (int32_t* v : {&x_, &y_, &w_, &h_}) *v = reader.ReadInteger();
  UpdateBounds();
}

void TTestFigure::AssignTo(TPersistent& dest) const {
  TDocItem::AssignTo(dest);
  // Fields are copied only when dest is a TTestFigure; any other class gets just the base data.
  if (auto* f = dynamic_cast<TTestFigure*>(&dest)) {
    f->x_ = x_, f->y_ = y_, f->w_ = w_, f->h_ = h_;
  }
}

std::optional<AxisOffsets> TTestCoordSystem::NearestAxes(ModelPoint p) const {
  // Vertical axes every 1000 named 1, 2 ...; horizontal ones A, B ...
  int v = static_cast<int>(p.x / 1000), h = static_cast<int>(p.y / 1000);
  // Axes are 1000 apart and the cast truncates: p (2500, 1200) gives v 2 and h 1, so axis 3 at
  // offset 500 and axis B at offset 200.
  return AxisOffsets{std::to_string(v + 1), p.x - v * 1000, std::string(1, char('A' + h)),
                     p.y - h * 1000};
}

std::optional<AxisPoint> TTestCoordSystem::PointAtOffsets(const std::string& horizontal,
                                                          const std::string& vertical,
                                                          Extended verticalOffset,
                                                          Extended horizontalOffset) const {
  // This is the inverse of NearestAxes: 3 and B with offsets 500 and 200 give (2500, 1200). An
  // empty vertical name, or a horizontal name that is not one character long, gives nullopt.
  if (vertical.empty() || horizontal.size() != 1) return std::nullopt;
  return AxisPoint{{(std::stoi(vertical) - 1) * 1000 + verticalOffset,
                    (horizontal[0] - 'A') * 1000 + horizontalOffset},
                   0};
}

const ClassInfo& TTestFigureSet::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTestFigureSet, TDocItem>("TTestFigureSet");
  return info;
}

LogicalRect TTestFigureSet::CalcBounds() const {
  BoundsUnion box;
  // A group leaves out the sheet, so its box covers only its children.
  if (!group_) box.Add(sheet_);
  for (const auto& child : children_) {
    LogicalRect b = child->CalcBounds();
    // Children are stored relative to this set's origin, so each child box is shifted by the
    // origin, truncated to whole units.
    int32_t dx = static_cast<int32_t>(frame_.yd.x), dy = static_cast<int32_t>(frame_.yd.y);
    box.Add({b.left + dx, b.top + dy, b.right + dx, b.bottom + dy});
  }
  return box.Box().value_or(LogicalRect{});
}

// Children from the last position to position 0, which ends on top.
void TTestFigureSet::Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->Paint(canvas, view, clip);
}

// Only the origin moves; children keep their relative coordinates and follow through CalcBounds.
void TTestFigureSet::MoveBy(TDocView*, Extended dx, Extended dy) {
  frame_.yd.x += dx;
  frame_.yd.y += dy;
  UpdateBounds();
}

void TTestFigureSet::PlaceAt(TDocView*, ModelPoint p) {
  frame_.yd = p;
  UpdateBounds();
}

// Each child gets this set as owner and this set's document, then passes both on to its own
// children.
void TTestFigureSet::PropagateDocument() {
  for (auto& child : children_) {
    child->SetOwner(this);
    child->SetDocument(Document());
    child->PropagateDocument();
  }
}

void TTestFigureSet::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  writer.WriteExtended(frame_.yd.x);
  writer.WriteExtended(frame_.yd.y);
  writer.WriteBoolean(group_);
  // Writes base data, origin, group flag, then children; ReadData reads them in the same order.
  std::vector<const TRvPersistent*> objects;
  for (const auto& child : children_) objects.push_back(child.get());
  WriteObjectList(writer, objects);
}

void TTestFigureSet::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  frame_.yd.x = reader.ReadExtended();
  frame_.yd.y = reader.ReadExtended();
  group_ = reader.ReadBoolean();
  children_.clear();
  for (auto& obj : ReadObjectList(reader, this)) {
    children_.emplace_back(static_cast<TDocItem*>(obj.release()));
  }
  UpdateBounds();
}

// Children are cloned one by one, and AddFigure puts each at position 0, which reverses them; the
// final reverse restores the source order.
void TTestFigureSet::AssignTo(TPersistent& dest) const {
  TDocItem::AssignTo(dest);
  auto* set = dynamic_cast<TTestFigureSet*>(&dest);
  if (!set) return;
  set->frame_ = frame_;
  set->group_ = group_;
  set->sheet_ = sheet_;
  set->children_.clear();
  for (const auto& child : children_) set->AddFigure(child->Clone());
  std::reverse(set->children_.begin(), set->children_.end());
}

int TTestFigureSet::PositionOf(const TDocItem* figure) const {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == figure) return static_cast<int>(i);
  }
  return -1;
}

void TTestFigureSet::AddFigure(std::unique_ptr<TDocItem> figure) {
  figure->SetOwner(this);
  // A new figure goes to position 0, so it is painted last and lies on top.
  children_.insert(children_.begin(), std::move(figure));
}

std::unique_ptr<TDocItem> TTestFigureSet::RemoveFigure(TDocItem* figure) {
  int at = PositionOf(figure);
  // A figure that is not a child gives nullptr and leaves the list as it was.
  if (at < 0) return nullptr;
  std::unique_ptr<TDocItem> removed = std::move(children_[at]);
  children_.erase(children_.begin() + at);
  removed->SetOwner(nullptr);
  return removed;
}

// to counts positions in the list after the removal, so [a, b, c] with from 0 and to 2 gives [b,
// c, a]. at() throws std::out_of_range for a bad from.
void TTestFigureSet::MoveFigure(int from, int to) {
  std::unique_ptr<TDocItem> moved = std::move(children_.at(from));
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + to, std::move(moved));
}

// Tolerance is not used. Edges count as inside, and the first match in position order, the
// topmost, wins.
TDocItem* TTestFigureSet::FigureAtPoint(ModelPoint p, Extended, const ClassInfo* cls) {
  for (auto& child : children_) {
    if (cls && !child->InheritsFrom(*cls)) continue;
    LogicalRect b = child->Bounds();
    if (p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom) return child.get();
  }
  return nullptr;
}

void TTestFigureSet::MembersOfClass(const ClassInfo& cls, std::vector<TDocItem*>& list) const {
  for (const auto& child : children_) {
    if (child->InheritsFrom(cls)) list.push_back(child.get());
  }
}

// Next = smallest Index above, else smallest below; negative Indexes ignored.
TDocItem* TTestFigureSet::NextFigure(int32_t index) const {
  // With Indexes 1, 3 and 5, index 3 gives 5, while index 5 has none above and wraps to 1.
  TDocItem *above = nullptr, *below = nullptr;
  for (const auto& c : children_) {
    int32_t i = c->Index();
    if (i < 0 || i == index) continue;
    if (i > index && (!above || i < above->Index())) above = c.get();
    if (i < index && (!below || i < below->Index())) below = c.get();
  }
  return above ? above : below;
}

// Mirrors NextFigure: it takes the largest Index below, else the largest above, so with 1, 3 and
// 5, index 1 wraps to 5.
TDocItem* TTestFigureSet::PreviousFigure(int32_t index) const {
  TDocItem *below = nullptr, *above = nullptr;
  for (const auto& c : children_) {
    int32_t i = c->Index();
    if (i < 0 || i == index) continue;
    if (i < index && (!below || i > below->Index())) below = c.get();
    if (i > index && (!above || i > above->Index())) above = c.get();
  }
  return below ? below : above;
}

void TTestFigureSet::CollectLocatingPoints(std::vector<PickedPoint>& list, int) {
  for (const ModelPoint& p : locating_) list.emplace_back(p);
}

// Both lookups ignore their argument and return the one configured system, which is null by
// default.
const CoordSystemInterface* TTestFigureSet::FindCoordSystemAt(ModelPoint) const {
  return coordSystem_;
}

const CoordSystemInterface* TTestFigureSet::FindCoordSystem(const std::string&) const {
  return coordSystem_;
}

std::optional<PickedPoint> TTestFigureSet::RefineByOffset(const PickedPoint& clicked, int kind) {
  // The kind is recorded before the cancel check, so cancelled requests are counted too.
  offsetKinds_.push_back(kind);
  if (cancelOffset_) return std::nullopt;
  return PickedPoint({clicked.point.x + offset_.x, clicked.point.y + offset_.y});
}

// The size is not used; the group flag makes CalcBounds leave out the sheet.
std::unique_ptr<TDocItem> TTestFigureSet::NewGroup(ModelPoint) const {
  auto group = std::make_unique<TTestFigureSet>();
  group->group_ = true;
  return group;
}

// The figure is shifted back by the origin so it shows where it was: with origin (100, 50), a
// figure at (300, 300) is stored at (200, 250).
void TTestFigureSet::AdoptKeepingPlace(std::unique_ptr<TDocItem> figure, TDocView* view) {
  figure->MoveBy(view, -frame_.yd.x, -frame_.yd.y);
  AddFigure(std::move(figure));
}

// The inverse of AdoptKeepingPlace: the released child gets the origin added back, so its absolute
// place stays the same.
std::unique_ptr<TDocItem> TTestFigureSet::ReleaseKeepingPlace(TDocItem* figure, TDocView* view) {
  std::unique_ptr<TDocItem> child = RemoveFigure(figure);
  if (child) child->MoveBy(view, frame_.yd.x, frame_.yd.y);
  return child;
}

void TTestFigureSet::UpdateSet() { UpdateBounds(); }

const ClassInfo& TTestFiguresDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTestFiguresDoc, TCustomFiguresDoc>("TTestFiguresDoc");
  return info;
}

TTestFiguresDoc::TTestFiguresDoc(TRvPersistent* owner) : TCustomFiguresDoc(owner) {
  EnsureFigureSet();
}

std::unique_ptr<TDocItem> TTestFiguresDoc::CreateFigureSet() {
  return std::make_unique<TTestFigureSet>();
}

void RegisterTestClasses() {
  RegisterClass<TTestFigure>();
  RegisterClass<TTestFigureSet>();
  RegisterClass<TTestFiguresDoc>();
}

}  // namespace vornak::test
