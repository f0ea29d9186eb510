// Labels and input boxes: published properties, painting, values and the
// snapshots.
#include "drawing/shapes/labels.h"

#include <algorithm>
#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/snapshot_values.h"
#include "persist/text/rounding.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// The label's published set: `width`/`height` are the names a class
// publishes its box sizes under (files keep the spelling of each class).
template <class T>
std::vector<PropertyInfo> LabelProperties(const char* width, const char* height, bool withText = true) {
  // The published order follows the push order: Alignment, AutoSize, Caption, Font, then Text only
  // when withText is set, then Pen, Brush, Transparent, WordWrap, Frame, Yd and the two sizes.
  // Callers that drop entries remove them by name afterwards.
  std::vector<PropertyInfo> props = {
      Property::Enumeration<T>("Alignment", AlignmentNames(), &T::Alignment, &T::SetAlignment, 0),
      Property::Boolean<T>("AutoSize", &T::AutoSize, &T::SetAutoSize, false),
      TCustomFigure::CaptionProperty(),
      Property::Object<T>("Font", &T::Font)};
  if (withText) props.push_back(Property::String<T>("Text", &T::Text, &T::SetText));
  props.push_back(TCustomFigure::PenProperty());
  props.push_back(TCustomFigure::BrushProperty());
  props.push_back(Property::Boolean<T>("Transparent", &T::Transparent, &T::SetTransparent, false));
  props.push_back(Property::Boolean<T>("WordWrap", &T::WordWrap, &T::SetWordWrap, false));
  props.push_back(Property::Set<T>("Frame", FrameSideNames(), &T::Frame, &T::SetFrame, kAllFrameSides));
  props.push_back(Property::Object<T>("Yd", &T::Yd));
  props.push_back(Property::Float<T>(width, &T::TXWidth, &T::SetTXWidth));
  props.push_back(Property::Float<T>(height, &T::TXHeight, &T::SetTXHeight));
  return props;
}

// Appends `more` after `props` in their given order, so a class's own properties follow the shared
// label set.
template <class T>
std::vector<PropertyInfo> With(std::vector<PropertyInfo> props, std::vector<PropertyInfo> more) {
  for (PropertyInfo& p : more) props.push_back(std::move(p));
  return props;
}

// Every string list in the snapshots below goes through these two helpers, so each list is stored
// in the list's own stream format.
void WriteList(ValueWriter& writer, const TRvStringList& list) { list.WriteStrings(writer); }
void ReadList(ValueReader& reader, TRvStringList& list) { list.ReadStrings(reader); }

// The mark before a choice's item.
constexpr const char* kMarked = "●";
constexpr const char* kUnmarked = "○";

}  // namespace

// ---- label

const ClassInfo& TCustomTxLabel::StaticClassInfo() {
  // Built once, on the first call, and reused afterwards; this base passes no property list,
  // unlike TTxLabel below.
  static const ClassInfo info = ClassInfo::Of<TCustomTxLabel, TCustomSRectangle>("TCustomTxLabel");
  return info;
}

const ClassInfo& TTxLabel::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TTxLabel, TCustomTxLabel>("TTxLabel", LabelProperties<TTxLabel>("TxWidth", "TxHeight"));
  return info;
}

const ClassInfo& TPjLabel::StaticClassInfo() {
  // Same set as TTxLabel, but bound to TPjLabel's accessors through the template argument.
  static const ClassInfo info =
      ClassInfo::Of<TPjLabel, TTxLabel>("TPjLabel", LabelProperties<TPjLabel>("TxWidth", "TxHeight"));
  return info;
}

