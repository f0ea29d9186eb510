// One component record: fields, kind and element, index-field texts and its
// place in the project tree.
#include "project/gjsjk_item.h"

#include "drawing/index_def_list.h"
#include "drawing/record_fields.h"
#include "drawing/sortable_key.h"
#include "persist/object/class_registry.h"
#include "persist/object/loading.h"
#include "persist/text/errors.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "persist/stream/value_stream.h"
#include "project/current_project.h"
#include "project/field_setter.h"
#include "project/gj_project.h"
#include "project/gjsjk_tree.h"
#include "project/model_texts.h"
#include "project/text_split.h"

namespace vornak {

namespace {

using R = TGjsjkItem;

}  // namespace

// A code outside kMinKeyCode..kMaxKeyCode throws Error with the message formatted with the code,
// and the field stays unchanged.
void CheckKeyCode(int32_t code, std::string_view message) {
  if (code < kMinKeyCode || code > kMaxKeyCode) throw Error(Format(message, {code}));
}

const ClassInfo& TGjsjkItem::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<R, TCustomIndexedDocItem>(
      "TGjsjkItem",
      {Property::Integer("Csh", &R::Csh, &R::SetCsh),
       Property::Integer("Fxgcdh", &R::Fxgcdh, &R::SetFxgcdh),
       Property::String("GjBh", &R::GjBh, &R::SetGjBh),
       Property::String("Srsm", &R::Srsm, &R::SetSrsm),
       Property::String("GjData", &R::GjData, &R::SetGjData),
       Property::Integer("Xtgs", &R::Xtgs, &R::SetXtgs),
       Property::Integer("Bhchd", &R::Bhchd, &R::SetBhchd),
       Property::Integer("Djcd", &R::Djcd, &R::SetDjcd),
       Property::Integer("Djlx", &R::Djlx, &R::SetDjlx),
       Property::Integer("KzLx", &R::KzLx, &R::SetKzLx),
       Property::Integer("Lx", &R::Lx, &R::SetLx),
       Property::Object<R>("ZElement", [](const R& r) { return &r.ZElement(); }, &R::SetZElement)});
  return info;
}

// The element is created for the initial Lx_ value and is owned by the record.
TGjsjkItem::TGjsjkItem(TRvPersistent* owner) : TCustomIndexedDocItem(owner) {
  ReplaceElement(CreateRecordElement(ElementRole::Record, Lx_));
}

TGjsjkItem::~TGjsjkItem() = default;

// The previous element is destroyed here, so any reference to it becomes invalid.
void TGjsjkItem::ReplaceElement(std::unique_ptr<TRecordElement> element) {
  ZElement_ = std::move(element);
  ZElement_->SetOwner(this);
}

// Results are outdated only when SetField reports a change.
template <class V>
void TGjsjkItem::SetInput(V& field, const V& value) {
  if (SetField(*this, field, value)) InputChanged();
}

void TGjsjkItem::SetCsh(int32_t value) {
  CheckKeyCode(value, model_texts::kFloorOutOfRange);
  SetInput(Csh_, value);
}

void TGjsjkItem::SetFxgcdh(int32_t value) {
  CheckKeyCode(value, model_texts::kClassOutOfRange);
  SetInput(Fxgcdh_, value);
}

void TGjsjkItem::SetGjBh(const std::string& value) { SetInput(GjBh_, value); }
void TGjsjkItem::SetSrsm(const std::string& value) { SetInput(Srsm_, value); }
void TGjsjkItem::SetXtgs(int32_t value) { SetInput(Xtgs_, value); }
void TGjsjkItem::SetBhchd(int32_t value) { SetInput(Bhchd_, value); }
void TGjsjkItem::SetDjlx(int32_t value) { SetInput(Djlx_, value); }
void TGjsjkItem::SetKzLx(int32_t value) { SetInput(KzLx_, value); }

// Out-of-range values are dropped silently, so 51 leaves Djcd as it was, unlike Csh and Fxgcdh,
// which throw.
void TGjsjkItem::SetDjcd(int32_t value) {
  if (value < 0 || value > 50) return;
  SetInput(Djcd_, value);
}

