// The parameter table definition classes.
#include "library/param_table_defs.h"

#include "library/library_texts.h"
#include "persist/text/text_codec.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

namespace t = library_texts;

// Copies value's contents into held through AssignTo, so the owned list is overwritten but never
// replaced and the caller keeps value. A null value leaves held as it is, and passing held itself
// is skipped. The SetCsFields, SetTkDefs and SetTkCsList setters all go through here.
template <class T>
void CopyInto(T* value, T& held) {
  if (value && value != &held) value->AssignTo(held);
}

// The first item of list whose caption is name, as T.
template <class T>
T* FindByCaption(const TDataList& list, std::string_view name) {
  // A negative index means no item has that caption, and the result is then null.
  const int at = list.IndexOfCaption(name);
  return at >= 0 ? list.ItemAs<T>(at) : nullptr;
}

}  // namespace

// ---- Field definitions

const ClassInfo& TCustomGjTkFieldDef::StaticClassInfo() {
  // No properties are published at this level. The static local is built once, on the first call.
  static const ClassInfo info = ClassInfo::Of<TCustomGjTkFieldDef, TRvPersistent>("TCustomGjTkFieldDef");
  return info;
}

// A destination that is not a field definition falls back to the base copy. All three values are
// copied whatever the subclass, so a name definition assigned to a view definition also carries
// Visible.
void TCustomGjTkFieldDef::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TCustomGjTkFieldDef*>(&dest);
  if (!target) return TRvPersistent::AssignTo(dest);
  target->CsName_ = CsName_;
  target->CsCName_ = CsCName_;
  target->Visible_ = Visible_;
}

// The base data comes first, then the three values. ReadData reads them in the same order, so a
// change here needs the same change there.
void TCustomGjTkFieldDef::WriteData(ValueWriter& writer) const {
  TRvPersistent::WriteData(writer);
  writer.WriteString(CsName_);
  writer.WriteString(CsCName_);
  writer.WriteBoolean(Visible_);
}

// Mirrors WriteData field for field, so a stream written by WriteData reads back unchanged.
void TCustomGjTkFieldDef::ReadData(ValueReader& reader) {
  TRvPersistent::ReadData(reader);
  CsName_ = reader.ReadString();
  CsCName_ = reader.ReadString();
  Visible_ = reader.ReadBoolean();
}

const ClassInfo& TGjTkFieldNameDef::StaticClassInfo() {
  using D = TCustomGjTkFieldDef;
  // The name form publishes CsName and CsCName only. Visible is still copied and streamed.
  static const ClassInfo info = ClassInfo::Of<TGjTkFieldNameDef, D>(
      "TGjTkFieldNameDef",
      {Property::String("CsName", &D::CsName, &D::SetCsName), Property::String("CsCName", &D::CsCName, &D::SetCsCName)});
  return info;
}

const ClassInfo& TGjTkFieldViewDef::StaticClassInfo() {
  using D = TCustomGjTkFieldDef;
  // The view form publishes CsName and Visible only. CsCName is still copied and streamed.
  static const ClassInfo info = ClassInfo::Of<TGjTkFieldViewDef, D>(
      "TGjTkFieldViewDef",
      {Property::String("CsName", &D::CsName, &D::SetCsName), Property::Boolean("Visible", &D::Visible, &D::SetVisible)});
  return info;
}

// ---- Field lists

const ClassInfo& TGjTkFieldNameList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjTkFieldNameList, TDataList>("TGjTkFieldNameList");
  return info;
}

// Setting the item class makes items this list creates by class TGjTkFieldNameDef.
TGjTkFieldNameList::TGjTkFieldNameList(TRvPersistent* owner) : TDataList(owner) {
  SetTitle(std::string(t::kFieldNameListCaption));
  SetItemClass(TGjTkFieldNameDef::StaticClassInfo());
}

// The reference is taken before the move because def is empty afterwards. It stays valid while the
// list holds the item. Duplicate names are not checked, so Find-style lookups return the first
// one.
TGjTkFieldNameDef& TGjTkFieldNameList::AddField(const std::string& name, const std::string& caption) {
  auto def = std::make_unique<TGjTkFieldNameDef>();
  def->SetCsName(name);
  def->SetCsCName(caption);
  TGjTkFieldNameDef& added = *def;
  TDataList::Add(std::move(def));
  return added;
}

const ClassInfo& TGjTkFieldViewList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjTkFieldViewList, TDataList>("TGjTkFieldViewList");
  return info;
}

TGjTkFieldViewList::TGjTkFieldViewList(TRvPersistent* owner) : TDataList(owner) {
  SetTitle(std::string(t::kFieldViewListCaption));
  SetItemClass(TGjTkFieldViewDef::StaticClassInfo());
}

// Same pattern as AddField: the list takes ownership, and a repeated name adds a second item.
TGjTkFieldViewDef& TGjTkFieldViewList::AddView(const std::string& name, bool visible) {
  auto def = std::make_unique<TGjTkFieldViewDef>();
  def->SetCsName(name);
  def->SetVisible(visible);
  TGjTkFieldViewDef& added = *def;
  TDataList::Add(std::move(def));
  return added;
}

// ---- Schemes

const ClassInfo& TGjTkCsDef::StaticClassInfo() {
  using D = TGjTkCsDef;
  // CsFields is published as an object property: the getter hands out the owned list, and the
  // setter copies into it.
  static const ClassInfo info = ClassInfo::Of<D, TRvPersistent>(
      "TGjTkCsDef", {Property::String("DefName", &D::DefName, &D::SetDefName),
                     Property::Object<D>("CsFields", [](const D& d) { return &d.CsFields(); }, &D::SetCsFields)});
  return info;
}

