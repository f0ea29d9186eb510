// The cutting-list project.
#include "calc/xld_project.h"

#include "persist/object/class_registry.h"

namespace vornak {

namespace {

template <class T>
void CopyInto(const T* value, T& held) {
  if (value && value != &held) value->AssignTo(held);
}

}  // namespace

const ClassInfo& TCustomXLdProject::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomXLdProject, TGjCustomProject>("TCustomXLdProject");
  return info;
}

TCustomXLdProject::TCustomXLdProject(TRvPersistent* owner)
    : TGjCustomProject(owner), Gjylb_(this), Gjtjb_(this), Djtjb_(this), GjTdeb_(this) {}

void TCustomXLdProject::SetGjylb(TGjylbList* value) { CopyInto(value, Gjylb_); }
void TCustomXLdProject::SetGjtjb(TGjtjbList* value) { CopyInto(value, Gjtjb_); }
void TCustomXLdProject::SetDjtjb(TDjtjbList* value) { CopyInto(value, Djtjb_); }
void TCustomXLdProject::SetGjTdeb(TGjTdebList* value) { CopyInto(value, GjTdeb_); }

void TCustomXLdProject::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TCustomXLdProject*>(&dest);
  if (!target) return TGjCustomProject::AssignTo(dest);
  Gjylb_.AssignTo(target->Gjylb_);
  Gjtjb_.AssignTo(target->Gjtjb_);
  Djtjb_.AssignTo(target->Djtjb_);
  GjTdeb_.AssignTo(target->GjTdeb_);
  TGjCustomProject::AssignTo(dest);
}

void TCustomXLdProject::WriteData(ValueWriter& writer) const {
  TGjCustomProject::WriteData(writer);
  Gjylb_.WriteData(writer);
  Gjtjb_.WriteData(writer);
  Djtjb_.WriteData(writer);
  GjTdeb_.WriteData(writer);
}

void TCustomXLdProject::ReadData(ValueReader& reader) {
  TGjCustomProject::ReadData(reader);
  Gjylb_.ReadData(reader);
  Gjtjb_.ReadData(reader);
  Djtjb_.ReadData(reader);
  GjTdeb_.ReadData(reader);
}

const ClassInfo& TXLdProject::StaticClassInfo() {
  using P = TCustomXLdProject;
  static const ClassInfo info = ClassInfo::Of<TXLdProject, TCustomXLdProject>(
      "TXLdProject",
      {Property::Object<P>("SysData", [](const P& p) { return &p.SysData(); }, &P::SetSysData),
       Property::Object<P>("Gjtk", [](const P& p) { return &p.Gjtk(); }, &P::SetGjtk),
       Property::Object<P>("Gjylb", [](const P& p) { return &p.Gjylb(); }, &P::SetGjylb),
       Property::Object<P>("Gjtjb", [](const P& p) { return &p.Gjtjb(); }, &P::SetGjtjb),
       Property::Object<P>("Djtjb", [](const P& p) { return &p.Djtjb(); }, &P::SetDjtjb),
       Property::Object<P>("GjTdeb", [](const P& p) { return &p.GjTdeb(); }, &P::SetGjTdeb)});
  return info;
}

TXLdProject::TXLdProject(TRvPersistent* owner) : TCustomXLdProject(owner) {}

void RegisterCuttingListClasses() {
  RegisterClass<TCustomXLdProject>();
  RegisterClass<TXLdProject>();
}

}  // namespace vornak
