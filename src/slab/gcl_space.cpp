// The slab sheet: its lists, routing members by kind, hit testing,
// painting, linking and the snapshot.  The slab queries are in
// gcl_space_slabs.cpp.
#include "slab/gcl_space.h"

#include <cmath>
#include <initializer_list>

#include "drawing/figures/figure_list_queries.h"
#include "drawing/figures/figure_texts.h"
#include "drawing/figures/offset_definitions.h"
#include "drawing/figures/field_changes.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

template <class List>
TCustomFigure* BarOrBreakAt(const List& list, ModelPoint p, const ClassInfo* cls, Extended tolerance) {
  for (int i = 0; i < list.Count(); ++i) {
    TCustomPjLineZj& bar = list.At(i);
    if (TPjLineDjd* b = bar.BreakAt(p, cls, tolerance)) return b;
    if ((!cls || bar.InheritsFrom(*cls)) && bar.IsOnPoint(p, tolerance)) return &bar;
  }
  return nullptr;
}

template <class List>
void AddAll(const List& list, std::vector<TDocItem*>& out) {
  for (int i = 0; i < list.Count(); ++i) out.push_back(static_cast<TDocItem*>(list.Items(i)));
}

// The element lists in painting order and their marker classes.
struct ElementKind {
  int32_t code;
  const ClassInfo& (*marker)();
};
constexpr ElementKind kElementKinds[] = {
    {figure_use::kColumn, &TWdbxZuDumy::StaticClassInfo}, {figure_use::kBeam, &TWdbxLiaDumy::StaticClassInfo},
    {figure_use::kWall, &TWdbxQiDumy::StaticClassInfo},   {figure_use::kSlab, &TWdbxBanDumy::StaticClassInfo},
    {figure_use::kHole, &TWdbxDonDumy::StaticClassInfo},
};

}  // namespace

// ---- element lists

const ClassInfo& TWdbxCollectFigure::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TWdbxCollectFigure, TTxCollectFigure>("TWdbxCollectFigure");
  return info;
}

TWdbxCollectFigure::TWdbxCollectFigure(TRvPersistent* owner, int32_t usesType)
    : TTxCollectFigure(owner), usesType_(usesType) {}

bool TWdbxCollectFigure::IsElement(const TRvPersistent* item) {
  return item && item->InheritsFrom(TCustomWdbxFigure::StaticClassInfo());
}

int TWdbxCollectFigure::Add(std::unique_ptr<TRvPersistent> item) {
  if (!IsElement(item.get())) return -1;
  Force(static_cast<TCustomWdbxFigure&>(*item));
  return TTxCollectFigure::Add(std::move(item));
}

void TWdbxCollectFigure::Insert(int index, std::unique_ptr<TRvPersistent> item) {
  if (!IsElement(item.get())) return;
  Force(static_cast<TCustomWdbxFigure&>(*item));
  TTxCollectFigure::Insert(index, std::move(item));
}

void TWdbxCollectFigure::Force(TCustomWdbxFigure& element) const {
  if (element.FigureUsesType() == usesType_) return;
  LockScope quiet(element);
  element.SetFigureUsesType(usesType_);
}

bool TWdbxCollectFigure::AcceptsItemClass(const ClassInfo& cls) const {
  return cls.InheritsFrom(TCustomWdbxFigure::StaticClassInfo());
}

void TWdbxCollectFigure::ForceUsesType() {
  for (int i = 0; i < Count(); ++i) Force(Element(i));
}