const ClassInfo& TRepLabel::StaticClassInfo() {
  using T = TRepLabel;
  // The label set plus Align, whose names follow the TAlign order; the default 0 is alNone.
  static const ClassInfo info = ClassInfo::Of<T, TTxLabel>(
      "TRepLabel", With<T>(LabelProperties<T>("TxWidth", "TxHeight"),
                           {Property::Enumeration<T>("Align",
                                                     {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"},
                                                     &T::Align, &T::SetAlign, 0)}));
  return info;
}

// BoxText receives this object as its persistent base.
TCustomTxLabel::TCustomTxLabel(TRvPersistent* owner)
    : TCustomSRectangle(owner), BoxText(static_cast<TRvPersistent&>(*this)) {}

TCustomTxLabel::~TCustomTxLabel() = default;

void TCustomTxLabel::FitToText(Canvas& canvas) {
  // Width and height are the pixel extents plus 2, turned into model lengths; the height is
  // measured on "W" so that it does not depend on the text.
  Extended w = ToModelLength(canvas.TextExtent(Text()).cx + 2);
  Extended h = ToModelLength(canvas.TextExtent("W").cy + 2);
  // Sizes that are not positive (the negated test also rejects NaN) and unchanged sizes return
  // before any change, so no notification is sent.
  if (!(w > 0) || !(h > 0) || (w == TXWidth() && h == TXHeight())) return;
  {
    // Both sizes are set inside one lock scope, and a single NotifyChanged follows once the scope
    // ends.
    LockScope quiet(*this);
    SetTXWidth(w);
    SetTXHeight(h);
  }
  NotifyChanged();
}

void TCustomTxLabel::Draw(PaintRecord& record) { DrawLabel(record, ShownText(), {}); }

void TCustomTxLabel::DrawLabel(PaintRecord& record, const std::string& text, const LabelInk& ink) {
  Canvas& canvas = record.canvas;
  // Recorded on every paint, so EditFontSize reflects the last painted font.
  editFontSize_ = Font().Size();
  vornak::Font font = CanvasFont();
  if (ink.blackOnWhite) font.color = kBlack;
  canvas.SetFont(font);
  // The font must already be on the canvas because FitToText measures with it, and the fit must
  // come before CalcBounds so the bounds include the new size.
  if (AutoSize()) FitToText(canvas);
  LogicalRect bounds = CalcBounds();
  // Top and bottom are swapped so the text rectangle lists its top edge first, as DrawText
  // expects.
  LogicalRect textRect{bounds.left, bounds.bottom, bounds.right, bounds.top};
  if (!Transparent()) {
    // The saver restores the brush, so the fill colour does not carry over to the text or the
    // frame.
    CanvasStateSaver saved(canvas);
    canvas.SetBrush({ink.blackOnWhite ? kWhite : canvas.GetBrush().color, BrushStyle::Solid});
    canvas.FillRect(bounds);
  }
  DrawUnderText(record, bounds);
  {
    // DrawText and DrawContent may change the font or the text alignment (the group boxes do); the
    // saver keeps those changes away from the frame.
    CanvasStateSaver saved(canvas);
    DrawText(canvas, textRect, text);
    DrawContent(canvas, textRect);
  }
  // A LabelInk with frame cleared leaves the box without its frame sides.
  if (!ink.frame) return;
  CanvasStateSaver saved(canvas);
  // Only the colour is forced to black; the pen keeps its width.
  if (ink.blackOnWhite) canvas.SetPen({kBlack, canvas.GetPen().width});
  TCustomSRectangle::Draw(record);
}

void TCustomTxLabel::DrawText(Canvas& canvas, const LogicalRect& textRect, const std::string& text) {
  DrawInto(canvas, textRect, text, Alignment());
}

// Scales that are not positive, or are NaN, return before anything changes. With sx == sy == 2 the
// font is scaled by 2 and then the box; with unequal scales only the box changes.
void TCustomTxLabel::Transform(ModelPoint centre, TDocView* view, Extended angle, Extended sx, Extended sy) {
  if (!(sx > 0 && sy > 0)) return;
  if (sx == sy) ScaleFont(sx);
  TCustomSRectangle::Transform(centre, view, angle, sx, sy);
}

// ReadData reads these parts in exactly this order, so any field added here must be added there in
// the same place.
void TCustomTxLabel::WriteData(ValueWriter& writer) const {
  TCustomSRectangle::WriteData(writer);
  WriteFont(writer);
  WriteFlagsAndText(writer);
}

void TCustomTxLabel::ReadData(ValueReader& reader) {
  TCustomSRectangle::ReadData(reader);
  ReadFont(reader);
  ReadFlagsAndText(reader);
}

void TCustomTxLabel::AssignTo(TPersistent& dest) const {
  TCustomSRectangle::AssignTo(dest);
  // The box is copied for any destination; the text only when the destination is also a label.
  if (auto* label = dynamic_cast<TCustomTxLabel*>(&dest)) label->AssignText(*this);
}

void TRepLabel::SetAlign(TAlign align) { SetPlainField(*this, align_, align); }

void TRepLabel::WriteData(ValueWriter& writer) const {
  TTxLabel::WriteData(writer);
  // Align comes after all of the label's data, as one byte.
  WriteSnapshotByte(writer, static_cast<uint8_t>(align_));
}

void TRepLabel::ReadData(ValueReader& reader) {
  TTxLabel::ReadData(reader);
  // kAlignCount is the bound passed for valid Align values.
  ReadEnumByte(reader, align_, kAlignCount);
}

void TRepLabel::AssignTo(TPersistent& dest) const {
  TTxLabel::AssignTo(dest);
  // Align is copied only when the destination is a report label.
  if (auto* label = dynamic_cast<TRepLabel*>(&dest)) label->align_ = align_;
}

// ---- input base

const ClassInfo& TCustomTxInput::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomTxInput, TCustomTxLabel>("TCustomTxInput");
  return info;
}

