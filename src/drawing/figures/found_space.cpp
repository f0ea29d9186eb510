// Drawing sheets: routing members by class, look-ups of coordinate
// systems, hit testing, snap targets, painting and the snapshot.
#include "drawing/figures/found_space.h"

#include <cmath>

#include "drawing/figures/figure_list_queries.h"
#include "drawing/figures/figure_texts.h"
#include "drawing/figures/offset_definitions.h"
#include "drawing/figures/snapshot_values.h"
#include "persist/stream/value_stream.h"

namespace vornak {

const ClassInfo& TCustomFoundSpace::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomFoundSpace, TCustomFigureSet>("TCustomFoundSpace");
  return info;
}

TCustomFoundSpace::TCustomFoundSpace(TRvPersistent* owner)
    : TCustomFigureSet(owner),
      systems_(std::make_unique<TTxCollectZbx>(this)),
      auxAxes_(std::make_unique<TTxCollectFz>(this)),
      points_(std::make_unique<TTxCollectDwd>(this)) {}

TCustomFoundSpace::~TCustomFoundSpace() = default;

void TCustomFoundSpace::SetSpaceOptions(uint8_t options) { spaceOptions_ = options; }

std::vector<std::string> TCustomFoundSpace::GetCoordSystemNames() const {
  std::vector<std::string> names;
  for (int i = 0; i < systems_->Count(); ++i) names.push_back(systems_->System(i).Caption());
  return names;
}

// ---- routing

void TCustomFoundSpace::AddFigure(std::unique_ptr<TDocItem> figure) {
  TDocItem* added = figure.get();
  if (dynamic_cast<TTxFoundFz*>(added)) {
    auxAxes_->Insert(0, std::move(figure));
  } else if (dynamic_cast<TTxFoundZbx*>(added)) {
    systems_->Insert(0, std::move(figure));
  } else if (dynamic_cast<TTxDefineDwd*>(added)) {
    points_->Insert(0, std::move(figure));
  } else {
    return TCustomFigureSet::AddFigure(std::move(figure));
  }
  added->SetDocument(Document());
  added->PropagateDocument();
  added->NotifyChanged();
  mainValid_ = auxValid_ = false;
  RefreshSnapTargets();
}

std::unique_ptr<TDocItem> TCustomFoundSpace::RemoveFigure(TDocItem* figure) {
  std::unique_ptr<TRvPersistent> removed;
  for (TRvUndoSavePersistentList* list :
       std::initializer_list<TRvUndoSavePersistentList*>{auxAxes_.get(), systems_.get(), points_.get()}) {
    if (!removed) removed = list->Remove(figure);
  }
  if (!removed) return TCustomFigureSet::RemoveFigure(figure);
  mainValid_ = auxValid_ = false;
  auto* item = static_cast<TDocItem*>(removed.release());
  item->SetDocument(nullptr);
  item->PropagateDocument();
  RefreshSnapTargets();
  return std::unique_ptr<TDocItem>(item);
}

const TTxFoundZbx* TCustomFoundSpace::FindCoordSystem(const std::string& name) const {
  if (name.empty()) return nullptr;
  int i = systems_->IndexOfCaption(name);
  return i < 0 ? nullptr : &systems_->System(i);
}

const TTxFoundZbx* TCustomFoundSpace::FindCoordSystemAt(ModelPoint p) const {
  const PickedPoint* nearest = nullptr;
  Extended best = 1e20L;
  for (const PickedPoint& crossing : MainCrossings()) {
    Extended d = std::hypot(crossing.point.x - p.x, crossing.point.y - p.y);
    if (d < best) {
      best = d;
      nearest = &crossing;
    }
  }
  if (nearest) {
    if (auto* py = dynamic_cast<const TTxFoundPy*>(nearest->Definition())) {
      if (auto* axes = dynamic_cast<const TTxDefPyzxpy*>(&py->Definition())) {
        if (const TTxFoundZbx* system = FindCoordSystem(axes->Zbx())) return system;
      }
    }
  }
  return systems_->Count() > 0 ? &systems_->System(systems_->Count() - 1) : nullptr;
}

// ---- hit testing

TCustomFigure* TCustomFoundSpace::FigureAt(ModelPoint p, const ClassInfo* cls, Extended tolerance) {
  if (ShowsAuxAxes()) {
    if (TCustomFigure* axis = FirstAt(*auxAxes_, p, cls, tolerance)) return axis;
  }
  if (ShowsLocatingPoints() && (!cls || TTxDefineDwd::StaticClassInfo().InheritsFrom(*cls))) {
    TCustomFigure* nearest = nullptr;
    Extended best = 1e21L;
    for (int i = 0; i < points_->Count(); ++i) {
      TTxDefineDwd& point = points_->Point(i);
      Extended d = std::hypot(point.Dwd().X() - p.x, point.Dwd().Y() - p.y);
      if (point.IsOnPoint(p, tolerance) && d < best) {
        best = d;
        nearest = &point;
      }
    }
    if (nearest) return nearest;
  }
  if (TCustomFigure* child = ChildAt(p, cls, tolerance)) return child;
  bool axesAsked = cls == &TTxFoundZx::StaticClassInfo();
  for (int i = 0; i < systems_->Count(); ++i) {
    TTxFoundZbx& system = systems_->System(i);
    if (axesAsked) {
      if (TTxFoundZx* axis = system.AxisAt(p, tolerance)) return axis;
    } else if ((!cls || system.InheritsFrom(*cls)) && system.IsOnPoint(p, tolerance)) {
      return &system;
    }
  }
  return SelfAt(p, cls, tolerance);
}

