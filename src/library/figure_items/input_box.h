// The input boxes of template spaces: the shapes' edit box (TCustomTxEdit,
// and so the label drawing, fitting, frame, font, handles, Transform and
// Mirror of every label) whose Caption names a parameter, whose Text shows
// it and whose InputValue holds it.  Yd is the box's lower-left corner, as
// template files hold it, TXWidth x TXHeight model units.  A box is filled
// when its Text differs from its Caption.
//
// Drawing, by purpose: normal shows Text; the caption purposes show Caption
// ("变量" when empty, except that purpose 3 shows an empty caption of a
// parameter box as it is); printing leaves out the frame, draws parameter
// boxes black on white and a box whose Text is "0" not at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/figures/field_changes.h"
#include "drawing/shapes/labels.h"
#include "library/template_sync.h"
#include "persist/object/string_list.h"

namespace vornak {

class TCustomGjInput : public TCustomTxEdit {
  VORNAK_CLASS(TCustomGjInput)
 public:
  explicit TCustomGjInput(TRvPersistent* owner = nullptr);

  // ---- the value
  // Text and InputValue are set together here, whatever the items say.
  virtual void SetText(const std::string& text);
  // Sets the value and shows it as Text.
  virtual void SetInputValue(const std::string& value);
  bool Filled() const { return Text() != Caption(); }
  // What the synchronisation with the template text reads of the box.
  ParameterBoxState BoxState() const { return {Caption(), Text(), InputValue()}; }
  void SetBoxState(const ParameterBoxState& state);

  // ---- figure
  void Draw(PaintRecord& record) override;

  // The published properties the boxes choose from.
  // Alignment and Transparent take the class's own default (not stored).
  static PropertyInfo AlignmentProperty(TAlignment stored = TAlignment::taLeftJustify);
  static PropertyInfo AutoSizeProperty();
  static PropertyInfo TextProperty();
  static PropertyInfo FontProperty();
  static PropertyInfo TransparentProperty(bool stored = false);
  static PropertyInfo WordWrapProperty();
  static PropertyInfo FrameProperty();
  static PropertyInfo YdProperty();
  static PropertyInfo WidthProperty(const char* name = "TXWidth");
  static PropertyInfo HeightProperty(const char* name = "TXHeight");
  static PropertyInfo EditStyleProperty();
  static PropertyInfo ItemsProperty();
  static PropertyInfo ItemValuesProperty();
  static PropertyInfo SortedProperty();
  static PropertyInfo InputValueProperty();

 protected:
  // Parameter boxes print black on white and show an empty caption as it
  // is for purpose 3.
  virtual bool IsParameterBox() const { return false; }
  // The text the purpose shows.
  std::string PurposeText(PaintPurpose purpose) const;
  // The label drawing with the printing ink: no frame, parameter boxes
  // black on white.
  void DrawBox(PaintRecord& record, const std::string& text);
  template <class T>
  void SetPlain(T& field, const T& value) {
    SetPlainField(*this, field, value);
  }
};

}  // namespace vornak
