// Summary items: data, copies, snapshots and the merging adds.
#include "reports/summary/gs_data_item.h"

#include <initializer_list>
#include <utility>

#include "calc/calc_classes.h"
#include "persist/object/class_registry.h"
#include "persist/stream/value_stream.h"

namespace vornak {

namespace {

using G = TCustomGsDataItemTj;
using P = TCustomGsDataItemPrj;

// The properties every item publishes first.
std::vector<PropertyInfo> ItemProperties() {
  std::vector<PropertyInfo> props;
  props.push_back(Property::String("Dh", &G::Dh, &G::SetDh));
  props.push_back(Property::Float("ZLJ", &G::ZLJ, &G::SetZLJ));
  props.push_back(Property::Float("ZLSh", &G::ZLSh, &G::SetZLSh));
  props.push_back(Property::Object<G>("List", [](const G& g) { return &g.List(); }, &G::SetList));
  return props;
}

template <class T>
void CopyInto(const T* value, T& held) {
  if (value && value != &held) value->AssignTo(held);
}

}  // namespace

// ---- TGsLevelList

const ClassInfo& TGsLevelList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGsLevelList, TCustomLevelList>("TGsLevelList");
  return info;
}

TGsLevelList::TGsLevelList(TRvPersistent* owner) : TCustomLevelList(owner) {}

TCustomGsDataItemTj* TGsLevelList::Item(int i) const { return ItemAs<TCustomGsDataItemTj>(i); }

bool TGsLevelList::AcceptsItemClass(const ClassInfo& cls) const {
  return cls.InheritsFrom(TCustomGsDataItemTj::StaticClassInfo());
}

// ---- TCustomGsDataItemTj

const ClassInfo& TCustomGsDataItemTj::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<G, TCustomLevelItem>("TCustomGsDataItemTj");
  return info;
}

TCustomGsDataItemTj::TCustomGsDataItemTj(TRvPersistent* owner)
    : TCustomLevelItem(owner),
      List_(std::make_unique<TGsLevelList>(this)),
      Gjylb_(std::make_unique<TGjylbList>(this)),
      Gjtjb_(std::make_unique<TGjtjbList>(this)),
      Djtjb_(std::make_unique<TDjtjbList>(this)),
      GjTdeb_(std::make_unique<TGjTdebList>(this)),
      Gj2Db_(std::make_unique<TGj2DbList>(this)),
      Gj3Db_(std::make_unique<TGj2DbList>(this)) {}

TCustomGsDataItemTj::~TCustomGsDataItemTj() = default;

void TCustomGsDataItemTj::SetList(TGsLevelList* value) { CopyInto(value, *List_); }
void TCustomGsDataItemTj::SetGjylb(TGjylbList* value) { CopyInto(value, *Gjylb_); }
void TCustomGsDataItemTj::SetGjtjb(TGjtjbList* value) { CopyInto(value, *Gjtjb_); }
void TCustomGsDataItemTj::SetDjtjb(TDjtjbList* value) { CopyInto(value, *Djtjb_); }
void TCustomGsDataItemTj::SetGjTdeb(TGjTdebList* value) { CopyInto(value, *GjTdeb_); }

void TCustomGsDataItemTj::SetGj2Db(TGj2DbList* value) {
  if (!value || value == Gj2Db_.get()) return;
  value->AssignTo(*Gj2Db_);
  Gj2Db_->Finish();
}

void TCustomGsDataItemTj::SetGj3Db(TGj2DbList* value) {
  if (!value || value == Gj3Db_.get()) return;
  value->AssignTo(*Gj3Db_);
  Gj3Db_->Finish();
}

TCustomGsDataItemTj* TCustomGsDataItemTj::AddChild(std::unique_ptr<TCustomGsDataItemTj> item) {
  TCustomGsDataItemTj* added = item.get();
  List_->Add(std::move(item));
  return added;
}

void TCustomGsDataItemTj::ClearLists() {
  ClearGjylb();
  ClearGjtjb();
  ClearDjtjb();
  ClearGjTdeb();
  ClearGj2Db();
  ClearGj3Db();
}

void TCustomGsDataItemTj::SwapResults(TCustomGsDataItemTj& from) {
  std::swap(ZLJ_, from.ZLJ_);
  std::swap(ZLSh_, from.ZLSh_);
  std::swap(Gjylb_, from.Gjylb_);
  std::swap(Gjtjb_, from.Gjtjb_);
  std::swap(Djtjb_, from.Djtjb_);
  std::swap(GjTdeb_, from.GjTdeb_);
  std::swap(Gj2Db_, from.Gj2Db_);
  std::swap(Gj3Db_, from.Gj3Db_);
  for (TCustomGsDataItemTj* item : {this, &from}) {
    for (TRvPersistent* list : std::initializer_list<TRvPersistent*>{item->Gjylb_.get(), item->Gjtjb_.get(),
                                                                     item->Djtjb_.get(), item->GjTdeb_.get(),
                                                                     item->Gj2Db_.get(), item->Gj3Db_.get()})
      list->SetOwner(item);
  }
}

void TCustomGsDataItemTj::AddGjylb(const TGjylbList& rows) {
  for (int i = 0; i < rows.Count(); ++i) {
    const TGjylbEntry* row = rows.Row(i);
    if (!row) continue;
    auto copy = std::make_unique<TGjylbEntry>(Gjylb_.get());
    row->AssignTo(*copy);
    Gjylb_->Add(std::move(copy));
  }
}

void TCustomGsDataItemTj::AddGjtjb(const TGjtjbList& entries) {
  for (int i = 0; i < entries.Count(); ++i) {
    if (const TGjtjbEntry* e = entries.Entry(i))
      Gjtjb_->Add(e->Lx(), e->Yt(), e->Gh(), e->Zj() * 0.1L, e->Cd(), e->GjBz(), e->ZL(), e->ShXs(), e->ShZL());
  }
}

