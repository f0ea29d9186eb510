// The calculation element's data, copies, snapshots and painting, and the
// error kind.
#include "calc/gjsj_element.h"

#include "calc/calc_context.h"
#include "calc/calc_texts.h"
#include "library/mb_space.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"
#include "persist/stream/value_stream.h"
#include "project/current_project.h"
#include "project/gjsjk_item.h"

namespace vornak {

namespace {
using E = TCustomGjsjElement;
namespace t = calc_texts;

template <class T>
void CopyInto(T* value, T& held) {
  if (value && value != &held) value->AssignTo(held);
}
}  // namespace

std::vector<PropertyInfo> ElementProperties(bool withMbbh) {
  std::vector<PropertyInfo> props;
  props.push_back(Property::Object<E>("Data", [](const E& e) { return &e.Data(); }, &E::SetData));
  if (withMbbh) props.push_back(Property::String("Mbbh", &E::Mbbh, &E::SetMbbh));
  props.push_back(Property::Object<E>("Gjylb", [](const E& e) { return &e.Gjylb(); }, &E::SetGjylb));
  props.push_back(Property::Object<E>("Gjtjb", [](const E& e) { return &e.Gjtjb(); }, &E::SetGjtjb));
  props.push_back(Property::Object<E>("Djtjb", [](const E& e) { return &e.Djtjb(); }, &E::SetDjtjb));
  props.push_back(Property::Object<E>("GjTdeb", [](const E& e) { return &e.GjTdeb(); }, &E::SetGjTdeb));
  return props;
}

const ClassInfo& TCustomGjsjElement::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<E, TRecordElement>("TCustomGjsjElement");
  return info;
}

TCustomGjsjElement::TCustomGjsjElement(TRvPersistent* owner)
    : TRecordElement(owner),
      Data_(std::make_unique<TGjInputData>(this)),
      Gjylb_(std::make_unique<TGjylbList>(this)),
      Gjtjb_(std::make_unique<TGjtjbList>(this)),
      Djtjb_(std::make_unique<TDjtjbList>(this)),
      GjTdeb_(std::make_unique<TGjTdebList>(this)) {}

TCustomGjsjElement::~TCustomGjsjElement() {
  if (CalcContext* context = CalcContext::Active()) {
    if (context->lastCalculated == this) context->lastCalculated = nullptr;
    if (context->currentElement == this) context->currentElement = nullptr;
  }
}

void TCustomGjsjElement::SetMbbh(const std::string& value) {
  if (SameText(Mbbh_, value)) return;
  Changing();
  Mbbh_ = value;
  Changed();
  InputChanged();
}

void TCustomGjsjElement::SetData(TCustomGjInputData* value) {
  const std::string before = GetInputText();
  CopyInto(value, *Data_);
  if (GetInputText() != before) InputChanged();
}
void TCustomGjsjElement::SetGjylb(TGjylbList* value) { CopyInto(value, *Gjylb_); }
void TCustomGjsjElement::SetGjtjb(TGjtjbList* value) { CopyInto(value, *Gjtjb_); }
void TCustomGjsjElement::SetDjtjb(TDjtjbList* value) { CopyInto(value, *Djtjb_); }
void TCustomGjsjElement::SetGjTdeb(TGjTdebList* value) { CopyInto(value, *GjTdeb_); }

void TCustomGjsjElement::ClearResults() {
  Gjylb_->Clear();
  Gjtjb_->Clear();
  Djtjb_->Clear();
  GjTdeb_->Clear();
}

bool TCustomGjsjElement::HasResults() const {
  return Gjylb_->Count() + Gjtjb_->Count() + Djtjb_->Count() + GjTdeb_->Count() > 0;
}

TGjsjkItem* TCustomGjsjElement::Record() const { return dynamic_cast<TGjsjkItem*>(Owner()); }

// A beam's span finds its project through the beam's record.
TGjCustomProject* TCustomGjsjElement::GetProject() const {
  if (calcProject_) return calcProject_;
  for (const TRvPersistent* owner = Owner(); owner; owner = owner->Owner()) {
    if (const auto* record = dynamic_cast<const TGjsjkItem*>(owner)) return record->Project();
  }
  return GetCurrentProject();
}

CalcEnvironment& TCustomGjsjElement::Environment() {
  CalcEnvironment& env = BridgeEnvironment();
  if (env.varNull.pending) WritePendingVarNull(env);
  return env;
}