// The field list is owned by value and gets this scheme as its owner.
TGjTkCsDef::TGjTkCsDef(TRvPersistent* owner) : TRvPersistent(owner), CsFields_(this) {}

void TGjTkCsDef::SetCsFields(TGjTkFieldViewList* value) { CopyInto(value, CsFields_); }

// The field list is copied item by item into the target's own list through the list's AssignTo.
void TGjTkCsDef::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TGjTkCsDef*>(&dest);
  if (!target) return TRvPersistent::AssignTo(dest);
  target->DefName_ = DefName_;
  CsFields_.AssignTo(target->CsFields_);
}

// The field list is streamed inline right after DefName, and ReadData reads it back in that order.
void TGjTkCsDef::WriteData(ValueWriter& writer) const {
  TRvPersistent::WriteData(writer);
  writer.WriteString(DefName_);
  CsFields_.WriteData(writer);
}

void TGjTkCsDef::ReadData(ValueReader& reader) {
  TRvPersistent::ReadData(reader);
  DefName_ = reader.ReadString();
  CsFields_.ReadData(reader);
}

const ClassInfo& TGjTkCsDefList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjTkCsDefList, TDataList>("TGjTkCsDefList");
  return info;
}

TGjTkCsDefList::TGjTkCsDefList(TRvPersistent* owner) : TDataList(owner) {
  // This is the same title that TGjTkGridFieldDefList uses.
  SetTitle(std::string(t::kSchemeListCaption));
  SetItemClass(TGjTkCsDef::StaticClassInfo());
}

// The match is against GetCaption, which for a scheme is DefName.
TGjTkCsDef* TGjTkCsDefList::Find(std::string_view name) const { return FindByCaption<TGjTkCsDef>(*this, name); }

// ---- Grid definitions

const ClassInfo& TGjTkGridFieldDef::StaticClassInfo() {
  using D = TGjTkGridFieldDef;
  static const ClassInfo info = ClassInfo::Of<D, TRvPersistent>(
      "TGjTkGridFieldDef",
      {Property::String("TkName", &D::TkName, &D::SetTkName),
       Property::String("DefaultDef", &D::DefaultDef, &D::SetDefaultDef),
       Property::Object<D>("TkDefs", [](const D& d) { return &d.TkDefs(); }, &D::SetTkDefs),
       Property::Object<D>("CsFields", [](const D& d) { return &d.CsFields(); }, &D::SetCsFields)});
  return info;
}

// Both lists are owned by value, with this definition as their owner.
TGjTkGridFieldDef::TGjTkGridFieldDef(TRvPersistent* owner) : TRvPersistent(owner), TkDefs_(this), CsFields_(this) {}

void TGjTkGridFieldDef::SetTkDefs(TGjTkCsDefList* value) { CopyInto(value, TkDefs_); }

void TGjTkGridFieldDef::SetCsFields(TGjTkFieldNameList* value) { CopyInto(value, CsFields_); }

void TGjTkGridFieldDef::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TGjTkGridFieldDef*>(&dest);
  if (!target) return TRvPersistent::AssignTo(dest);
  target->TkName_ = TkName_;
  target->DefaultDef_ = DefaultDef_;
  TkDefs_.AssignTo(target->TkDefs_);
  CsFields_.AssignTo(target->CsFields_);
}

// The order is TkName, DefaultDef, the schemes, then the parameter captions, and ReadData must
// keep it.
void TGjTkGridFieldDef::WriteData(ValueWriter& writer) const {
  TRvPersistent::WriteData(writer);
  writer.WriteString(TkName_);
  writer.WriteString(DefaultDef_);
  TkDefs_.WriteData(writer);
  CsFields_.WriteData(writer);
}

void TGjTkGridFieldDef::ReadData(ValueReader& reader) {
  TRvPersistent::ReadData(reader);
  TkName_ = reader.ReadString();
  DefaultDef_ = reader.ReadString();
  TkDefs_.ReadData(reader);
  CsFields_.ReadData(reader);
}

const ClassInfo& TGjTkGridFieldDefList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjTkGridFieldDefList, TDataList>("TGjTkGridFieldDefList");
  return info;
}

TGjTkGridFieldDefList::TGjTkGridFieldDefList(TRvPersistent* owner) : TDataList(owner) {
  SetTitle(std::string(t::kSchemeListCaption));
  SetItemClass(TGjTkGridFieldDef::StaticClassInfo());
}

// The match is against GetCaption, which for a grid definition is TkName, the template number.
TGjTkGridFieldDef* TGjTkGridFieldDefList::Find(std::string_view templateKey) const {
  return FindByCaption<TGjTkGridFieldDef>(*this, templateKey);
}

// ---- The file

const ClassInfo& TTkCsFile::StaticClassInfo() {
  using F = TTkCsFile;
  static const ClassInfo info = ClassInfo::Of<F, TRvPersistent>(
      "TTkCsFile", {Property::Object<F>("TkCsList", [](const F& f) { return &f.TkCsList(); }, &F::SetTkCsList)});
  return info;
}

// The root owns its definition list by value, and SetTkCsList copies into it.
TTkCsFile::TTkCsFile(TRvPersistent* owner) : TRvPersistent(owner), TkCsList_(this) {}

void TTkCsFile::SetTkCsList(TGjTkGridFieldDefList* value) { CopyInto(value, TkCsList_); }

}  // namespace vornak