void TCustomFoundSpace::MembersOfClass(const ClassInfo& cls, std::vector<TDocItem*>& list) const {
  AddOfClass(*auxAxes_, cls, list);
  AddOfClass(*points_, cls, list);
  TCustomFigureSet::MembersOfClass(cls, list);
  AddOfClass(*systems_, cls, list);
}

// ---- crossings and snap targets

PickedPoint TCustomFoundSpace::CrossingPick(ModelPoint p, const TTxFoundZbx& system,
                                            const std::string& horizontal, const std::string& vertical) const {
  TTxFoundPy py;
  auto& axes = static_cast<TTxDefPyzxpy&>(py.Definition());
  axes.SetZbx(system.Caption());
  axes.SetHz(horizontal);
  axes.SetVz(vertical);
  return PickedPoint(p, py);
}

PickedPoint TCustomFoundSpace::DerivedPick(ModelPoint p) const {
  const TTxFoundZbx* system = FindCoordSystemAt(p);
  std::optional<AxisOffsets> axes = system ? system->NearestAxes(p) : std::nullopt;
  if (!axes) return PickedPoint(p);
  TTxFoundPy py;
  auto& definition = static_cast<TTxDefPyzxpy&>(py.Definition());
  definition.SetZbx(system->Caption());
  definition.SetHz(axes->horizontalAxis);
  definition.SetHzpy(axes->horizontalOffset);
  definition.SetVz(axes->verticalAxis);
  definition.SetVzpy(axes->verticalOffset);
  return PickedPoint(p, py);
}

void TCustomFoundSpace::ComputeMainCrossings() const {
  mainCrossings_.clear();
  for (int s = 0; s < systems_->Count(); ++s) {
    const TTxFoundZbx& system = systems_->System(s);
    if (!system.Showed()) continue;
    for (int i = 0; i < system.FirstAxes().Count(); ++i) {
      const TTxFoundZx& h = system.FirstAxes().Axis(i);
      for (int j = 0; j < system.SecondAxes().Count(); ++j) {
        const TTxFoundZx& v = system.SecondAxes().Axis(j);
        if (!h.Carrier() || !v.Carrier()) continue;
        for (ModelPoint p : h.Carrier()->Intersect(*v.Carrier())) {
          if (mainCrossings_.size() >= kMaxCrossings) break;
          mainCrossings_.push_back(CrossingPick(p, system, h.Caption(), v.Caption()));
        }
      }
    }
  }
  mainValid_ = true;
}

void TCustomFoundSpace::ComputeAuxCrossings() const {
  auxCrossings_.clear();
  auxValid_ = true;
  if (!ShowsAuxAxes()) return;
  std::vector<const TTxFoundBx*> mains, auxes;
  for (int s = 0; s < systems_->Count(); ++s) {
    const TTxFoundZbx& system = systems_->System(s);
    if (!system.Showed()) continue;
    for (const TTxCollectZz* list : {&system.FirstAxes(), &system.SecondAxes()}) {
      for (int i = 0; i < list->Count(); ++i) {
        if (list->Axis(i).Carrier()) mains.push_back(list->Axis(i).Carrier());
      }
    }
  }
  for (int i = 0; i < auxAxes_->Count(); ++i) {
    if (auxAxes_->Axis(i).Carrier()) auxes.push_back(auxAxes_->Axis(i).Carrier());
  }
  auto add = [&](const TTxFoundBx& a, const TTxFoundBx& b) {
    for (ModelPoint p : a.Intersect(b)) {
      if (auxCrossings_.size() < kMaxCrossings) auxCrossings_.push_back(DerivedPick(p));
    }
  };
  for (const TTxFoundBx* aux : auxes) {
    for (const TTxFoundBx* main : mains) add(*main, *aux);
  }
  for (size_t i = 0; i < auxes.size(); ++i) {
    for (size_t j = i + 1; j < auxes.size(); ++j) add(*auxes[i], *auxes[j]);
  }
}

const std::vector<PickedPoint>& TCustomFoundSpace::MainCrossings() const {
  if (!mainValid_) ComputeMainCrossings();
  return mainCrossings_;
}

const std::vector<PickedPoint>& TCustomFoundSpace::AuxCrossings() const {
  MainCrossings();
  if (!auxValid_) ComputeAuxCrossings();
  return auxCrossings_;
}