#define VORNAK_ELEMENT_LIST_INFO(Name, Code)                                                   \
  const ClassInfo& Name::StaticClassInfo() {                                                   \
    static const ClassInfo info = ClassInfo::Of<Name, TWdbxCollectFigure>(#Name);              \
    return info;                                                                               \
  }                                                                                            \
  Name::Name(TRvPersistent* owner) : TWdbxCollectFigure(owner, Code) {}
VORNAK_ELEMENT_LIST_INFO(TTxCollectzu, figure_use::kColumn)
VORNAK_ELEMENT_LIST_INFO(TTxCollectLia, figure_use::kBeam)
VORNAK_ELEMENT_LIST_INFO(TTxCollectQi, figure_use::kWall)
VORNAK_ELEMENT_LIST_INFO(TTxCollectBan, figure_use::kSlab)
VORNAK_ELEMENT_LIST_INFO(TTxCollectDon, figure_use::kHole)
#undef VORNAK_ELEMENT_LIST_INFO

#define VORNAK_BAR_LIST_INFO(Name, Item)                                                       \
  const ClassInfo& Name::StaticClassInfo() {                                                   \
    static const ClassInfo info = ClassInfo::Of<Name, TRvSamePersistentList>(#Name);           \
    return info;                                                                               \
  }                                                                                            \
  Name::Name(TRvPersistent* owner) : CheckedList(owner) { SetItemClass(Item::StaticClassInfo()); }
VORNAK_BAR_LIST_INFO(TTxCollectPjLineFj, TPjLineFj)
VORNAK_BAR_LIST_INFO(TTxCollectPjLineDj, TPjLineDj)
VORNAK_BAR_LIST_INFO(TTxCollectPjLineMj, TPjLineMj)
#undef VORNAK_BAR_LIST_INFO

#define VORNAK_MARKER_INFO(Name)                                                               \
  const ClassInfo& Name::StaticClassInfo() {                                                   \
    static const ClassInfo info = ClassInfo::Of<Name, TCustomFigure>(#Name);                   \
    return info;                                                                               \
  }
VORNAK_MARKER_INFO(TWdbxZuDumy)
VORNAK_MARKER_INFO(TWdbxLiaDumy)
VORNAK_MARKER_INFO(TWdbxQiDumy)
VORNAK_MARKER_INFO(TWdbxBanDumy)
VORNAK_MARKER_INFO(TWdbxDonDumy)
#undef VORNAK_MARKER_INFO

// ---- the sheet

const ClassInfo& TCustomGclSpace::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomGclSpace, TCustomFoundSpace>("TCustomGclSpace");
  return info;
}

TCustomGclSpace::TCustomGclSpace(TRvPersistent* owner)
    : TCustomFoundSpace(owner),
      columns_(std::make_unique<TTxCollectzu>(this)),
      beams_(std::make_unique<TTxCollectLia>(this)),
      walls_(std::make_unique<TTxCollectQi>(this)),
      slabs_(std::make_unique<TTxCollectBan>(this)),
      holes_(std::make_unique<TTxCollectDon>(this)),
      negativeBars_(std::make_unique<TTxCollectPjLineFj>(this)),
      bottomBars_(std::make_unique<TTxCollectPjLineDj>(this)),
      topBars_(std::make_unique<TTxCollectPjLineMj>(this)) {
  SetSpaceOptions(SpaceOptions() & ~uint8_t{1});  // auxiliary axes start hidden
}

TCustomGclSpace::~TCustomGclSpace() = default;

TWdbxCollectFigure* TCustomGclSpace::ElementList(int32_t usesType) const {
  switch (usesType) {
    case figure_use::kColumn: return columns_.get();
    case figure_use::kBeam: return beams_.get();
    case figure_use::kWall: return walls_.get();
    case figure_use::kSlab: return slabs_.get();
    case figure_use::kHole: return holes_.get();
    default: return nullptr;
  }
}

const ClassInfo& TCustomGclSpace::MarkerOf(int32_t usesType) {
  for (const ElementKind& kind : kElementKinds) {
    if (kind.code == usesType) return kind.marker();
  }
  return TCustomWdbxFigure::StaticClassInfo();
}

// ---- view flags

void TCustomGclSpace::SetShowNegativeBars(bool on) { SetPlainField(*this, showNegative_, on); }
void TCustomGclSpace::SetShowBottomBars(bool on) { SetPlainField(*this, showBottom_, on); }
void TCustomGclSpace::SetShowTopBars(bool on) { SetPlainField(*this, showTop_, on); }

void TCustomGclSpace::SetShowAuxAxes(bool on) {
  if (on == ShowAuxAxes()) return;
  ChangeField(*this, false, [&] { SetSpaceOptions(on ? SpaceOptions() | 1 : SpaceOptions() & ~uint8_t{1}); });
}

// ---- routing

void TCustomGclSpace::AddFigure(std::unique_ptr<TDocItem> figure) {
  TDocItem* added = figure.get();
  if (auto* b = dynamic_cast<TPjLineDjd*>(added)) {
    if (b->Bar()) (void)figure.release();  // its bar's Djds owns it
    return;
  }
  TRvUndoSavePersistentList* target = nullptr;
  auto* shape = dynamic_cast<TCustomWdbxFigure*>(added);
  if (shape) target = ElementList(shape->FigureUsesType());
  if (dynamic_cast<TPjLineFj*>(added)) target = negativeBars_.get();
  if (dynamic_cast<TPjLineDj*>(added)) target = bottomBars_.get();
  if (dynamic_cast<TPjLineMj*>(added)) target = topBars_.get();
  if (!target) return TCustomFoundSpace::AddFigure(std::move(figure));
  target->Insert(0, std::move(figure));
  added->SetDocument(Document());
  added->PropagateDocument();
  added->NotifyChanged();
}

std::unique_ptr<TDocItem> TCustomGclSpace::RemoveFigure(TDocItem* figure) {
  if (auto* b = dynamic_cast<TPjLineDjd*>(figure)) {
    std::unique_ptr<TPjLineDjd> removed;
    for (int i = 0; i < bottomBars_->Count() && !removed; ++i) removed = bottomBars_->At(i).RemoveBreak(b);
    for (int i = 0; i < topBars_->Count() && !removed; ++i) removed = topBars_->At(i).RemoveBreak(b);
    if (removed) removed->SetDocument(nullptr);
    return removed;
  }
  std::unique_ptr<TRvPersistent> removed;
  ForEachList([&](TRvUndoSavePersistentList& list) {
    if (!removed) removed = list.Remove(figure);
  });
  if (!removed) return TCustomFoundSpace::RemoveFigure(figure);
  auto* item = static_cast<TDocItem*>(removed.release());
  item->SetDocument(nullptr);
  item->PropagateDocument();
  return std::unique_ptr<TDocItem>(item);
}

// ---- hit testing

TCustomFigure* TCustomGclSpace::ElementAt(const TWdbxCollectFigure& list, ModelPoint p, const ClassInfo* cls,
                                          Extended tolerance) const {
  auto asked = [&](TCustomWdbxFigure& e) { return !cls || cls == &MarkerOf(list.UsesType()) || e.InheritsFrom(*cls); };
  if (list.UsesType() == figure_use::kSlab) {
    for (int i = 0; i < list.Count(); ++i) {
      if (asked(list.Element(i)) && list.Element(i).IsOnOutline(p, tolerance)) return &list.Element(i);
    }
  }
  for (int i = 0; i < list.Count(); ++i) {
    if (asked(list.Element(i)) && list.Element(i).IsOnPoint(p, tolerance)) return &list.Element(i);
  }
  return nullptr;
}

TCustomFigure* TCustomGclSpace::FigureAt(ModelPoint p, const ClassInfo* cls, Extended tolerance) {
  if (ShowsLocatingPoints() && (!cls || TTxDefineDwd::StaticClassInfo().InheritsFrom(*cls))) {
    TCustomFigure* nearest = nullptr;
    Extended best = 1e21L;
    for (int i = 0; i < Dwd().Count(); ++i) {
      TTxDefineDwd& point = Dwd().Point(i);
      Extended d = std::hypot(point.Dwd().X() - p.x, point.Dwd().Y() - p.y);
      if (point.IsOnPoint(p, tolerance) && d < best) {
        best = d;
        nearest = &point;
      }
    }
    if (nearest) return nearest;
  }
  if (showNegative_) {
    if (TCustomFigure* bar = FirstAt(*negativeBars_, p, cls, tolerance)) return bar;
  }
  if (showBottom_) {
    if (TCustomFigure* hit = BarOrBreakAt(*bottomBars_, p, cls, tolerance)) return hit;
  }
  if (showTop_) {
    if (TCustomFigure* hit = BarOrBreakAt(*topBars_, p, cls, tolerance)) return hit;
  }
  if (TCustomFigure* child = ChildAt(p, cls, tolerance)) return child;
  if (ShowsAuxAxes()) {
    if (TCustomFigure* axis = FirstAt(FuZx(), p, cls, tolerance)) return axis;
  }
  for (const TWdbxCollectFigure* list : std::initializer_list<const TWdbxCollectFigure*>{
           columns_.get(), beams_.get(), walls_.get(), holes_.get(), slabs_.get()}) {
    if (TCustomFigure* element = ElementAt(*list, p, cls, tolerance)) return element;
  }
  bool axesAsked = cls == &TTxFoundZx::StaticClassInfo();
  for (int i = 0; i < Zbxs().Count(); ++i) {
    TTxFoundZbx& system = Zbxs().System(i);
    if (axesAsked) {
      if (TTxFoundZx* axis = system.AxisAt(p, tolerance)) return axis;
    } else if ((!cls || system.InheritsFrom(*cls)) && system.IsOnPoint(p, tolerance)) {
      return &system;
    }
  }
  return SelfAt(p, cls, tolerance);
}

void TCustomGclSpace::MembersOfClass(const ClassInfo& cls, std::vector<TDocItem*>& list) const {
  TCustomFoundSpace::MembersOfClass(cls, list);
  for (const ElementKind& kind : kElementKinds) {
    const TWdbxCollectFigure& elements = *ElementList(kind.code);
    if (&cls == &kind.marker()) {
      AddAll(elements, list);
    } else {
      AddOfClass(elements, cls, list);
    }
  }
  AddOfClass(*negativeBars_, cls, list);
  AddOfClass(*bottomBars_, cls, list);
  AddOfClass(*topBars_, cls, list);
  if (TPjLineDjd::StaticClassInfo().InheritsFrom(cls)) {
    for (int i = 0; i < bottomBars_->Count(); ++i) AddAll(bottomBars_->At(i).Djds(), list);
    for (int i = 0; i < topBars_->Count(); ++i) AddAll(topBars_->At(i).Djds(), list);
  }
}

void TCustomGclSpace::AllMembers(std::vector<TDocItem*>& list) const {
  for (int i = 0; i < FigureCount(); ++i) list.push_back(Figure(i));
  for (const ElementKind& kind : kElementKinds) AddAll(*ElementList(kind.code), list);
  if (showNegative_) AddAll(*negativeBars_, list);
  if (showBottom_) AddAll(*bottomBars_, list);
  if (showTop_) AddAll(*topBars_, list);
  if (ShowsAuxAxes()) AddAll(FuZx(), list);
  AddAll(Dwd(), list);
}

// ---- painting

void TCustomGclSpace::Draw(PaintRecord& record) {
  TCustomFigureSet::Draw(record);
  CanvasStateSaver saver(record.canvas);
  record.canvas.IntersectClipRect(WidenedOnDevice(Bounds().Normalized(), record.canvas.State().mapping, {0, 4, 4, 0}));
  for (const TWdbxCollectFigure* list : std::initializer_list<const TWdbxCollectFigure*>{
           walls_.get(), beams_.get(), columns_.get(), holes_.get(), slabs_.get()}) {
    for (int i = list->Count() - 1; i >= 0; --i) PaintMember(record, list->Element(i));
  }
  for (int i = Zbxs().Count() - 1; i >= 0; --i) PaintMember(record, Zbxs().System(i));
  if (ShowsAuxAxes()) {
    for (int i = FuZx().Count() - 1; i >= 0; --i) PaintMember(record, FuZx().Axis(i));
  }
  if (showBottom_) {
    for (int i = bottomBars_->Count() - 1; i >= 0; --i) PaintMember(record, bottomBars_->At(i));
  }
  if (showTop_) {
    for (int i = topBars_->Count() - 1; i >= 0; --i) PaintMember(record, topBars_->At(i));
  }
  if (showNegative_) {
    for (int i = negativeBars_->Count() - 1; i >= 0; --i) PaintMember(record, negativeBars_->At(i));
  }
  if (ShowsLocatingPoints()) {
    for (int i = Dwd().Count() - 1; i >= 0; --i) PaintMember(record, Dwd().Point(i));
  }
}

// ---- linking and updating

void TCustomGclSpace::LinkChildren() {
  TCustomFoundSpace::LinkChildren();
  ForEachList([this](TRvUndoSavePersistentList& list) {
    list.SetOwner(this);
    for (int i = 0; i < list.Count(); ++i) {
      auto* member = static_cast<TDocItem*>(list.Items(i));
      member->SetOwner(&list);
      member->SetDocument(Document());
      member->PropagateDocument();
    }
  });
  for (const ElementKind& kind : kElementKinds) ElementList(kind.code)->ForceUsesType();
}

void TCustomGclSpace::UpdateMembers() {
  TCustomFoundSpace::UpdateMembers();
  ForEachList([](TRvUndoSavePersistentList& list) { list.NotifyChanged(); });
}

// ---- snapshot

void TCustomGclSpace::WriteData(ValueWriter& writer) const {
  TCustomFoundSpace::WriteData(writer);
  ForEachList([&](TRvUndoSavePersistentList& list) { list.WriteData(writer); });
}

void TCustomGclSpace::ReadData(ValueReader& reader) {
  TCustomFoundSpace::ReadData(reader);
  ForEachList([&](TRvUndoSavePersistentList& list) { list.ReadData(reader); });
  LinkChildren();
}

void TCustomGclSpace::AssignTo(TPersistent& dest) const {
  TCustomFoundSpace::AssignTo(dest);
  auto* sheet = dynamic_cast<TCustomGclSpace*>(&dest);
  if (!sheet) return;
  LockScope lock(*sheet);
  sheet->columns_->Assign(*columns_);
  sheet->beams_->Assign(*beams_);
  sheet->walls_->Assign(*walls_);
  sheet->slabs_->Assign(*slabs_);
  sheet->holes_->Assign(*holes_);
  sheet->negativeBars_->Assign(*negativeBars_);
  sheet->bottomBars_->Assign(*bottomBars_);
  sheet->topBars_->Assign(*topBars_);
  sheet->LinkChildren();
}

// ---- TGclSpace

const ClassInfo& TGclSpace::StaticClassInfo() {
  static const ClassInfo info = [] {
    using T = TCustomGclSpace;
    std::vector<PropertyInfo> properties = {
        Property::Object<T>("Zbxs", &T::Zbxs),
        Property::Object<T>("FuZx", &T::FuZx),
        Property::Object<T>("Dwd", &T::Dwd),
    };
    for (PropertyInfo& p : SetProperties()) properties.push_back(std::move(p));
    properties.push_back(Property::Object<T>("ListZu", &T::ListZu));
    properties.push_back(Property::Object<T>("ListLia", &T::ListLia));
    properties.push_back(Property::Object<T>("ListQi", &T::ListQi));
    properties.push_back(Property::Object<T>("ListBan", &T::ListBan));
    properties.push_back(Property::Object<T>("ListDon", &T::ListDon));
    properties.push_back(Property::Object<T>("ListFj", &T::ListFj));
    properties.push_back(Property::Object<T>("ListDj", &T::ListDj));
    properties.push_back(Property::Object<T>("ListMj", &T::ListMj));
    return ClassInfo::Of<TGclSpace, TCustomGclSpace>("TGclSpace", std::move(properties));
  }();
  return info;
}

TGclSpace::TGclSpace(TRvPersistent* owner) : TCustomGclSpace(owner) {
  LockScope fresh(*this);
  SetSheetDefaults();
  SetGradsShow(false);
  SetStretch(false);
  PBrush().SetColor(0xFFFFFF);
  LockScope quiet(Yd());
  Yd().SetXY({0, 0});
}

}  // namespace vornak
