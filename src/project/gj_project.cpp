// The project, its published form and the project file.
#include "project/gj_project.h"

#include "drawing/record_fields.h"
#include "library/library_lookup.h"
#include "library/library_state.h"
#include "persist/object/class_registry.h"
#include "persist/text/integer_text.h"
#include "persist/stream/value_stream.h"
#include "project/current_project.h"
#include "project/globals_script.h"
#include "project/model_texts.h"
#include "project/project_classes.h"
#include "project/lia_pj_collect.h"
#include "project/project_library.h"

namespace vornak {

namespace {

// A function-local static, so the hook exists on first use whatever the order of static
// initialisation; this one slot is shared by every project.
TGjCustomProject::BarNumberHook& BarNumberHookSlot() {
  static TGjCustomProject::BarNumberHook hook;
  return hook;
}

// Adds copies of source's items whose caption list does not hold yet (all
// of them when allowDuplicates), optionally only those of one template type.
void AddLibraryItems(TDataList& list, const TDataList& source, std::string_view typeName) {
  // Items are taken in source order, so within one source the first of several equal captions
  // wins. The caller adds the project's own collection before the system one, so an own item hides
  // a system item with the same caption.
  for (int i = 0; i < source.Count(); ++i) {
    const TRvPersistent* item = source.Items(i);
    if (!item) continue;
    // With a type filter, any item whose MbtLx field text differs is skipped; an item without that
    // field compares as empty text and is skipped as well.
    if (!typeName.empty() && GetFieldText(*item, "MbtLx").value_or("") != typeName) continue;
    if (list.IndexOfCaption(item->GetCaption()) >= 0) continue;
    // The copy is built from the item's own class info with the list as owner; if it is not a
    // TRvPersistent, made frees it at the end of the iteration.
    std::unique_ptr<TPersistent> made = item->GetClassInfo().Create(&list);
    auto* copy = dynamic_cast<TRvPersistent*>(made.get());
    if (!copy) continue;
    // Ownership passes from made to owned before AssignTo runs, so the copy is freed if AssignTo
    // throws.
    made.release();
    std::unique_ptr<TRvPersistent> owned(copy);
    item->AssignTo(*owned);
    list.Add(std::move(owned));
  }
}

// Copies value into held; a null value or held itself is ignored, so a property setter given the
// object's own member does nothing.
template <class T>
void CopyInto(T* value, T& held) {
  if (value && value != &held) value->AssignTo(held);
}

}  // namespace

// ---- TGjCustomProject

const ClassInfo& TGjCustomProject::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjCustomProject, TCustomProject>("TGjCustomProject");
  return info;
}

// Every member gets the project as owner; the globals script is built last so it matches the
// default system data.
TGjCustomProject::TGjCustomProject(TRvPersistent* owner)
    : TCustomProject(owner),
      SysData_(this),
      SysHead_(this),
      Gjtk_(this),
      Mbtk_(this),
      Mbtk2_(this),
      Ggtk_(this),
      GjPjk_(this),
      Gjtk3_(this),
      Mbtk3_(this),
      Ggtk3_(this),
      ZGjsjk_(this) {
  BuildGlobalsScript();
}

// Clears the current and system project pointers when they refer to this project, so neither is
// left pointing at a destroyed object.
TGjCustomProject::~TGjCustomProject() {
  if (GetCurrentProject() == this) SetCurrentProject(nullptr);
  if (GetSystemProject() == this) SetSystemProject(nullptr);
}

// The globals script is derived from SysData's Cysz lines, so it has to be rebuilt after the copy.
void TGjCustomProject::SetSysData(TSysIniData* value) {
  CopyInto(value, SysData_);
  BuildGlobalsScript();
}

