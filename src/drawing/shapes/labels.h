// Labels and input boxes on the axis-parallel box: TCustomTxLabel (a framed
// text), the input base TCustomTxInput (Caption names a value, Text shows
// it, InputValue holds it), the edit box, the memo and the choice boxes.
// What an input box does inside a template belongs to the figure library;
// here are its data, its painting and its stored forms.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing/shapes/text_boxes.h"
#include "persist/object/string_list.h"

namespace vornak {

class TCustomTxLabel : public TCustomSRectangle, public BoxText {
  VORNAK_CLASS(TCustomTxLabel)
 public:
  explicit TCustomTxLabel(TRvPersistent* owner = nullptr);
  ~TCustomTxLabel() override;

  // The font size in points as last painted, for editing the text in place.
  int32_t EditFontSize() const { return editFontSize_; }

  // The font; with AutoSize the box fits the text; the box's bounds filled
  // with the brush unless Transparent; the shown text; the frame sides.
  void Draw(PaintRecord& record) override;
  // Scales that are not both positive do nothing; equal ones also scale the
  // font, which keeps its unrounded size while a drag goes on.
  void Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) override;

  // Snapshot after the box's: font name (string), colour, size (integers),
  // style (1 byte), Transparent, AutoSize, WordWrap (Booleans), Text.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // How a descendant paints a label beyond its own settings: printed
  // without its frame, in black on white.
  struct LabelInk {
    bool frame = true;
    bool blackOnWhite = false;
  };
  // The label drawing with `text` for the text: the font; with AutoSize
  // the box fits Text; the fill unless Transparent; DrawUnderText; the
  // text (DrawText) and DrawContent; the frame sides.
  void DrawLabel(PaintRecord& record, const std::string& text, const LabelInk& ink);
  // The text painted in the box; the label's Text.
  virtual std::string ShownText() const { return Text(); }
  // What a box paints over its fill, under its text (box: its logical
  // bounds, normalised); nothing here.
  virtual void DrawUnderText(PaintRecord& /*record*/, const LogicalRect& /*box*/) {}
  // The text into the text rectangle (top edge first: logical y grows
  // upwards), 4 units inside, aligned and wrapped as the label says.
  virtual void DrawText(Canvas& canvas, const LogicalRect& textRect, const std::string& text);
  // What an input box paints inside its box after the text; nothing here.
  virtual void DrawContent(Canvas& /*canvas*/, const LogicalRect& /*textRect*/) const {}

 private:
  void FitToText(Canvas& canvas);

  int32_t editFontSize_ = 0;
};

class TTxLabel : public TCustomTxLabel {
  VORNAK_CLASS(TTxLabel)
 public:
  using TCustomTxLabel::TCustomTxLabel;
};

class TPjLabel : public TTxLabel {
  VORNAK_CLASS(TPjLabel)
 public:
  using TTxLabel::TTxLabel;
};

// The side of its parent a report label sticks to.
enum class TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
inline constexpr int kAlignCount = 6;

// A label of a report page: adds Align (last in the snapshot, 1 byte).
class TRepLabel : public TTxLabel {
  VORNAK_CLASS(TRepLabel)
 public:
  using TTxLabel::TTxLabel;
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  TAlign align_ = TAlign::alNone;
};

class TCustomTxInput : public TCustomTxLabel {
  VORNAK_CLASS(TCustomTxInput)
 public:
  using TCustomTxLabel::TCustomTxLabel;

  const std::string& InputValue() const { return inputValue_; }
  // Keeps the value and shows it (ShowValue).
  void SetInputValue(std::string value);

  // Snapshot after the label's: InputValue (string).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // Sets Text from the value; the plain box shows the value itself.
  virtual void ShowValue();
  // Keeps the value alone: no notification, Text unchanged.
  void StoreInputValue(std::string value) { inputValue_ = std::move(value); }

 private:
  std::string inputValue_;
};

// The edit styles, in this order.
enum class TEditStyle : uint8_t {
  ctEdit, ctShow, ctCallEditor, ctCallList, ctCallListEditor, ctIntEdit, ctNumEdit,
  ctByteEdit, ctTPenStyle, ctTPenMode, ctTBrushStyle, ctTColor, ctTAlignment, ctTRectType,
};
inline constexpr int kEditStyleCount = 14;
// Their stored names, in that order.
std::vector<std::string> EditStyleNames();

// The value a choice's item i stands for: ItemValues[i] when given and not
// empty, else Items[i]; empty outside the items.
std::string ItemValue(const TRvStringList& items, const TRvStringList& values, int i);
// The first item standing for `value`, or -1.
int FindItemValue(const TRvStringList& items, const TRvStringList& values, const std::string& value);