// A new kind replaces the element with a fresh one, so the old element's Mbbh and entered data are
// lost.
void TGjsjkItem::SetLx(int32_t value) {
  if (value == Lx_) return;
  Changing();
  Lx_ = value;
  ReplaceElement(CreateRecordElement(ElementRole::Record, value));
  Changed();
  InputChanged();
}

// ---- Results

bool TGjsjkItem::NeedsCalculation() const { return !calculated_ && !ZElement_->HasResults(); }

// Clears the element results and the calculated flag, after which NeedsCalculation returns true.
void TGjsjkItem::OutdateResults() {
  ZElement_->ClearResults();
  calculated_ = false;
}

// While the record is loading, the results that were read are kept.
void TGjsjkItem::InputChanged() {
  if (!IsLoading()) OutdateResults();
}

void TGjsjkItem::SetZElement(TRecordElement* value) {
  if (value && value != ZElement_.get()) value->AssignTo(*ZElement_);
}

// Searches the record's owner chain first, then the owner chain of its document, and falls back to
// the current project.
TGjCustomProject* TGjsjkItem::Project() const {
  for (TRvPersistent* owner = Owner(); owner; owner = owner->Owner()) {
    if (auto* project = dynamic_cast<TGjCustomProject*>(owner)) return project;
  }
  if (Document()) {
    for (TRvPersistent* owner = Document()->Owner(); owner; owner = owner->Owner()) {
      if (auto* project = dynamic_cast<TGjCustomProject*>(owner)) return project;
    }
  }
  return GetCurrentProject();
}

TRvPersistent* TGjsjkItem::CurrentProject() const { return Project(); }

// Example: Csh 2, GjBh "KL1" and Srsm "a" give "2:KL1:a".
std::string TGjsjkItem::KeyText() const {
  return IntToStr(Csh_) + ":" + GjBh_ + ":" + Srsm_;
}

// ---- Index fields

std::string TGjsjkItem::GjbhDescription(const TGjCustomProject* project) const {
  // With no project the long form is built, using 0 for the class values. A record cover or splice
  // type of 0 is shown as the class's value in brackets; for example, Bhchd 0 with a class cover
  // of 25 gives "[25]".
  if (project && !project->SysData().ShowGjLong()) return GjBh_;
  std::string cover = Bhchd_ != 0 ? IntToStr(Bhchd_)
                                  : "[" + FloatToStr(project ? project->ClassCover(Fxgcdh_) : 0) + "]";
  std::string splice = Djlx_ != 0 ? IntToStr(Djlx_)
                                  : "[" + IntToStr(project ? project->ClassSpliceType(Fxgcdh_) : 0) + "]";
  return GjBh_ + Format(model_texts::kGjbhLong, {Xtgs_, cover, splice});
}

// Csh and Fxgcdh keys go through IntToSortableKey; the Gjbh key joins the name, Xtgs, Bhchd and
// Djlx, for example "KL1,2,25,0".
std::optional<std::string> TGjsjkItem::FieldKey(const std::string& field) const {
  if (SameText(field, "Csh")) return IntToSortableKey(Csh_);
  if (SameText(field, "Fxgcdh")) return IntToSortableKey(Fxgcdh_);
  if (SameText(field, "Gjbh")) {
    return GjBh_ + "," + IntToStr(Xtgs_) + "," + IntToStr(Bhchd_) + "," + IntToStr(Djlx_);
  }
  if (SameText(field, "Lx")) return IntToStr(Lx_) + ":" + ZElement_->Mbbh();
  if (SameText(field, "Srsm")) return Srsm_;
  return std::nullopt;
}