void TCustomGsDataItemTj::AddDjtjb(const TDjtjbList& entries) {
  for (int i = 0; i < entries.Count(); ++i) {
    if (const TDjtjbEntry* e = entries.Entry(i))
      Djtjb_->Add(e->Gh(), e->Djfs(), e->Zj() * 0.1L, e->Djlx(), e->Djcd(), e->DjMc(), e->Gs(), e->ZL());
  }
}

void TCustomGsDataItemTj::AddGjTdeb(const TGjTdebList& entries) {
  for (int i = 0; i < entries.Count(); ++i) {
    if (const TGjTdeEntry* e = entries.Entry(i)) GjTdeb_->Add(e->Dedh(), e->DeMc(), e->ZL(), e->Dedw());
  }
}

void TCustomGsDataItemTj::GetPropertyText(const std::string& name, std::string& text) const {
  text = name == "FileName" ? std::string() : name;
}

void TCustomGsDataItemTj::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<G*>(&dest);
  if (!target) return TCustomLevelItem::AssignTo(dest);
  if (target == this) return;
  target->Dh_ = Dh_;
  target->ZLJ_ = ZLJ_;
  target->ZLSh_ = ZLSh_;
  List_->AssignTo(*target->List_);
  Gjylb_->AssignTo(*target->Gjylb_);
  Gjtjb_->AssignTo(*target->Gjtjb_);
  Djtjb_->AssignTo(*target->Djtjb_);
  GjTdeb_->AssignTo(*target->GjTdeb_);
  // The tables are finished already: copied, not finished again.
  Gj2Db_->AssignTo(*target->Gj2Db_);
  Gj3Db_->AssignTo(*target->Gj3Db_);
}

void TCustomGsDataItemTj::WriteData(ValueWriter& writer) const {
  TCustomLevelItem::WriteData(writer);
  writer.WriteString(Dh_);
  writer.WriteExtended(ZLJ_);
  writer.WriteExtended(ZLSh_);
  List_->WriteData(writer);
  Gjylb_->WriteData(writer);
  Gjtjb_->WriteData(writer);
  Djtjb_->WriteData(writer);
  GjTdeb_->WriteData(writer);
  Gj2Db_->WriteData(writer);
  Gj3Db_->WriteData(writer);
}

void TCustomGsDataItemTj::ReadData(ValueReader& reader) {
  TCustomLevelItem::ReadData(reader);
  Dh_ = reader.ReadString();
  ZLJ_ = reader.ReadExtended();
  ZLSh_ = reader.ReadExtended();
  List_->ReadData(reader);
  Gjylb_->ReadData(reader);
  Gjtjb_->ReadData(reader);
  Djtjb_->ReadData(reader);
  GjTdeb_->ReadData(reader);
  Gj2Db_->ReadData(reader);
  Gj3Db_->ReadData(reader);
}

// ---- TCustomGsDataItemPrj

const ClassInfo& TCustomGsDataItemPrj::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<P, G>("TCustomGsDataItemPrj");
  return info;
}

TCustomGsDataItemPrj::TCustomGsDataItemPrj(TRvPersistent* owner) : TCustomGsDataItemTj(owner) {}

void TCustomGsDataItemPrj::AssignTo(TPersistent& dest) const {
  TCustomGsDataItemTj::AssignTo(dest);
  if (auto* target = dynamic_cast<P*>(&dest)) target->FileName_ = FileName_;
}

void TCustomGsDataItemPrj::WriteData(ValueWriter& writer) const {
  TCustomGsDataItemTj::WriteData(writer);
  writer.WriteString(FileName_);
}

void TCustomGsDataItemPrj::ReadData(ValueReader& reader) {
  TCustomGsDataItemTj::ReadData(reader);
  FileName_ = reader.ReadString();
}

// ---- the published classes

const ClassInfo& TGsDataItemTj::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGsDataItemTj, G>("TGsDataItemTj", ItemProperties());
  return info;
}

const ClassInfo& TGsDataItemPrj::StaticClassInfo() {
  static const ClassInfo info = [] {
    std::vector<PropertyInfo> props = ItemProperties();
    props.push_back(Property::String("FileName", &P::FileName, &P::SetFileName));
    props.push_back(Property::Object<G>("Gjylb", [](const G& g) { return &g.Gjylb(); }, &G::SetGjylb));
    props.push_back(Property::Object<G>("Gjtjb", [](const G& g) { return &g.Gjtjb(); }, &G::SetGjtjb));
    props.push_back(Property::Object<G>("Djtjb", [](const G& g) { return &g.Djtjb(); }, &G::SetDjtjb));
    props.push_back(Property::Object<G>("GjTdeb", [](const G& g) { return &g.GjTdeb(); }, &G::SetGjTdeb));
    props.push_back(Property::Object<G>("Gj2Db", [](const G& g) { return &g.Gj2Db(); }, &G::SetGj2Db));
    props.push_back(Property::Object<G>("Gj3Db", [](const G& g) { return &g.Gj3Db(); }, &G::SetGj3Db));
    return ClassInfo::Of<TGsDataItemPrj, P>("TGsDataItemPrj", std::move(props));
  }();
  return info;
}

void RegisterSummaryClasses() {
  static const bool registered = [] {
    RegisterCalcClasses();
    RegisterClass<TGsLevelList>();
    RegisterClass<TGsDataItemTj>();
    RegisterClass<TGsDataItemPrj>();
    return true;
  }();
  (void)registered;
}

}  // namespace vornak
