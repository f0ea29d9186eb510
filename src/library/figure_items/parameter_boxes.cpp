// Parameter, bar data, choice and memo boxes.
#include "library/figure_items/parameter_boxes.h"

#include <algorithm>

#include "drawing/figures/field_changes.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

constexpr int32_t kBlue = 0xFF0000;  // 0xBBGGRR

}  // namespace

// ---- parameter boxes

const ClassInfo& TCustomGjCsEdit::StaticClassInfo() {
  // The class info is built on the first call and the same object is returned to every later call;
  // it names TCustomGjInput as the base and publishes no properties of its own.
  static const ClassInfo info = ClassInfo::Of<TCustomGjCsEdit, TCustomGjInput>("TCustomGjCsEdit");
  return info;
}

// Set in the constructor body, so this box and the two boxes derived from it start with a blue
// font until a read or an assignment replaces the font.
TCustomGjCsEdit::TCustomGjCsEdit(TRvPersistent* owner) : TCustomGjInput(owner) { Font().SetColor(kBlue); }

const ClassInfo& TGjCsEdit::StaticClassInfo() {
  using B = TCustomGjInput;
  // The published list includes the item lists, the sorted flag and the input value, which the bar
  // data box below leaves out.
  static const ClassInfo info = ClassInfo::Of<TGjCsEdit, TCustomGjCsEdit>(
      "TGjCsEdit", {B::AlignmentProperty(), B::AutoSizeProperty(), CaptionProperty(), B::TextProperty(),
                    B::FontProperty(), PenProperty(), BrushProperty(), B::TransparentProperty(),
                    B::WordWrapProperty(), B::FrameProperty(), B::YdProperty(), B::WidthProperty(),
                    B::HeightProperty(), B::EditStyleProperty(), B::ItemsProperty(), B::ItemValuesProperty(),
                    B::SortedProperty(), B::InputValueProperty()});
  return info;
}

TGjCsEdit::TGjCsEdit(TRvPersistent* owner) : TCustomGjCsEdit(owner) {
  // The defaults are set while the box is locked; SetItemIndex, for one, skips Changing and
  // Changed when Lock() is true.
  LockScope quiet(*this);
  SetEditStyle(TEditStyle::ctByteEdit);
}

const ClassInfo& TGjGhZjEdit::StaticClassInfo() {
  using B = TCustomGjInput;
  static const ClassInfo info = ClassInfo::Of<TGjGhZjEdit, TCustomGjCsEdit>(
      "TGjGhZjEdit", {B::AlignmentProperty(), B::AutoSizeProperty(), CaptionProperty(), B::TextProperty(),
                      B::FontProperty(), PenProperty(), BrushProperty(), B::TransparentProperty(),
                      B::WordWrapProperty(), B::FrameProperty(), B::YdProperty(), B::WidthProperty(),
                      B::HeightProperty(), B::InputValueProperty()});
  return info;
}

TGjGhZjEdit::TGjGhZjEdit(TRvPersistent* owner) : TCustomGjCsEdit(owner) {
  LockScope quiet(*this);
  // The bar data box differs from the parameter box only in its edit style and its starting size.
  SetEditStyle(TEditStyle::ctCallListEditor);
  SetTXWidth(300);
  SetTXHeight(54);
}

// ---- choice box

const ClassInfo& TGjRadio::StaticClassInfo() {
  using B = TCustomGjInput;
  using R = TGjRadio;
  // Width and Height are published here as "TxWidth" and "TxHeight"; Columns defaults to 1 and
  // ItemIndex to -1, the same as the fields' own initial values.
  static const ClassInfo info = ClassInfo::Of<R, TCustomGjInput>(
      "TGjRadio", {B::AlignmentProperty(), CaptionProperty(), B::FontProperty(), PenProperty(), BrushProperty(),
                   B::TransparentProperty(), B::FrameProperty(), B::YdProperty(), B::WidthProperty("TxWidth"),
                   B::HeightProperty("TxHeight"), Property::Integer("Columns", &R::Columns, &R::SetColumns, 1),
                   Property::Integer("ItemIndex", &R::ItemIndex, &R::SetItemIndex, -1), B::ItemsProperty(),
                   B::ItemValuesProperty(), B::TextProperty(), Property::String("Title", &R::Title, &R::SetTitle),
                   B::InputValueProperty()});
  return info;
}

TGjRadio::TGjRadio(TRvPersistent* owner) : TCustomGjInput(owner) {}

void TGjRadio::SetColumns(int32_t columns) {
  // Zero or negative counts are ignored, and ReadData keeps the same rule, so DrawText can divide
  // the width by Columns_.
  if (columns >= 1) SetPlain(Columns_, columns);
}

