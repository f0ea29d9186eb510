// The beam element.
#include "calc/beam_element.h"

#include "calc/calc_context.h"
#include "calc/calc_texts.h"
#include "library/mb_set_space.h"
#include "persist/stream/value_stream.h"
#include "persist/text/text_codec.h"
#include "project/model_texts.h"

namespace vornak {

namespace {

using B = TGjsjElement_LiaLr;

std::vector<PropertyInfo> BeamProperties() {
  std::vector<PropertyInfo> props = ElementProperties(true);
  props.push_back(Property::Object<B>("PjCollect", [](const B& b) { return &b.PjCollect(); }, &B::SetPjCollect));
  return props;
}

TCustomGjsjElement* ElementOfSpan(const TLiaPjCollect& spans, int i) {
  const auto* item = spans.ItemAs<TLiaPjkItem>(i);
  return item ? dynamic_cast<TCustomGjsjElement*>(&item->PjData()) : nullptr;
}

bool IsWaistBars(const std::string& pjbh) { return pjbh.find(model_texts::kWaistBars) != std::string::npos; }

// The span's entered values with the layout's flags written in.
void ApplyFlags(TCustomGjsjElement& span, const BeamSpanLayout& layout) {
  std::vector<std::string> lines = span.Data().Lines();
  ApplyBeamSpanFlags(layout, lines);
  if (lines != span.Data().Lines()) span.Data().AssignLines(lines);
}

}  // namespace

const ClassInfo& TGjsjElement_LiaLr::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<B, TCustomGjsjElement>("TGjsjElement_LiaLr", BeamProperties());
  return info;
}

TGjsjElement_LiaLr::TGjsjElement_LiaLr(TRvPersistent* owner)
    : TCustomGjsjElement(owner), PjCollect_(std::make_unique<TLiaPjCollect>(this)) {}

TGjsjElement_LiaLr::~TGjsjElement_LiaLr() = default;

std::string TGjsjElement_LiaLr::GetDescription() const { return std::string(calc_texts::kKindBeam); }

// ---- The spans

void TGjsjElement_LiaLr::SetPjCollect(TLiaPjCollect* value) {
  if (!value || value == PjCollect_.get()) return;
  value->AssignTo(*PjCollect_);
  InputChanged();
}

TCustomGjsjElement* TGjsjElement_LiaLr::SpanElement(int i) const { return ElementOfSpan(*PjCollect_, i); }

bool TGjsjElement_LiaLr::AddBeamSpan(const BeamSpanLayout& layout) {
  auto item = std::make_unique<TLiaPjkItem>(PjCollect_.get());
  item->SetPjBh(layout.name);
  if (auto* span = dynamic_cast<TCustomGjsjElement*>(&item->PjData())) {
    span->SetMbbh(layout.templateKey);
    span->InitInput();
    ApplyFlags(*span, layout);
  }
  PjCollect_->Add(std::move(item));
  InputChanged();
  return true;
}

bool TGjsjElement_LiaLr::SetBeamSpans(const std::vector<BeamSpanLayout>& spans) {
  std::vector<int> kept;  // the existing spans the layout names, in order
  std::vector<const BeamSpanLayout*> named;
  for (int i = 0; i < PjCollect_->Count(); ++i) {
    if (!IsWaistBars(PjCollect_->ItemAs<TLiaPjkItem>(i)->PjBh())) kept.push_back(i);
  }
  for (const BeamSpanLayout& span : spans) {
    if (!IsWaistBars(span.name)) named.push_back(&span);
  }
  bool same = kept.size() == named.size();
  for (size_t k = 0; same && k < kept.size(); ++k) {
    same = PjCollect_->ItemAs<TLiaPjkItem>(kept[k])->PjBh() == named[k]->name &&
           SameText(SpanElement(kept[k])->Mbbh(), named[k]->templateKey);
  }
  if (same) {
    for (size_t k = 0; k < kept.size(); ++k) ApplyFlags(*SpanElement(kept[k]), *named[k]);
  } else {
    PjCollect_->Clear();
    for (const BeamSpanLayout& span : spans) AddBeamSpan(span);
  }
  InputChanged();
  return true;
}