void TGjCustomProject::SetSysHead(TSysHeadData* value) { CopyInto(value, SysHead_); }
void TGjCustomProject::SetGjtk(TGjtCollect* value) { CopyInto(value, Gjtk_); }
void TGjCustomProject::SetMbtk(TMbtCollect* value) { CopyInto(value, Mbtk_); }
void TGjCustomProject::SetGgtk(TGgtCollect* value) { CopyInto(value, Ggtk_); }
void TGjCustomProject::SetGjPjk(TGjPjCollect* value) { CopyInto(value, GjPjk_); }
// Only the records are copied; SetRecords also links each record to this project's database
// document.
void TGjCustomProject::SetZGjsjk(TGjsjkDoc* value) {
  if (value && value != &ZGjsjk_) ZGjsjk_.SetRecords(&value->Records());
}

void TGjCustomProject::BuildGlobalsScript() { globalsScript_ = GlobalsScriptLines(SysData_.Cysz().Lines()); }

void TGjCustomProject::NotifyChanged() {
  TCustomProject::NotifyChanged();
  BuildGlobalsScript();
}

// Example: csh 3 with no entry in Csbhk gives "3".
std::string TGjCustomProject::FloorText(int32_t csh) const {
  const TCSBHEntry* floor = SysData_.Csbhk().FindFloor(csh);
  return floor ? floor->Chsm() : IntToStr(csh);
}

std::string TGjCustomProject::ClassText(int32_t fxgcdh) const {
  const TFXGCKEntry* cls = SysData_.Fxgck().FindClass(fxgcdh);
  return cls ? cls->Fxgcmc() : IntToStr(fxgcdh);
}

// An unknown class code gives 0 here and in ClassSpliceType; a record's long Gjbh description
// shows these class values in brackets when its own value is 0.
Extended TGjCustomProject::ClassCover(int32_t fxgcdh) const {
  const TFXGCKEntry* cls = SysData_.Fxgck().FindClass(fxgcdh);
  return cls ? cls->Bhchd() : 0;
}

int32_t TGjCustomProject::ClassSpliceType(int32_t fxgcdh) const {
  const TFXGCKEntry* cls = SysData_.Fxgck().FindClass(fxgcdh);
  return cls ? cls->Djlx() : 0;
}

// Code 6 selects NGjbzbk and any other code selects Gjbzbk; a diameter with no row gives weight 0.
Extended TGjCustomProject::BarWeight(int32_t code, Extended diameter) const {
  const TGjbzbk& table = code == 6 ? SysData_.NGjbzbk() : SysData_.Gjbzbk();
  return table.WeightOf(diameter).value_or(0);
}

// The system project is used as the shared source only when it is set and is not this project, so
// a system project lists its own items once.
void TGjCustomProject::CollectLibrary(TDataList& list, int kind, const std::string& /*current*/) const {
  const TGjCustomProject* system = GetSystemProject();
  if (system == this) system = nullptr;
  const TDataList* own = nullptr;
  const TDataList* shared = nullptr;
  std::string_view typeName;
  if (kind == 0) {
    list.SetTitle(std::string(model_texts::kGjtkTitle));
    list.SetIndexFields({"GjtYt", "Gjtbh"});
    own = &Gjtk_;
    shared = system ? &system->Gjtk_ : nullptr;
  } else if (kind == 1) {
    list.SetTitle(std::string(model_texts::kGgtkTitle));
    list.SetIndexFields({"Mbtbh"});
    own = &Ggtk_;
    shared = system ? &system->Ggtk_ : nullptr;
  } else if (kind == 2) {
    list.SetTitle(std::string(model_texts::kMbtkTitle));
    list.SetIndexFields({"MbtLx", "Mbtbh"});
    // Kind 2 offers only the project's own templates, because shared stays null.
    own = &Mbtk_;
  } else if (kind >= 3 && kind <= kLastLibraryKind) {
    // Kinds 3..kLastLibraryKind offer own and system templates whose MbtLx equals the kind's type
    // word; kind 11 gets a fixed title instead of the word plus suffix.
    typeName = KindTypeWord(kind);
    list.SetTitle(kind == 11 ? std::string(model_texts::kLLiaLibraryTitle)
                             : std::string(typeName) + std::string(model_texts::kKindLibrarySuffix));
    list.SetIndexFields({"Mbtbh"});
    own = &Mbtk_;
    shared = system ? &system->Mbtk_ : nullptr;
    // With no type word, the title and index fields are already set, but no item class or items
    // are added.
    if (typeName.empty()) return;
  } else {
    // Any other kind leaves the list untouched.
    return;
  }
  // The item class comes from the own collection; the system collection is the same member of
  // another project.
  list.SetItemClass(own->ItemClass());
  AddLibraryItems(list, *own, typeName);
  if (shared) AddLibraryItems(list, *shared, typeName);
}