void TCustomTxInput::SetInputValue(std::string value) {
  // An equal value returns before Changing, so repeated sets send no notifications.
  if (value == inputValue_) return;
  Changing();
  {
    // The store and ShowValue's SetText run inside one lock scope, enclosed by a single
    // Changing/Changed pair.
    LockScope quiet(*this);
    inputValue_ = std::move(value);
    ShowValue();
  }
  Changed();
}

void TCustomTxInput::ShowValue() { SetText(inputValue_); }

void TCustomTxInput::WriteData(ValueWriter& writer) const {
  TCustomTxLabel::WriteData(writer);
  // Text is already in the label's part, so the value is stored next to it.
  writer.WriteString(inputValue_);
}

void TCustomTxInput::ReadData(ValueReader& reader) {
  TCustomTxLabel::ReadData(reader);
  // Assigned directly: ShowValue does not run and no change is sent, so Text stays exactly as it
  // was read.
  inputValue_ = reader.ReadString();
}

void TCustomTxInput::AssignTo(TPersistent& dest) const {
  TCustomTxLabel::AssignTo(dest);
  if (auto* input = dynamic_cast<TCustomTxInput*>(&dest)) input->inputValue_ = inputValue_;
}

// With items {"Red","Green"} and values {"r"}: item 0 gives "r", item 1 gives "Green" (values is
// shorter), and index 2 gives "".
std::string ItemValue(const TRvStringList& items, const TRvStringList& values, int i) {
  if (i < 0 || i >= items.Count()) return {};
  if (i < values.Count() && !values.Strings(i).empty()) return values.Strings(i);
  return items.Strings(i);
}

int FindItemValue(const TRvStringList& items, const TRvStringList& values, const std::string& value) {
  // A linear scan where the first match wins, so when values repeat, the lowest index is returned.
  // An empty value matches only an item whose text is empty and whose value is missing or empty.
  for (int i = 0; i < items.Count(); ++i) {
    if (ItemValue(items, values, i) == value) return i;
  }
  return -1;
}

// ---- edit box

const ClassInfo& TCustomTxEdit::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomTxEdit, TCustomTxInput>("TCustomTxEdit");
  return info;
}

// The position of each name is its TEditStyle value, so this order must stay the same as the enum.
std::vector<std::string> EditStyleNames() {
  return {"ctEdit",      "ctShow",      "ctCallEditor",  "ctCallList", "ctCallListEditor",
          "ctIntEdit",   "ctNumEdit",   "ctByteEdit",    "ctTPenStyle", "ctTPenMode",
          "ctTBrushStyle", "ctTColor",  "ctTAlignment",  "ctTRectType"};
}

const ClassInfo& TTxEdit::StaticClassInfo() {
  using T = TTxEdit;
  static const ClassInfo info = ClassInfo::Of<T, TCustomTxEdit>(
      "TTxEdit",
      With<T>(LabelProperties<T>("TxWidth", "TxHeight"),
              {Property::Enumeration<T>("EditStyle", EditStyleNames(), &T::EditStyle, &T::SetEditStyle, 0),
               Property::Object<T>("Items", &T::Items), Property::Object<T>("ItemValues", &T::ItemValues),
               Property::Boolean<T>("Sorted", &T::Sorted, &T::SetSorted, false),
               Property::String<T>("InputValue", &T::InputValue, &T::SetInputValue)}));
  return info;
}

TCustomTxEdit::TCustomTxEdit(TRvPersistent* owner)
    : TCustomTxInput(owner), items_(std::make_unique<TRvStringList>()), itemValues_(std::make_unique<TRvStringList>()) {}

TCustomTxEdit::~TCustomTxEdit() = default;

void TCustomTxEdit::SetEditStyle(TEditStyle style) { SetPlainField(*this, editStyle_, style); }
void TCustomTxEdit::SetSorted(bool on) { SetPlainField(*this, sorted_, on); }