std::string TGjRadio::ItemValue(int index) const {
  // An index outside the items gives an empty string; with 3 items and 2 item values, index 2
  // gives the third item's own text.
  if (index < 0 || index >= Items().Count()) return {};
  return index < ItemValues().Count() ? ItemValues().Strings(index) : Items().Strings(index);
}

void TGjRadio::SetItemIndex(int32_t index) {
  // The accepted range is -1 to Items().Count()-1; with no items, max(0, 1) also lets 0 through,
  // and the range test further down then leaves value and text alone.
  if (index < -1 || index >= std::max(Items().Count(), 1)) return;
  if (index == ItemIndex_) return;
  // While locked or loading only the index is stored: no change notification is sent and Text and
  // InputValue keep what they had.
  if (Lock() || IsLoading()) {
    ItemIndex_ = index;
    return;
  }
  // Changing and Changed bracket the whole update, and the two base setters inside run locked, so
  // one choice gives one notification pair.
  Changing();
  {
    LockScope quiet(*this);
    ItemIndex_ = index;
    // For -1 only the index changes; value and text keep what they had.
    if (index >= 0 && index < Items().Count()) {
      // The base setters are called directly so that this class's SetInputValue, which searches
      // the items again and can call SetItemIndex, is not re-entered.
      TCustomGjInput::SetInputValue(ItemValue(index));
      TCustomGjInput::SetText(Items().Strings(index));
    }
  }
  Changed();
}

void TGjRadio::SetInputValue(const std::string& value) {
  for (int i = 0; i < Items().Count(); ++i) {
    // An item matches when its value or its own text equals value; the loop takes the first match,
    // so with duplicates the lowest index wins.
    if (ItemValue(i) != value && Items().Strings(i) != value) continue;
    if (i != ItemIndex_) return SetItemIndex(i);
    // The item chosen already (as a read gives ItemIndex before the value):
    // the value and its item's text are still taken.
    TCustomGjInput::SetInputValue(ItemValue(i));
    TCustomGjInput::SetText(Items().Strings(i));
    return;
  }
  // With no matching item the value is passed to the base as given and ItemIndex is not changed
  // here.
  TCustomGjInput::SetInputValue(value);
}

void TGjRadio::Draw(PaintRecord& record) {
  // When printing, a box whose Text is "0" draws nothing at all, not even its frame or title.
  if (record.purpose == PaintPurpose::Printing && Text() == "0") return;
  // Normal drawing and printing show the Title; every other purpose shows that purpose's
  // PurposeText instead.
  DrawBox(record, record.purpose == PaintPurpose::Normal || record.purpose == PaintPurpose::Printing
                        ? Title_
                        : PurposeText(record.purpose));
}

// The title on the first line, then the items in Columns columns, the
// chosen one marked by a filled circle.
void TGjRadio::DrawText(Canvas& canvas, const LogicalRect& rect, const std::string& text) {
  TCustomGjInput::DrawText(canvas, rect, text);
  // Line height is the height of "W", at least 1, so rows and the mark never collapse to zero
  // size.
  const int32_t line = std::max(canvas.TextExtent("W").cy, 1);
  // Each column gets an equal share; a rect 300 wide with 2 columns gives 150 per column.
  const int32_t width = (rect.right - rect.left) / Columns_;
  // When top is below bottom in value, down is -1 and rows step the other way, so they always run
  // from the top edge into the rect.
  const int32_t down = rect.top > rect.bottom ? -1 : 1;
  for (int i = 0; i < Items().Count(); ++i) {
    const int32_t x = rect.left + (i % Columns_) * width;
    // Item i sits in column i % Columns_ and row 1 + i / Columns_; with 2 columns, item 3 is in
    // column 1, row 2, at y = top + down * line * 2.
    const int32_t y = rect.top + down * line * (1 + i / Columns_);
    const int32_t mark = line / 2;
    // The saver restores the canvas for each item, so the filled brush of the chosen item does not
    // carry over to the next circles.
    CanvasStateSaver saver(canvas);
    if (i == ItemIndex_) canvas.SetBrush({canvas.GetFont().color, BrushStyle::Solid});
    canvas.Ellipse({x, y + down * (line - mark) / 2, x + mark, y + down * (line + mark) / 2});
    // A clear brush before the text keeps the item text's background from being filled.
    canvas.SetBrush({kWhite, BrushStyle::Clear});
    canvas.SetTextAlign({TextAlignX::Left, down < 0 ? TextAlignY::Top : TextAlignY::Top});
    canvas.TextOut({x + line, y}, Items().Strings(i));
  }
}