void TGjCustomProject::SetBarNumberHook(BarNumberHook hook) { BarNumberHookSlot() = std::move(hook); }

// The one static hook is called with this project's GjbhDyb table for each of its own templates
// and then for each of the system project's templates. The system != this test keeps a system
// project from being passed through twice.
void TGjCustomProject::ApplyBarNumberTable() {
  const BarNumberHook& hook = BarNumberHookSlot();
  if (!hook) return;
  auto apply = [&](const TMbtCollect& templates) {
    for (int i = 0; i < templates.Count(); ++i) {
      if (TRvPersistent* item = templates.Items(i)) hook(*item, SysData_.GjbhDyb());
    }
  };
  apply(Mbtk_);
  if (const TGjCustomProject* system = GetSystemProject(); system && system != this) {
    apply(system->Mbtk_);
  }
}

// Null records are skipped; unlike TGjsjkItem::OutdateResults, this clears only the element
// results and leaves each record's calculated flag as it was.
void TGjCustomProject::StripResults() {
  TGjsjCollect& records = ZGjsjk_.Records();
  for (int i = 0; i < records.Count(); ++i) {
    if (TGjsjkItem* record = records.Record(i)) record->ZElement().ClearResults();
  }
}

// A target that is not a project gets only the base copy. SysData is copied last and the target's
// globals script is rebuilt from it; the database goes through SetRecords so the copied records
// are linked to the target's document.
void TGjCustomProject::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TGjCustomProject*>(&dest);
  if (!target) return TCustomProject::AssignTo(dest);
  TCustomProject::AssignTo(dest);
  target->Version_ = Version_;
  SysHead_.AssignTo(target->SysHead_);
  Gjtk_.AssignTo(target->Gjtk_);
  Mbtk_.AssignTo(target->Mbtk_);
  Mbtk2_.AssignTo(target->Mbtk2_);
  Ggtk_.AssignTo(target->Ggtk_);
  GjPjk_.AssignTo(target->GjPjk_);
  Gjtk3_.AssignTo(target->Gjtk3_);
  Mbtk3_.AssignTo(target->Mbtk3_);
  Ggtk3_.AssignTo(target->Ggtk3_);
  target->ZGjsjk_.SetRecords(&ZGjsjk_.Records());
  SysData_.AssignTo(target->SysData_);
  target->BuildGlobalsScript();
}

// WriteData and ReadData must visit the same members in the same order, beginning with Version; a
// new member has to be added at the same position in both.
void TGjCustomProject::WriteData(ValueWriter& writer) const {
  TCustomProject::WriteData(writer);
  writer.WriteInteger(Version_);
  SysData_.WriteData(writer);
  SysHead_.WriteData(writer);
  for (const TRvPersistent* part : std::initializer_list<const TRvPersistent*>{
           &Gjtk_, &Mbtk_, &Mbtk2_, &Ggtk_, &GjPjk_, &Gjtk3_, &Mbtk3_, &Ggtk3_, &ZGjsjk_}) {
    part->WriteData(writer);
  }
}