void TCustomTxEdit::ShowValue() {
  // With items {"Yes","No"} and values {"1","0"}, the value "0" finds item 1 and shows "No"; the
  // value "maybe" finds nothing and shows "maybe" itself.
  int i = FindItemValue(*items_, *itemValues_, InputValue());
  SetText(i >= 0 ? items_->Strings(i) : InputValue());
}

void TCustomTxEdit::WriteData(ValueWriter& writer) const {
  TCustomTxInput::WriteData(writer);
  WriteSnapshotByte(writer, static_cast<uint8_t>(editStyle_));
  WriteList(writer, *items_);
  WriteList(writer, *itemValues_);
  writer.WriteBoolean(sorted_);
}

void TCustomTxEdit::ReadData(ValueReader& reader) {
  TCustomTxInput::ReadData(reader);
  // kEditStyleCount is the bound passed for valid styles; ReadData must keep the order WriteData
  // uses.
  ReadEnumByte(reader, editStyle_, kEditStyleCount);
  ReadList(reader, *items_);
  ReadList(reader, *itemValues_);
  sorted_ = reader.ReadBoolean();
}

void TCustomTxEdit::AssignTo(TPersistent& dest) const {
  TCustomTxInput::AssignTo(dest);
  auto* edit = dynamic_cast<TCustomTxEdit*>(&dest);
  if (!edit) return;
  edit->editStyle_ = editStyle_;
  // The lists' contents are copied into the destination's own lists; no list is shared.
  edit->items_->Assign(*items_);
  edit->itemValues_->Assign(*itemValues_);
  edit->sorted_ = sorted_;
}

// ---- memo

const ClassInfo& TCustomTxMemo::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomTxMemo, TCustomTxInput>("TCustomTxMemo");
  return info;
}

const ClassInfo& TTxMemo::StaticClassInfo() {
  using T = TTxMemo;
  // The memo spells its sizes TXWidth/TXHeight, has no Text property, and then drops AutoSize and
  // the pen entry by name before adding Strings last.
  std::vector<PropertyInfo> props = LabelProperties<T>("TXWidth", "TXHeight", false);
  // A memo publishes no AutoSize and no pen.
  std::erase_if(props, [](const PropertyInfo& p) { return p.Name() == "AutoSize" || p.Name() == "PPen"; });
  props.push_back(Property::Object<T>("Strings", &T::Strings));
  static const ClassInfo info = ClassInfo::Of<T, TCustomTxMemo>("TTxMemo", std::move(props));
  return info;
}

TCustomTxMemo::TCustomTxMemo(TRvPersistent* owner)
    : TCustomTxInput(owner), strings_(std::make_unique<TRvStringList>()) {}

TCustomTxMemo::~TCustomTxMemo() = default;

void TCustomTxMemo::WriteData(ValueWriter& writer) const {
  TCustomTxInput::WriteData(writer);
  // Strings follow the input value, after all of the label's data.
  WriteList(writer, *strings_);
}

void TCustomTxMemo::ReadData(ValueReader& reader) {
  TCustomTxInput::ReadData(reader);
  ReadList(reader, *strings_);
}

void TCustomTxMemo::AssignTo(TPersistent& dest) const {
  TCustomTxInput::AssignTo(dest);
  if (auto* memo = dynamic_cast<TCustomTxMemo*>(&dest)) memo->strings_->Assign(*strings_);
}

// ---- choice boxes

const ClassInfo& TCustomTxGroup::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomTxGroup, TCustomTxInput>("TCustomTxGroup");
  return info;
}

const ClassInfo& TCustomTxRadioGroup::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomTxRadioGroup, TCustomTxGroup>("TCustomTxRadioGroup");
  return info;
}

const ClassInfo& TCustomTxCheckGroup::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomTxCheckGroup, TCustomTxRadioGroup>("TCustomTxCheckGroup");
  return info;
}

namespace {

template <class T>
std::vector<PropertyInfo> GroupProperties() {
  // A group has no Text from the label set; AutoSize and WordWrap are removed, and Columns, with a
  // default of 1, is added at the end.
  std::vector<PropertyInfo> props = LabelProperties<T>("TxWidth", "TxHeight", false);
  std::erase_if(props, [](const PropertyInfo& p) { return p.Name() == "AutoSize" || p.Name() == "WordWrap"; });
  props.push_back(Property::Integer<T>("Columns", &T::Columns, &T::SetColumns, 1));
  return props;
}

}  // namespace