std::optional<std::string> TGjsjkItem::FieldDescription(const std::string& field,
                                                        const TGjCustomProject* project) const {
  if (SameText(field, "Csh")) {
    const TCSBHEntry* floor = project ? project->SysData().Csbhk().FindFloor(Csh_) : nullptr;
    return floor ? floor->Chsm() : Format(model_texts::kFloorMissing, {Csh_});
  }
  if (SameText(field, "Fxgcdh")) {
    const TFXGCKEntry* cls = project ? project->SysData().Fxgck().FindClass(Fxgcdh_) : nullptr;
    return cls ? cls->Fxgcmc() : Format(model_texts::kClassMissing, {Fxgcdh_});
  }
  if (SameText(field, "Gjbh")) return GjbhDescription(project);
  if (SameText(field, "Lx")) return ZElement_->GetDescription() + ":" + ZElement_->Mbbh();
  if (SameText(field, "Srsm")) return Srsm_;
  return std::nullopt;
}

// For fields other than Csh, Fxgcdh, Gjbh, Lx and Srsm, this returns false and leaves key and
// description unchanged, so callers fall back to the generic field functions.
bool TGjsjkItem::GetFieldText(const std::string& field, std::string& key,
                              std::string& description) const {
  std::optional<std::string> fieldKey = FieldKey(field);
  if (!fieldKey) return false;
  key = std::move(*fieldKey);
  description = FieldDescription(field, Project()).value_or("");
  return true;
}

bool TGjsjkItem::SetFieldText(const std::string& field, const std::string& text) {
  // A non-numeric code returns false without changing anything; an out-of-range code throws from
  // the setter.
  if (SameText(field, "Csh") || SameText(field, "Fxgcdh")) {
    std::optional<int32_t> code = KeyOrIntegerToInt(text);
    if (!code) return false;
    SameText(field, "Csh") ? SetCsh(*code) : SetFxgcdh(*code);
  } else if (SameText(field, "Gjbh")) {
    // Leading parts that do not parse as integers are joined back into the name; up to four
    // numbers then go to Xtgs, Bhchd, Djlx and KzLx in order. For example, "KL1,A,2,25" gives GjBh
    // "KL1,A", Xtgs 2 and Bhchd 25.
    std::vector<std::string> parts = SplitAt(text, ',');
    std::string gjbh = parts[0];
    size_t i = 1;
    for (; i < parts.size() && !ParseInt32(TrimBlanks(parts[i])); ++i) gjbh += "," + parts[i];
    SetGjBh(gjbh);
    void (R::*setters[])(int32_t) = {&R::SetXtgs, &R::SetBhchd, &R::SetDjlx, &R::SetKzLx};
    for (auto setter : setters) {
      if (i >= parts.size()) break;
      // A part that does not parse still uses up its setter's slot.
      if (std::optional<int32_t> n = ParseInt32(TrimBlanks(parts[i++]))) (this->*setter)(*n);
    }
  } else if (SameText(field, "Lx")) {
    // The kind is set before Mbbh because SetLx replaces the element: "3:M1" sets kind 3 and then
    // M1 on the new element, while text without a colon sets only the kind.
    size_t colon = text.find(':');
    std::optional<int32_t> kind = ParseInt32(TrimBlanks(std::string_view(text).substr(0, colon)));
    if (kind) SetLx(*kind);
    if (colon != std::string::npos) ZElement_->SetMbbh(text.substr(colon + 1));
  } else if (SameText(field, "Srsm")) {
    SetSrsm(text);
  } else {
    // Any other field goes to the generic record-field setter, and its result is returned.
    return vornak::SetFieldText(*this, field, text);
  }
  return true;
}

// Fields this record does not handle get the generic tree key and field text.
void TGjsjkItem::FillFieldDefs(TIndexDefList& list, const std::vector<std::string>* fields) const {
  for (const std::string& field : fields ? *fields : IndexFieldNames()) {
    std::string key;
    std::string description;
    if (!GetFieldText(field, key, description)) {
      key = FieldTreeKey(*this, field);
      description = vornak::GetFieldText(*this, field).value_or("");
    }
    list.AddDefinition(key, description);
  }
}

// Values pair with IndexFieldNames by position; extra values or extra fields are ignored.
void TGjsjkItem::SetFieldValues(const std::vector<std::string>& values) {
  std::vector<std::string> fields = IndexFieldNames();
  for (size_t i = 0; i < fields.size() && i < values.size(); ++i) SetFieldText(fields[i], values[i]);
}