// Order after the base data: Columns, ItemIndex, Title; ReadData reads them back in this order.
void TGjRadio::WriteData(ValueWriter& writer) const {
  TCustomGjInput::WriteData(writer);
  writer.WriteInteger(Columns_);
  writer.WriteInteger(ItemIndex_);
  writer.WriteString(Title_);
}

void TGjRadio::ReadData(ValueReader& reader) {
  TCustomGjInput::ReadData(reader);
  int32_t columns = reader.ReadInteger();
  // A stored column count below 1 is ignored and the current count kept.
  if (columns >= 1) Columns_ = columns;
  // Values below -1 become -1; the upper end is not limited, so an index past the items marks no
  // circle in DrawText.
  ItemIndex_ = std::max(reader.ReadInteger(), -1);
  Title_ = reader.ReadString();
}

void TGjRadio::AssignTo(TPersistent& dest) const {
  TCustomGjInput::AssignTo(dest);
  // The radio fields are copied only when dest is also a TGjRadio; any other destination gets the
  // base's assignment only.
  if (auto* d = dynamic_cast<TGjRadio*>(&dest)) {
    d->Columns_ = Columns_;
    d->ItemIndex_ = ItemIndex_;
    d->Title_ = Title_;
  }
}

// ---- memo

const ClassInfo& TGjMemo::StaticClassInfo() {
  using B = TCustomGjInput;
  using M = TGjMemo;
  // Text is not in this list; Strings is published as an object property, read through Strings and
  // written through SetStrings.
  static const ClassInfo info = ClassInfo::Of<M, TCustomGjInput>(
      "TGjMemo", {B::AlignmentProperty(), CaptionProperty(), B::FontProperty(), BrushProperty(),
                  B::TransparentProperty(), B::WordWrapProperty(), B::FrameProperty(), B::YdProperty(),
                  B::WidthProperty(), B::HeightProperty(), Property::Object<M>("Strings", &M::Strings, &M::SetStrings)});
  return info;
}

// Strings_ is created here, and every member below dereferences it without a null check.
TGjMemo::TGjMemo(TRvPersistent* owner) : TCustomGjInput(owner), Strings_(std::make_unique<TRvStringList>()) {}

void TGjMemo::SetStrings(TRvStringList* lines) {
  // A null list is ignored; otherwise it goes through SetText, so lines and Text change together.
  if (lines) SetText(lines->Text());
}

void TGjMemo::SetText(const std::string& text) {
  TRvStringList lines;
  lines.SetText(text);
  // Both must match to skip: equal lines with a different Text string still go on to set Text.
  if (lines.Lines() == Strings_->Lines() && text == Text()) return;
  // The lines are taken before the base SetText, which may start the update that reads Strings_.
  Strings_->SetLines(lines.Lines());
  TCustomGjInput::SetText(text);
}

void TGjMemo::SetInputValue(const std::string& value) {
  Strings_->SetText(value);  // first: the update takes Text from the lines
  TCustomGjInput::SetInputValue(value);
}

void TGjMemo::UpdateFigure() {
  TCustomGjInput::UpdateFigure();
  std::string joined;
  // Lines "a" and "b" join to "a\r\nb".
  for (const std::string& line : Strings_->Lines()) joined += (joined.empty() ? "" : "\r\n") + line;
  if (joined != Text()) {
    // The rebuilt Text is set under the lock, so correcting it here does not start another change.
    LockScope quiet(*this);
    TCustomGjInput::SetText(joined);
  }
}

void TGjMemo::WriteData(ValueWriter& writer) const {
  TCustomGjInput::WriteData(writer);
  // A count, then that many strings; ReadData reads them back the same way, and a count of zero or
  // less reads none.
  writer.WriteInteger(Strings_->Count());
  for (const std::string& line : Strings_->Lines()) writer.WriteString(line);
}

void TGjMemo::ReadData(ValueReader& reader) {
  TCustomGjInput::ReadData(reader);
  const int32_t count = reader.ReadInteger();
  std::vector<std::string> lines;
  for (int32_t i = 0; i < count; ++i) lines.push_back(reader.ReadString());
  // Only the lines are read; Text is taken from them in UpdateFigure.
  Strings_->SetLines(std::move(lines));
}

void TGjMemo::AssignTo(TPersistent& dest) const {
  TCustomGjInput::AssignTo(dest);
  // Lines are copied only into another memo.
  if (auto* d = dynamic_cast<TGjMemo*>(&dest)) d->Strings_->Assign(*Strings_);
}

}  // namespace vornak