const ClassInfo& TTxRadioGroup::StaticClassInfo() {
  using T = TTxRadioGroup;
  // The radio group publishes Text among its own properties, and ItemIndex with a default of -1.
  static const ClassInfo info = ClassInfo::Of<T, TCustomTxRadioGroup>(
      "TTxRadioGroup", With<T>(GroupProperties<T>(),
                               {Property::Integer<T>("ItemIndex", &T::ItemIndex, &T::SetItemIndex, -1),
                                Property::Object<T>("Items", &T::Items), Property::Object<T>("ItemValues", &T::ItemValues),
                                Property::String<T>("Text", &T::Text, &T::SetText),
                                Property::String<T>("Title", &T::Title, &T::SetTitle),
                                Property::String<T>("InputValue", &T::InputValue, &T::SetInputValue)}));
  return info;
}

const ClassInfo& TTxCheckGroup::StaticClassInfo() {
  using T = TTxCheckGroup;
  // The check group publishes CheckItems in place of ItemIndex, Text and InputValue.
  static const ClassInfo info = ClassInfo::Of<T, TCustomTxCheckGroup>(
      "TTxCheckGroup", With<T>(GroupProperties<T>(),
                               {Property::String<T>("CheckItems", &T::CheckItems, &T::SetCheckItems),
                                Property::Object<T>("Items", &T::Items), Property::Object<T>("ItemValues", &T::ItemValues),
                                Property::String<T>("Title", &T::Title, &T::SetTitle)}));
  return info;
}

TCustomTxGroup::TCustomTxGroup(TRvPersistent* owner)
    : TCustomTxInput(owner), items_(std::make_unique<TRvStringList>()), itemValues_(std::make_unique<TRvStringList>()) {}

TCustomTxGroup::~TCustomTxGroup() = default;

void TCustomTxGroup::SetColumns(int32_t n) {
  // Values below 1 are ignored, which keeps columns_ at least 1 for the divisions in DrawContent.
  if (n >= 1) SetPlainField(*this, columns_, n);
}

void TCustomTxGroup::SetTitle(std::string title) { SetPlainField(*this, title_, title); }

void TCustomTxGroup::DrawContent(Canvas& canvas, const LogicalRect& textRect) const {
  const int count = items_->Count();
  if (count == 0) return;
  const int32_t lineHeight = canvas.TextExtent("W").cy + 4;
  // When top >= bottom, logical y grows upwards, so each step down the box subtracts.
  const int32_t down = textRect.top >= textRect.bottom ? -1 : 1;
  // Items go column by column. With 5 items and 2 columns, rows = (5+1)/2 = 3: items 0 to 2 fill
  // column 0 and items 3 and 4 fill column 1.
  const int rows = (count + columns_ - 1) / columns_;
  const int32_t columnWidth = (textRect.right - textRect.left) / columns_;
  canvas.SetTextAlign({TextAlignX::Left, TextAlignY::Top});
  for (int i = 0; i < count; ++i) {
    int column = i / rows, row = i % rows;
    // The offset (row + 1) leaves one line height, plus 4 units, clear at the top before the first
    // row; x is 4 units inside the column.
    LogicalPoint at{textRect.left + 4 + column * columnWidth, textRect.top + down * (4 + (row + 1) * lineHeight)};
    // The mark is put directly in front of the item text, with no space between them.
    canvas.TextOut(at, std::string(IsMarked(i) ? kMarked : kUnmarked) + items_->Strings(i));
  }
}

void TCustomTxGroup::WriteData(ValueWriter& writer) const {
  TCustomTxInput::WriteData(writer);
  writer.WriteInteger(columns_);
  WriteList(writer, *items_);
  WriteList(writer, *itemValues_);
  writer.WriteString(title_);
}

void TCustomTxGroup::ReadData(ValueReader& reader) {
  TCustomTxInput::ReadData(reader);
  int32_t columns = reader.ReadInteger();
  // A count outside 1..1000 keeps the old value, but it has still been read, so the fields after
  // it stay in place.
  if (columns >= 1 && columns <= 1000) columns_ = columns;
  ReadList(reader, *items_);
  ReadList(reader, *itemValues_);
  title_ = reader.ReadString();
}