class TCustomTxEdit : public TCustomTxInput {
  VORNAK_CLASS(TCustomTxEdit)
 public:
  explicit TCustomTxEdit(TRvPersistent* owner = nullptr);
  ~TCustomTxEdit() override;

  TEditStyle EditStyle() const { return editStyle_; }
  void SetEditStyle(TEditStyle style);
  TRvStringList& Items() const { return *items_; }
  TRvStringList& ItemValues() const { return *itemValues_; }
  bool Sorted() const { return sorted_; }
  void SetSorted(bool on);

  // Snapshot after the input's: EditStyle (1 byte), Items, ItemValues
  // (lists of strings), Sorted (Boolean).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // A value listed among the items shows as its item.
  void ShowValue() override;

 private:
  TEditStyle editStyle_ = TEditStyle::ctEdit;
  std::unique_ptr<TRvStringList> items_;
  std::unique_ptr<TRvStringList> itemValues_;
  bool sorted_ = false;
};

class TTxEdit : public TCustomTxEdit {
  VORNAK_CLASS(TTxEdit)
 public:
  using TCustomTxEdit::TCustomTxEdit;
};

// A box of several lines; it shows Strings, word wrapped when WordWrap is set.
class TCustomTxMemo : public TCustomTxInput {
  VORNAK_CLASS(TCustomTxMemo)
 public:
  explicit TCustomTxMemo(TRvPersistent* owner = nullptr);
  ~TCustomTxMemo() override;

  TRvStringList& Strings() const { return *strings_; }

  // Snapshot after the input's: Strings (a list of strings).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  std::string ShownText() const override { return strings_->Text(); }

 private:
  std::unique_ptr<TRvStringList> strings_;
};

class TTxMemo : public TCustomTxMemo {
  VORNAK_CLASS(TTxMemo)
 public:
  using TCustomTxMemo::TCustomTxMemo;
};

// A choice among Items laid out in Columns under a Title.
class TCustomTxGroup : public TCustomTxInput {
  VORNAK_CLASS(TCustomTxGroup)
 public:
  explicit TCustomTxGroup(TRvPersistent* owner = nullptr);
  ~TCustomTxGroup() override;

  int32_t Columns() const { return columns_; }
  void SetColumns(int32_t n);  // >= 1
  TRvStringList& Items() const { return *items_; }
  TRvStringList& ItemValues() const { return *itemValues_; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);
  // Whether item i is marked (chosen or checked).
  virtual bool IsMarked(int i) const = 0;

  // Snapshot after the input's: Columns (integer), Items, ItemValues
  // (lists of strings), Title (string).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  std::string ShownText() const override { return title_; }
  // The items under the title, column by column, each with its mark.
  void DrawContent(Canvas& canvas, const LogicalRect& textRect) const override;

 private:
  int32_t columns_ = 1;
  std::unique_ptr<TRvStringList> items_;
  std::unique_ptr<TRvStringList> itemValues_;
  std::string title_;
};

// One item chosen: ItemIndex, whose value is the InputValue.
class TCustomTxRadioGroup : public TCustomTxGroup {
  VORNAK_CLASS(TCustomTxRadioGroup)
 public:
  using TCustomTxGroup::TCustomTxGroup;

  int32_t ItemIndex() const { return itemIndex_; }
  // Chooses item i (-1 none): InputValue becomes its value, Text its item.
  void SetItemIndex(int32_t i);
  bool IsMarked(int i) const override { return i == itemIndex_; }

  // Snapshot after the group's: ItemIndex (integer).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // The value chooses the first item standing for it.
  void ShowValue() override;

 private:
  int32_t itemIndex_ = -1;
};

class TTxRadioGroup : public TCustomTxRadioGroup {
  VORNAK_CLASS(TTxRadioGroup)
 public:
  using TCustomTxRadioGroup::TCustomTxRadioGroup;
};

// Any items checked: CheckItems holds '1' for a checked item and '0' for
// another, one character per item; the InputValue is the checked items'
// values joined by commas.
class TCustomTxCheckGroup : public TCustomTxRadioGroup {
  VORNAK_CLASS(TCustomTxCheckGroup)
 public:
  using TCustomTxRadioGroup::TCustomTxRadioGroup;

  const std::string& CheckItems() const { return checkItems_; }
  void SetCheckItems(std::string checks);
  bool IsMarked(int i) const override;

  // Snapshot after the radio group's: CheckItems (string).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // Checks the items whose values the comma-separated value lists.
  void ShowValue() override;

 private:
  std::string checkItems_;
};

class TTxCheckGroup : public TCustomTxCheckGroup {
  VORNAK_CLASS(TTxCheckGroup)
 public:
  using TCustomTxCheckGroup::TCustomTxCheckGroup;
};

}  // namespace vornak
