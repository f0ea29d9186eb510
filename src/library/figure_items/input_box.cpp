// Input boxes: their published properties, values and the drawing by purpose.
#include "library/figure_items/input_box.h"

#include "library/library_texts.h"

namespace vornak {

using I = TCustomGjInput;

const ClassInfo& TCustomGjInput::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomGjInput, TCustomTxEdit>("TCustomGjInput");
  return info;
}

// The caller decides which alignment counts as the stored default.
PropertyInfo I::AlignmentProperty(TAlignment stored) {
  return Property::Enumeration<I>("Alignment", AlignmentNames(), &I::Alignment, &I::SetAlignment,
                                  static_cast<int>(stored));
}
PropertyInfo I::AutoSizeProperty() { return Property::Boolean<I>("AutoSize", &I::AutoSize, &I::SetAutoSize, false); }
PropertyInfo I::TextProperty() {
  // The setter goes through the virtual SetText, so a subclass's override applies.
  return Property::String<I>("Text", &I::Text, [](I& box, const std::string& text) { box.SetText(text); });
}
PropertyInfo I::FontProperty() { return Property::Object<I>("Font", &I::Font); }
PropertyInfo I::TransparentProperty(bool stored) {
  return Property::Boolean<I>("Transparent", &I::Transparent, &I::SetTransparent, stored);
}
PropertyInfo I::WordWrapProperty() { return Property::Boolean<I>("WordWrap", &I::WordWrap, &I::SetWordWrap, false); }
PropertyInfo I::FrameProperty() {
  // The names text boxes and labels store their sides under.
  return Property::Set<I>("Frame", FrameSideNames(), &I::Frame, &I::SetFrame, kAllFrameSides);
}
PropertyInfo I::YdProperty() { return Property::Object<I>("Yd", &I::Yd); }
PropertyInfo I::WidthProperty(const char* name) { return Property::Float<I>(name, &I::TXWidth, &I::SetTXWidth); }
PropertyInfo I::HeightProperty(const char* name) { return Property::Float<I>(name, &I::TXHeight, &I::SetTXHeight); }
PropertyInfo I::EditStyleProperty() {
  return Property::Enumeration<I>("EditStyle", EditStyleNames(), &I::EditStyle, &I::SetEditStyle);
}
PropertyInfo I::ItemsProperty() { return Property::Object<I>("Items", &I::Items); }
PropertyInfo I::ItemValuesProperty() { return Property::Object<I>("ItemValues", &I::ItemValues); }
PropertyInfo I::SortedProperty() { return Property::Boolean<I>("Sorted", &I::Sorted, &I::SetSorted, false); }
PropertyInfo I::InputValueProperty() {
  // The setter goes through the virtual SetInputValue.
  return Property::String<I>("InputValue", &I::InputValue,
                             [](I& box, const std::string& value) { box.SetInputValue(value); });
}

// Places the Yd point at the box's lower-left corner.
TCustomGjInput::TCustomGjInput(TRvPersistent* owner) : TCustomTxEdit(owner) { SetYdCorner(YdCorner::BottomLeft); }

// Calls only BoxText::SetText; the stored input value is not touched here.
void TCustomGjInput::SetText(const std::string& text) { BoxText::SetText(text); }

void TCustomGjInput::SetInputValue(const std::string& value) {
  // This counts as no change only when the value already equals both InputValue and Text;
  // otherwise both are updated within one ChangeField call.
  ChangeField(*this, value == InputValue() && value == Text(), [&] {
    LockScope quiet(*this);
    StoreInputValue(value);
    BoxText::SetText(value);
  });
}

void TCustomGjInput::SetBoxState(const ParameterBoxState& state) {
  // Applies the caption, the text and the value directly, without going through ChangeField.
  LockScope quiet(*this);
  SetCaption(state.caption);
  BoxText::SetText(state.text);
  StoreInputValue(state.inputValue);
}

// ---- drawing

std::string TCustomGjInput::PurposeText(PaintPurpose purpose) const {
  // Every purpose other than the two caption purposes shows Text.
  if (purpose != PaintPurpose::Captions && purpose != PaintPurpose::CaptionsAsIs) return Text();
  if (!Caption().empty()) return Caption();
  // For a parameter box, CaptionsAsIs shows its empty caption as it is.
  if (purpose == PaintPurpose::CaptionsAsIs && IsParameterBox()) return Caption();
  // Any other empty caption shows the variable placeholder text.
  return std::string(library_texts::kVariableText);
}

void TCustomGjInput::DrawBox(PaintRecord& record, const std::string& text) {
  const bool printing = record.purpose == PaintPurpose::Printing;
  // Only printing drops the frame, and only parameter boxes print black on white.
  DrawLabel(record, text, {.frame = !printing, .blackOnWhite = printing && IsParameterBox()});
}

void TCustomGjInput::Draw(PaintRecord& record) {
  // When printing, a box whose text is "0" is skipped entirely.
  if (record.purpose == PaintPurpose::Printing && Text() == "0") return;
  DrawBox(record, PurposeText(record.purpose));
}

}  // namespace vornak