void TCustomTxGroup::AssignTo(TPersistent& dest) const {
  TCustomTxInput::AssignTo(dest);
  auto* group = dynamic_cast<TCustomTxGroup*>(&dest);
  if (!group) return;
  group->columns_ = columns_;
  // The destination gets copies of the lists in its own list objects.
  group->items_->Assign(*items_);
  group->itemValues_->Assign(*itemValues_);
  group->title_ = title_;
}

void TCustomTxRadioGroup::SetItemIndex(int32_t i) {
  // An index outside -1..Count-1 becomes -1; with 3 items, 5 becomes -1.
  if (i < -1 || i >= Items().Count()) i = -1;
  if (i == -1) {
    // Clearing the choice leaves InputValue and Text as they were.
    SetPlainField(*this, itemIndex_, i);
    return;
  }
  // SetInputValue runs ShowValue, which picks the first item with that value, so the index is set
  // again afterwards. With values {"a","a"}, choosing item 1 ends at 1, not 0.
  SetInputValue(ItemValue(Items(), ItemValues(), i));
  SetPlainField(*this, itemIndex_, i);
}

void TCustomTxRadioGroup::ShowValue() {
  // A value that no item stands for gives -1, and Text then shows the raw value.
  itemIndex_ = FindItemValue(Items(), ItemValues(), InputValue());
  SetText(itemIndex_ >= 0 ? Items().Strings(itemIndex_) : InputValue());
}

void TCustomTxRadioGroup::WriteData(ValueWriter& writer) const {
  TCustomTxGroup::WriteData(writer);
  writer.WriteInteger(itemIndex_);
}

void TCustomTxRadioGroup::ReadData(ValueReader& reader) {
  TCustomTxGroup::ReadData(reader);
  int32_t i = reader.ReadInteger();
  // The group's data, including Items, is read before this line, so the bound uses the loaded
  // items; an out-of-range index is stored as -1.
  itemIndex_ = i >= -1 && i < Items().Count() ? i : -1;
}

void TCustomTxRadioGroup::AssignTo(TPersistent& dest) const {
  TCustomTxGroup::AssignTo(dest);
  if (auto* group = dynamic_cast<TCustomTxRadioGroup*>(&dest)) group->itemIndex_ = itemIndex_;
}

// Stored as given; no check is made against the item count.
void TCustomTxCheckGroup::SetCheckItems(std::string checks) { SetPlainField(*this, checkItems_, checks); }

bool TCustomTxCheckGroup::IsMarked(int i) const {
  // A position past the string's end, or any character other than '1', counts as unmarked. "101"
  // marks items 0 and 2, and leaves item 3 unmarked.
  return i >= 0 && i < static_cast<int>(checkItems_.size()) && checkItems_[i] == '1';
}

void TCustomTxCheckGroup::ShowValue() {
  std::vector<std::string> chosen;
  // `<=` keeps one last piece, so "" gives {""} and "a,,b" gives {"a","","b"}; "a,b" splits at 1,
  // then takes "b" up to the end and stops at start 4.
  for (size_t start = 0; start <= InputValue().size();) {
    size_t comma = InputValue().find(',', start);
    if (comma == std::string::npos) comma = InputValue().size();
    chosen.push_back(InputValue().substr(start, comma - start));
    start = comma + 1;
  }
  // Rebuilt to exactly one character per item, which drops all earlier checks.
  checkItems_.assign(Items().Count(), '0');
  for (int i = 0; i < Items().Count(); ++i) {
    // An empty piece checks each item whose ItemValue is empty.
    if (std::ranges::find(chosen, ItemValue(Items(), ItemValues(), i)) != chosen.end()) checkItems_[i] = '1';
  }
  // Text shows the comma-separated value itself, not the item texts.
  SetText(InputValue());
}

void TCustomTxCheckGroup::WriteData(ValueWriter& writer) const {
  TCustomTxRadioGroup::WriteData(writer);
  // CheckItems follows the radio group's data, which includes ItemIndex.
  writer.WriteString(checkItems_);
}

void TCustomTxCheckGroup::ReadData(ValueReader& reader) {
  TCustomTxRadioGroup::ReadData(reader);
  // Read as stored; its length is not checked against Items.
  checkItems_ = reader.ReadString();
}

void TCustomTxCheckGroup::AssignTo(TPersistent& dest) const {
  TCustomTxRadioGroup::AssignTo(dest);
  if (auto* group = dynamic_cast<TCustomTxCheckGroup*>(&dest)) group->checkItems_ = checkItems_;
}

}  // namespace vornak