// An empty field list means the record's own index field names.
std::vector<std::string> TGjsjkItem::IndexKeyList(const std::vector<std::string>& fields) const {
  std::vector<std::string> keys;
  for (const std::string& field : fields.empty() ? IndexFieldNames() : fields) {
    std::string key;
    std::string description;
    keys.push_back(GetFieldText(field, key, description) ? key : FieldTreeKey(*this, field));
  }
  return keys;
}

void TGjsjkItem::AddToTree(TCustomNodeItem& root, const std::vector<std::string>& indexFields) {
  GjsjkTreeBuilder().Place(*this, root, indexFields);
}

// ---- Copies and snapshots

void TGjsjkItem::AssignTo(TPersistent& dest) const {
  // Fields are copied directly, so neither range checks nor change notifications run. The element
  // is rebuilt as a new object of the source element's class, so the two records never share one.
  auto* target = dynamic_cast<TGjsjkItem*>(&dest);
  if (!target) return TCustomIndexedDocItem::AssignTo(dest);
  TCustomIndexedDocItem::AssignTo(dest);
  target->Csh_ = Csh_;
  target->Fxgcdh_ = Fxgcdh_;
  target->GjBh_ = GjBh_;
  target->Srsm_ = Srsm_;
  target->Xtgs_ = Xtgs_;
  target->Bhchd_ = Bhchd_;
  target->Djcd_ = Djcd_;
  target->Djlx_ = Djlx_;
  target->KzLx_ = KzLx_;
  target->Lx_ = Lx_;
  target->calculated_ = calculated_;
  auto element = std::unique_ptr<TRecordElement>(
      static_cast<TRecordElement*>(ZElement_->GetClassInfo().Create(nullptr).release()));
  ZElement_->AssignTo(*element);
  target->ReplaceElement(std::move(element));
}

// The clone starts with its results outdated, so it needs calculating.
std::unique_ptr<TDocItem> TGjsjkItem::Clone() const {
  std::unique_ptr<TDocItem> copy = TCustomIndexedDocItem::Clone();
  if (auto* record = dynamic_cast<TGjsjkItem*>(copy.get())) record->OutdateResults();
  return copy;
}

void TGjsjkItem::WriteData(ValueWriter& writer) const {
  TCustomIndexedDocItem::WriteData(writer);
  writer.WriteInteger(Csh_);
  writer.WriteInteger(Fxgcdh_);
  writer.WriteString(GjBh_);
  writer.WriteString(Srsm_);
  // An empty string fills a slot that ReadData reads and discards.
  writer.WriteString("");
  for (int32_t v : {Xtgs_, Bhchd_, Djcd_, Djlx_, KzLx_, Lx_}) writer.WriteInteger(v);
  // The element's class name comes before its data so that ReadData can create the right class.
  writer.WriteString(ZElement_->ClassName());
  ZElement_->WriteData(writer);
  writer.WriteBoolean(calculated_);
}

void TGjsjkItem::ReadData(ValueReader& reader) {
  TCustomIndexedDocItem::ReadData(reader);
  Csh_ = reader.ReadInteger();
  Fxgcdh_ = reader.ReadInteger();
  GjBh_ = reader.ReadString();
  Srsm_ = reader.ReadString();
  reader.ReadString();
  for (int32_t* v : {&Xtgs_, &Bhchd_, &Djcd_, &Djlx_, &KzLx_, &Lx_}) *v = reader.ReadInteger();
  // The element's class comes from the stream, not from Lx_, and a result that is not a
  // TRecordElement throws EFilerError. All values are read directly, so the setters' checks do not
  // apply.
  std::unique_ptr<TPersistent> made = CreateObject(reader.ReadString(), nullptr);
  auto* element = dynamic_cast<TRecordElement*>(made.get());
  if (!element) throw EFilerError("Invalid stream format");
  made.release();
  ReplaceElement(std::unique_ptr<TRecordElement>(element));
  ZElement_->ReadData(reader);
  calculated_ = reader.ReadBoolean();
}

}  // namespace vornak
