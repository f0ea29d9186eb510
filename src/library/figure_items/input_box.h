// The input boxes of template spaces: a framed text box at Yd (its lower-left
// corner) of TXWidth x TXHeight model units whose Caption names a parameter,
// whose Text shows it and whose InputValue holds it.  A box is filled when
// its Text differs from its Caption.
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

#include "drawing/figures/custom_figure.h"
#include "drawing/figures/field_changes.h"
#include "drawing/figures/tx_point.h"
#include "drawing/shapes/box_text.h"
#include "drawing/shapes/labels.h"
#include "library/template_sync.h"
#include "persist/object/string_list.h"

namespace vornak {

// The alignment (TAlignment), the edit styles (TEditStyle) and the frame
// sides (FrameSide, bits of Frame, all four by default) are the shapes'.

class TCustomGjInput : public TCustomFigure {
  VORNAK_CLASS(TCustomGjInput)
 public:
  explicit TCustomGjInput(TRvPersistent* owner = nullptr);
  ~TCustomGjInput() override;

  // ---- the box (setters ignore unchanged and out-of-range values)
  TTxPointOff& Yd() const { return *Yd_; }
  Extended TXWidth() const { return TXWidth_; }
  void SetTXWidth(Extended v);  // > 0
  Extended TXHeight() const { return TXHeight_; }
  void SetTXHeight(Extended v);  // > 0
  uint8_t Frame() const { return Frame_; }
  void SetFrame(uint8_t sides) { SetPlain(Frame_, static_cast<uint8_t>(sides & kAllFrameSides)); }
  TAlignment Alignment() const { return Alignment_; }
  void SetAlignment(TAlignment a);
  bool AutoSize() const { return AutoSize_; }
  void SetAutoSize(bool on) { SetPlain(AutoSize_, on); }
  bool Transparent() const { return Transparent_; }
  void SetTransparent(bool on) { SetPlain(Transparent_, on); }
  bool WordWrap() const { return WordWrap_; }
  void SetWordWrap(bool on) { SetPlain(WordWrap_, on); }
  TRvFont& Font() const { return *Font_; }

  // ---- the value
  const std::string& Text() const { return Text_; }
  virtual void SetText(const std::string& text);
  const std::string& InputValue() const { return InputValue_; }
  // Sets the value and shows it as Text.
  virtual void SetInputValue(const std::string& value);
  TEditStyle EditStyle() const { return EditStyle_; }
  void SetEditStyle(TEditStyle style);
  TRvStringList& Items() const { return *Items_; }
  TRvStringList& ItemValues() const { return *ItemValues_; }
  bool Sorted() const { return Sorted_; }
  void SetSorted(bool on) { SetPlain(Sorted_, on); }
  bool Filled() const { return Text_ != Caption(); }
  // What the synchronisation with the template text reads of the box.
  ParameterBoxState BoxState() const { return {Caption(), Text_, InputValue_}; }
  void SetBoxState(const ParameterBoxState& state);

  // ---- figure
  LogicalRect CalcBounds() const override;
  void Draw(PaintRecord& record) override;
  void DrawOutline(PaintRecord& record) override;
  void PlaceAt(TDocView* view, ModelPoint p) override;
  void Translate(ModelPoint d) override;
  void SetPoints(const std::vector<PickedPoint>& points) override;
  void UpdateFigure() override { Yd_->NotifyChanged(); }

  // Snapshot after the TCustomFigure data: Alignment (byte), Yd data,
  // TXWidth, TXHeight (Extended), Frame (byte), font name (string), colour,
  // height (integers), style (byte), AutoSize, Transparent, WordWrap
  // (Booleans), Text, InputValue (strings), EditStyle (byte), Items,
  // ItemValues (count and strings), Sorted (Boolean).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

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
  std::string ShownText(PaintPurpose purpose) const;
  // The box in logical units (left < right, bottom < top).
  LogicalRect BoxRect() const;
  // The label drawing: fill, content, text, frame (printing: no frame).
  void DrawLabel(PaintRecord& record, const std::string& text);
  // What a box draws inside itself under its text (box: logical, normalised);
  // nothing here.
  virtual void DrawContent(PaintRecord& /*record*/, const LogicalRect& /*box*/) {}
  // The text's lines inside the box; memos draw several.
  virtual void DrawText(PaintRecord& record, const LogicalRect& rect, const std::string& text);
  template <class T>
  void SetPlain(T& field, const T& value) {
    SetPlainField(*this, field, value);
  }

 private:
  std::unique_ptr<TTxPointOff> Yd_;
  Extended TXWidth_ = 100;
  Extended TXHeight_ = 100;
  uint8_t Frame_ = kAllFrameSides;
  TAlignment Alignment_ = TAlignment::taLeftJustify;
  bool AutoSize_ = false;
  bool Transparent_ = false;
  bool WordWrap_ = false;
  std::unique_ptr<TRvFont> Font_;
  std::string Text_;
  std::string InputValue_;
  TEditStyle EditStyle_ = TEditStyle::ctEdit;
  std::unique_ptr<TRvStringList> Items_;
  std::unique_ptr<TRvStringList> ItemValues_;
  bool Sorted_ = false;
};

}  // namespace vornak