void TGjCustomProject::ReadData(ValueReader& reader) {
  TCustomProject::ReadData(reader);
  Version_ = reader.ReadInteger();
  SysData_.ReadData(reader);
  SysHead_.ReadData(reader);
  for (TRvPersistent* part : std::initializer_list<TRvPersistent*>{
           &Gjtk_, &Mbtk_, &Mbtk2_, &Ggtk_, &GjPjk_, &Gjtk3_, &Mbtk3_, &Ggtk3_, &ZGjsjk_}) {
    part->ReadData(reader);
  }
  // ReadData fills SysData directly rather than through SetSysData, so the script is rebuilt here.
  BuildGlobalsScript();
}

// ---- TGjProject

const ClassInfo& TGjProject::StaticClassInfo() {
  using P = TGjCustomProject;
  // Mbtk2, Gjtk3, Mbtk3 and Ggtk3 are not published and reach files only through WriteData. The
  // object setters copy through CopyInto, so the project keeps its own member objects.
  static const ClassInfo info = ClassInfo::Of<TGjProject, TGjCustomProject>(
      "TGjProject",
      {TCapPersistent::CaptionProperty(), TCapPersistent::DescriptionProperty(),
       Property::Integer("Version", &P::Version, &P::SetVersion),
       Property::Object<P>("SysData", [](const P& p) { return &p.SysData(); }, &P::SetSysData),
       Property::Object<P>("SysHead", [](const P& p) { return &p.SysHead(); }, &P::SetSysHead),
       Property::Object<P>("Gjtk", [](const P& p) { return &p.Gjtk(); }, &P::SetGjtk),
       Property::Object<P>("Mbtk", [](const P& p) { return &p.Mbtk(); }, &P::SetMbtk),
       Property::Object<P>("Ggtk", [](const P& p) { return &p.Ggtk(); }, &P::SetGgtk),
       Property::Object<P>("GjPjk", [](const P& p) { return &p.GjPjk(); }, &P::SetGjPjk),
       Property::Object<P>("ZGjsjk", [](const P& p) { return &p.ZGjsjk(); }, &P::SetZGjsjk)});
  return info;
}

TGjProject::TGjProject(TRvPersistent* owner) : TGjCustomProject(owner) {}

// ---- TGjProjectFile

const ClassInfo& TGjProjectFile::StaticClassInfo() {
  using F = TGjProjectFile;
  static const ClassInfo info = ClassInfo::Of<F, TRvPersistent>(
      "TGjProjectFile",
      {Property::Object<F>("GjProject", [](const F& f) { return &f.GjProject(); }, &F::SetGjProject)});
  return info;
}

TGjProjectFile::TGjProjectFile(TRvPersistent* owner) : TRvPersistent(owner), GjProject_(this) {}

void TGjProjectFile::SetGjProject(TGjProject* value) { CopyInto(value, GjProject_); }

// For a project-file target, only the held project is copied.
void TGjProjectFile::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TGjProjectFile*>(&dest);
  if (!target) return TRvPersistent::AssignTo(dest);
  GjProject_.AssignTo(target->GjProject_);
}

void TGjProjectFile::WriteData(ValueWriter& writer) const {
  TRvPersistent::WriteData(writer);
  GjProject_.WriteData(writer);
}

void TGjProjectFile::ReadData(ValueReader& reader) {
  TRvPersistent::ReadData(reader);
  GjProject_.ReadData(reader);
}

// Registers the system-data, record, database, library, layout and project classes with the class
// registry, so that names read from a stream, as in TGjsjkItem::ReadData, can be turned into
// objects. InstallProjectLibraryHooks runs after the library classes are registered.
void RegisterProjectClasses() {
  RegisterSysDataClasses();
  RegisterClass<TGjsjkItem>();
  RegisterClass<TGjsjCollect>();
  RegisterClass<TGjsjkDoc>();
  RegisterLibraryClasses();
  InstallProjectLibraryHooks();
  RegisterClass<TGjPjkItem>();
  RegisterClass<TGjPjCollect>();
  RegisterClass<TLiaPjkItem>();
  RegisterClass<TLiaPjCollect>();
  RegisterClass<TGjCustomProject>();
  RegisterClass<TGjProject>();
  RegisterClass<TGjProjectFile>();
}

}  // namespace vornak