// One environment per run: it moves from the element calculated last to
// this one, so its lists keep their memory and no element keeps one for long.
void TCustomGjsjElement::TakeEnvironment() {
  CalcContext* context = CalcContext::Active();
  if (!context) return;
  TCustomGjsjElement* last = context->lastCalculated;
  if (last && last != this) {
    if (!env_) env_ = std::move(last->env_);
    last->env_.reset();
  }
  context->lastCalculated = this;
}

std::string TCustomGjsjElement::GetDescription() const { return std::string(t::kKindUndefined); }

void TCustomGjsjElement::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<E*>(&dest);
  if (!target) return TRecordElement::AssignTo(dest);
  TRecordElement::AssignTo(dest);
  target->SetMbbh(Mbbh_);
  Data_->AssignTo(*target->Data_);
  target->reserved1_ = reserved1_;
  target->reserved2_ = reserved2_;
  Gjylb_->AssignTo(*target->Gjylb_);
  Gjtjb_->AssignTo(*target->Gjtjb_);
  Djtjb_->AssignTo(*target->Djtjb_);
  GjTdeb_->AssignTo(*target->GjTdeb_);
}

void TCustomGjsjElement::WriteData(ValueWriter& writer) const {
  TRecordElement::WriteData(writer);
  writer.WriteString(Mbbh_);
  Data_->WriteData(writer);
  writer.WriteExtended(reserved1_);
  writer.WriteExtended(reserved2_);
  Gjylb_->WriteData(writer);
  Gjtjb_->WriteData(writer);
  Djtjb_->WriteData(writer);
  GjTdeb_->WriteData(writer);
}

void TCustomGjsjElement::ReadData(ValueReader& reader) {
  TRecordElement::ReadData(reader);
  Mbbh_ = reader.ReadString();
  Data_->ReadData(reader);
  reserved1_ = reader.ReadExtended();
  reserved2_ = reader.ReadExtended();
  Gjylb_->ReadData(reader);
  Gjtjb_->ReadData(reader);
  Djtjb_->ReadData(reader);
  GjTdeb_->ReadData(reader);
}

TCustomMbSpace* TCustomGjsjElement::FindTemplate() {
  Template_ = LookupTemplate();
  Figure_ = LookupFigure();
  return Template_;
}

std::string TCustomGjsjElement::MissingTemplateText() const { return Format(t::kTemplateMissing, {Mbbh_}); }

void TCustomGjsjElement::NotifyChanged() {
  FindTemplate();
  ParamText_.Clear();
  if (Template_) LoadParamText();
  TRecordElement::NotifyChanged();
}

LogicalRect TCustomGjsjElement::CalcBounds() const {
  if (const TCustomMbSpace* space = LookupTemplate()) return space->CalcBounds();
  return {0, 0, 500, 400};
}

void TCustomGjsjElement::SetDocument(TDocument* doc) {
  FindTemplate();
  if (Template_) Template_->SetDocument(doc);
  if (Figure_) Figure_->SetDocument(doc);
  TRecordElement::SetDocument(doc);
}

TDocItem* TCustomGjsjElement::ItemAtPoint(LogicalPoint point, int tolerance) {
  FindTemplate();
  TDocItem* found = Template_ ? Template_->ItemAtPoint(point, tolerance) : nullptr;
  if (!found && Figure_) found = Figure_->ItemAtPoint(point, tolerance);
  return found;
}

void TCustomGjsjElement::Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  FindTemplate();
  if (Template_) Template_->Paint(canvas, view, clip);
  if (Figure_) Figure_->Paint(canvas, view, clip);
}

// ---- TGjsjElement_Error

const ClassInfo& TGjsjElement_Error::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjsjElement_Error, TCustomGjsjElement>(
      "TGjsjElement_Error",
      {Property::Object<E>("Data", [](const E& e) { return &e.Data(); }, &E::SetData),
       Property::String("Mbbh", &E::Mbbh, &E::SetMbbh)});
  return info;
}

TGjsjElement_Error::TGjsjElement_Error(TRvPersistent* owner) : TCustomGjsjElement(owner) {}

void TGjsjElement_Error::Calculate(CalcNode*) {
  CalcContext* context = CalcContext::Active();
  const TGjsjkItem* record = Record();
  if (context && record) context->AddAlarm(record, Format(t::kKindMissing, {record->Lx()}));
}

}  // namespace vornak