void TCustomFoundSpace::CollectLocatingPoints(std::vector<PickedPoint>& list, int mode) {
  if (mode == 1) return TCustomFigureSet::CollectLocatingPoints(list, mode);
  if (mode != 2 && mode != 3) return;
  const std::vector<PickedPoint>& main = MainCrossings();
  list.insert(list.end(), main.begin(), main.end());
  if (mode == 3) {
    const std::vector<PickedPoint>& aux = AuxCrossings();
    list.insert(list.end(), aux.begin(), aux.end());
  }
  if (ShowsLocatingPoints()) {
    for (int i = 0; i < points_->Count(); ++i) list.push_back(points_->Point(i).Dwd().ToPicked());
  }
  for (int i = 0; i < systems_->Count(); ++i) {
    if (systems_->System(i).IsArcSystem()) list.push_back(systems_->System(i).Yd().ToPicked());
  }
}

// ---- update and links

void TCustomFoundSpace::LinkChildren() {
  TCustomFigureSet::LinkChildren();
  for (TRvUndoSavePersistentList* list :
       std::initializer_list<TRvUndoSavePersistentList*>{systems_.get(), auxAxes_.get(), points_.get()}) {
    list->SetOwner(this);
    for (int i = 0; i < list->Count(); ++i) {
      auto* member = static_cast<TDocItem*>(list->Items(i));
      member->SetOwner(list);
      member->SetDocument(Document());
      member->PropagateDocument();
    }
  }
}

void TCustomFoundSpace::PropagateDocument() {
  TCustomFigureSet::PropagateDocument();
  LinkChildren();
}

// Systems first: the auxiliary axes, locating points and figures follow
// their axes.  The crossings are computed again when next asked for.
void TCustomFoundSpace::UpdateMembers() {
  mainValid_ = auxValid_ = false;
  systems_->NotifyChanged();
  auxAxes_->NotifyChanged();
  points_->NotifyChanged();
  TCustomFigureSet::UpdateMembers();
  mainValid_ = auxValid_ = false;
}

// ---- painting

void TCustomFoundSpace::Draw(PaintRecord& record) {
  TCustomFigureSet::Draw(record);
  CanvasStateSaver saver(record.canvas);
  record.canvas.IntersectClipRect(WidenedOnDevice(Bounds().Normalized(), record.canvas.State().mapping, {0, 4, 4, 0}));
  for (int i = systems_->Count() - 1; i >= 0; --i) PaintMember(record, systems_->System(i));
  if (ShowsAuxAxes()) {
    for (int i = auxAxes_->Count() - 1; i >= 0; --i) PaintMember(record, auxAxes_->Axis(i));
  }
  if (ShowsLocatingPoints()) {
    for (int i = points_->Count() - 1; i >= 0; --i) PaintMember(record, points_->Point(i));
  }
}

// ---- snapshot

void TCustomFoundSpace::WriteData(ValueWriter& writer) const {
  TCustomFigureSet::WriteData(writer);
  WriteSnapshotByte(writer, spaceOptions_);
  systems_->WriteData(writer);
  auxAxes_->WriteData(writer);
  points_->WriteData(writer);
}

void TCustomFoundSpace::ReadData(ValueReader& reader) {
  TCustomFigureSet::ReadData(reader);
  spaceOptions_ = reader.ReadByte();
  systems_->ReadData(reader);
  auxAxes_->ReadData(reader);
  points_->ReadData(reader);
  mainValid_ = auxValid_ = false;
  LinkChildren();
}

void TCustomFoundSpace::AssignTo(TPersistent& dest) const {
  TCustomFigureSet::AssignTo(dest);
  auto* sheet = dynamic_cast<TCustomFoundSpace*>(&dest);
  if (!sheet) return;
  LockScope lock(*sheet);
  sheet->spaceOptions_ = spaceOptions_;
  sheet->systems_->Assign(*systems_);
  sheet->auxAxes_->Assign(*auxAxes_);
  sheet->points_->Assign(*points_);
  sheet->mainValid_ = sheet->auxValid_ = false;
  sheet->LinkChildren();
}

// ---- TTxFoundSpace

void TCustomFoundSpace::SetSheetDefaults() {
  SetCaption(figure_texts::kSheetCaption);
  SetTXWidth(56000);
  SetTXHeight(38600);
  SetScale(0.005L);
  SetUnitKind(1);
  SetAbsGap(1000);
  SetTransparent(false);
  LockScope quiet(Yd());
  Yd().Py().SetActive(false);
}

const ClassInfo& TTxFoundSpace::StaticClassInfo() {
  static const ClassInfo info = [] {
    std::vector<PropertyInfo> properties = {
        Property::Object("Zbxs", &TTxFoundSpace::Zbxs),
        Property::Object("FuZx", &TTxFoundSpace::FuZx),
        Property::Object("Dwd", &TTxFoundSpace::Dwd),
    };
    for (PropertyInfo& p : SetProperties()) properties.push_back(std::move(p));
    return ClassInfo::Of<TTxFoundSpace, TCustomFoundSpace>("TTxFoundSpace", std::move(properties));
  }();
  return info;
}

TTxFoundSpace::TTxFoundSpace(TRvPersistent* owner) : TCustomFoundSpace(owner) {
  LockScope fresh(*this);
  SetSheetDefaults();
}

}  // namespace vornak