std::vector<BeamSpanLayout> TGjsjElement_LiaLr::BeamSpans() const {
  std::vector<BeamSpanLayout> spans;
  for (int i = 0; i < PjCollect_->Count(); ++i) {
    if (const TCustomGjsjElement* span = SpanElement(i)) {
      spans.push_back(BeamSpanOf(PjCollect_->ItemAs<TLiaPjkItem>(i)->PjBh(), span->Mbbh(), span->Data().Lines()));
    }
  }
  return spans;
}

// ---- Persistent and document item

void TGjsjElement_LiaLr::AssignTo(TPersistent& dest) const {
  TCustomGjsjElement::AssignTo(dest);
  if (auto* target = dynamic_cast<B*>(&dest)) PjCollect_->AssignTo(*target->PjCollect_);
}

void TGjsjElement_LiaLr::WriteData(ValueWriter& writer) const {
  TCustomGjsjElement::WriteData(writer);
  PjCollect_->WriteData(writer);
}

void TGjsjElement_LiaLr::ReadData(ValueReader& reader) {
  TCustomGjsjElement::ReadData(reader);
  PjCollect_->ReadData(reader);
}

void TGjsjElement_LiaLr::NotifyChanged() {
  for (int i = 0; i < PjCollect_->Count(); ++i) {
    if (TCustomGjsjElement* span = SpanElement(i)) span->NotifyChanged();
  }
  TCustomGjsjElement::NotifyChanged();
}

void TGjsjElement_LiaLr::SetDocument(TDocument* doc) {
  for (int i = 0; i < PjCollect_->Count(); ++i) {
    if (TCustomGjsjElement* span = SpanElement(i)) span->SetDocument(doc);
  }
  TCustomGjsjElement::SetDocument(doc);
}

void TGjsjElement_LiaLr::Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  try {
    TCustomGjsjElement::Paint(canvas, view, clip);
  } catch (const std::exception&) {
    private_.reset();
    FindTemplate();
  }
}

// ---- The template and the entered values

TCustomMbSpace* TGjsjElement_LiaLr::LookupTemplate() const { return private_.get(); }

TCustomMbSpace* TGjsjElement_LiaLr::FindTemplate() {
  if (!private_) {
    private_ = std::make_unique<TMbLiaSpace>(this);
    private_->SetOwner(this);
    private_->SetCollection(PjCollect_.get());  // its cells show the spans
  }
  return TCustomGjsjElement::FindTemplate();
}

void TGjsjElement_LiaLr::PushInputToTemplate() {
  for (int i = 0; i < PjCollect_->Count(); ++i) {
    if (TCustomGjsjElement* span = SpanElement(i)) span->ApplyInput();
  }
  if (TCustomMbSpace* space = FindTemplate()) {
    const SetLayout cells = LayoutSetCells(PjCollect_->Count());
    SpaceSheet sheet = space->DefaultSheet();
    sheet.TXWidth = cells.width;
    sheet.TXHeight = cells.height;
    space->ApplySheet(sheet);
  }
}

std::string TGjsjElement_LiaLr::SpansInputText() const {
  std::string text;
  for (int i = 0; i < PjCollect_->Count(); ++i) {
    if (const TCustomGjsjElement* span = SpanElement(i)) text += span->GetInputText() + "\n";
  }
  return text;
}

void TGjsjElement_LiaLr::SetInputValue(const std::string& name, const std::string& value) {
  const std::string before = SpansInputText();
  for (int i = 0; i < PjCollect_->Count(); ++i) {
    if (TCustomGjsjElement* span = SpanElement(i)) span->SetInputValue(name, value);
  }
  if (SpansInputText() != before) InputChanged();
}

void TGjsjElement_LiaLr::RenameInInput(const std::string& oldWord, const std::string& newWord) {
  const std::string before = SpansInputText();
  for (int i = 0; i < PjCollect_->Count(); ++i) {
    if (TCustomGjsjElement* span = SpanElement(i)) span->RenameInInput(oldWord, newWord);
  }
  if (SpansInputText() != before) InputChanged();
}

// ---- Calculation

void TGjsjElement_LiaLr::Calculate(CalcNode* node) {
  if (CalcContext* context = CalcContext::Active()) context->beam.Clear();
  TCustomGjsjElement::Calculate(node);
}

}  // namespace vornak
