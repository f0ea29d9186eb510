// Input boxes: fields, the label drawing by purpose, moves and the snapshot.
#include "library/figure_items/input_box.h"

#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/snapshot_values.h"
#include "library/library_texts.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

using I = TCustomGjInput;

void WriteStrings(ValueWriter& writer, const TRvStringList& list) {
  writer.WriteInteger(list.Count());
  for (const std::string& line : list.Lines()) writer.WriteString(line);
}

void ReadStrings(ValueReader& reader, TRvStringList& list) {
  const int32_t count = reader.ReadInteger();
  std::vector<std::string> lines;
  for (int32_t i = 0; i < count; ++i) lines.push_back(reader.ReadString());
  list.SetLines(std::move(lines));
}

}  // namespace

const ClassInfo& TCustomGjInput::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomGjInput, TCustomFigure>("TCustomGjInput");
  return info;
}

PropertyInfo I::AlignmentProperty(TAlignment stored) {
  return Property::Enumeration("Alignment", AlignmentNames(), &I::Alignment, &I::SetAlignment,
                               static_cast<int>(stored));
}
PropertyInfo I::AutoSizeProperty() { return Property::Boolean("AutoSize", &I::AutoSize, &I::SetAutoSize, false); }
PropertyInfo I::TextProperty() { return Property::String("Text", &I::Text, &I::SetText); }
PropertyInfo I::FontProperty() { return Property::Object("Font", &I::Font); }
PropertyInfo I::TransparentProperty(bool stored) {
  return Property::Boolean("Transparent", &I::Transparent, &I::SetTransparent, stored);
}
PropertyInfo I::WordWrapProperty() { return Property::Boolean("WordWrap", &I::WordWrap, &I::SetWordWrap, false); }
PropertyInfo I::FrameProperty() {
  // The names text boxes and labels store their sides under.
  return Property::Set("Frame", FrameSideNames(), &I::Frame, &I::SetFrame, kAllFrameSides);
}
PropertyInfo I::YdProperty() { return Property::Object("Yd", &I::Yd); }
PropertyInfo I::WidthProperty(const char* name) { return Property::Float(name, &I::TXWidth, &I::SetTXWidth); }
PropertyInfo I::HeightProperty(const char* name) { return Property::Float(name, &I::TXHeight, &I::SetTXHeight); }
PropertyInfo I::EditStyleProperty() {
  return Property::Enumeration("EditStyle", EditStyleNames(), &I::EditStyle, &I::SetEditStyle);
}
PropertyInfo I::ItemsProperty() { return Property::Object("Items", &I::Items); }
PropertyInfo I::ItemValuesProperty() { return Property::Object("ItemValues", &I::ItemValues); }
PropertyInfo I::SortedProperty() { return Property::Boolean("Sorted", &I::Sorted, &I::SetSorted, false); }
PropertyInfo I::InputValueProperty() { return Property::String("InputValue", &I::InputValue, &I::SetInputValue); }

TCustomGjInput::TCustomGjInput(TRvPersistent* owner)
    : TCustomFigure(owner),
      Yd_(std::make_unique<TTxPointOff>(this)),
      Font_(std::make_unique<TRvFont>()),
      Items_(std::make_unique<TRvStringList>()),
      ItemValues_(std::make_unique<TRvStringList>()) {}

TCustomGjInput::~TCustomGjInput() = default;

void TCustomGjInput::SetTXWidth(Extended v) { SetCheckedField(*this, TXWidth_, v, [](Extended x) { return x > 0; }); }

void TCustomGjInput::SetTXHeight(Extended v) {
  SetCheckedField(*this, TXHeight_, v, [](Extended x) { return x > 0; });
}

void TCustomGjInput::SetAlignment(TAlignment a) {
  if (static_cast<int>(a) < kAlignmentCount) SetPlain(Alignment_, a);
}

void TCustomGjInput::SetEditStyle(TEditStyle style) {
  if (static_cast<int>(style) < kEditStyleCount) SetPlain(EditStyle_, style);
}

void TCustomGjInput::SetText(const std::string& text) { SetPlain(Text_, text); }

void TCustomGjInput::SetInputValue(const std::string& value) {
  ChangeField(*this, value == InputValue_ && value == Text_, [&] {
    InputValue_ = value;
    Text_ = value;
  });
}

void TCustomGjInput::SetBoxState(const ParameterBoxState& state) {
  LockScope quiet(*this);
  SetCaption(state.caption);
  Text_ = state.text;
  InputValue_ = state.inputValue;
}

// ---- geometry

LogicalRect TCustomGjInput::BoxRect() const {
  ModelPoint low = Yd_->Point();
  LogicalPoint a = ToLogical(low), b = ToLogical({low.x + TXWidth_, low.y + TXHeight_});
  return LogicalRect{a.x, a.y, b.x, b.y}.Normalized();
}

LogicalRect TCustomGjInput::CalcBounds() const { return BoxRect(); }

void TCustomGjInput::PlaceAt(TDocView*, ModelPoint p) {
  ModelPoint at = Yd_->Point();
  Translate({p.x - at.x, p.y - at.y});
}

void TCustomGjInput::Translate(ModelPoint d) {
  Yd_->Relocate({Yd_->X() + d.x, Yd_->Y() + d.y});
  Changed();
}

void TCustomGjInput::SetPoints(const std::vector<PickedPoint>& points) {
  if (points.empty()) return;
  Yd_->SetPicked(points.front());
  Changed();
}

// ---- drawing

std::string TCustomGjInput::ShownText(PaintPurpose purpose) const {
  if (purpose != PaintPurpose::Captions && purpose != PaintPurpose::CaptionsAsIs) return Text_;
  if (!Caption().empty()) return Caption();
  if (purpose == PaintPurpose::CaptionsAsIs && IsParameterBox()) return Caption();
  return std::string(library_texts::kVariableText);
}

void TCustomGjInput::DrawText(PaintRecord& record, const LogicalRect& rect, const std::string& text) {
  TextRectFormat format;
  format.align = Alignment_ == TAlignment::taCenter        ? TextAlignX::Center
                 : Alignment_ == TAlignment::taRightJustify ? TextAlignX::Right
                                                            : TextAlignX::Left;
  format.wordWrap = WordWrap_;
  record.canvas.TextRect(rect, text, format);
}

void TCustomGjInput::DrawLabel(PaintRecord& record, const std::string& text) {
  Canvas& canvas = record.canvas;
  const bool printing = record.purpose == PaintPurpose::Printing;
  const bool blackOnWhite = printing && IsParameterBox();
  const int32_t height = static_cast<int32_t>(std::lround(Font_->Size() * 2.54));
  canvas.SetFont(LogicalFont(Font_->Name(), height, blackOnWhite ? kBlack : static_cast<Color>(Font_->Color())));
  if (AutoSize_) {
    // Fitted quietly: the size follows the text shown.
    TextSize size = canvas.TextExtent(text), w = canvas.TextExtent("W");
    TXWidth_ = ToModelLength(size.cx + 2);
    TXHeight_ = ToModelLength(w.cy + 2);
    UpdateBounds();
  }
  LogicalRect box = BoxRect();
  LogicalRect rect{box.left, box.bottom, box.right, box.top};  // top edge first: y grows upwards
  if (!Transparent_) {
    CanvasStateSaver saver(canvas);
    canvas.SetBrush({blackOnWhite ? kWhite : canvas.GetBrush().color, BrushStyle::Solid});
    canvas.FillRect(box);
  }
  DrawContent(record, box);
  {
    CanvasStateSaver saver(canvas);
    canvas.SetBrush({kWhite, BrushStyle::Clear});
    DrawText(record, {rect.left + 4, rect.top - 4, rect.right + 4, rect.bottom}, text);
  }
  if (printing || Frame_ == 0) return;
  if (blackOnWhite) canvas.SetPen({kBlack, canvas.GetPen().width});
  // box is normalised: its top is the lower y, the bottom edge of the paper.
  const LogicalPoint corners[4] = {
      {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
  DrawFrameSides(canvas, corners, Frame_);
}

void TCustomGjInput::Draw(PaintRecord& record) {
  if (record.purpose == PaintPurpose::Printing && Text_ == "0") return;
  DrawLabel(record, ShownText(record.purpose));
}

void TCustomGjInput::DrawOutline(PaintRecord& record) { record.canvas.Rectangle(BoxRect()); }

// ---- snapshot

void TCustomGjInput::WriteData(ValueWriter& writer) const {
  TCustomFigure::WriteData(writer);
  WriteSnapshotByte(writer, static_cast<uint8_t>(Alignment_));
  Yd_->WriteData(writer);
  writer.WriteExtended(TXWidth_);
  writer.WriteExtended(TXHeight_);
  WriteSnapshotByte(writer, Frame_);
  writer.WriteString(Font_->Name());
  writer.WriteInteger(Font_->Color());
  writer.WriteInteger(Font_->Height());
  WriteSnapshotByte(writer, Font_->Style());
  writer.WriteBoolean(AutoSize_);
  writer.WriteBoolean(Transparent_);
  writer.WriteBoolean(WordWrap_);
  writer.WriteString(Text_);
  writer.WriteString(InputValue_);
  WriteSnapshotByte(writer, static_cast<uint8_t>(EditStyle_));
  WriteStrings(writer, *Items_);
  WriteStrings(writer, *ItemValues_);
  writer.WriteBoolean(Sorted_);
}

void TCustomGjInput::ReadData(ValueReader& reader) {
  TCustomFigure::ReadData(reader);
  ReadEnumByte(reader, Alignment_, kAlignmentCount);
  Yd_->ReadData(reader);
  ReadCheckedExtended(reader, TXWidth_, [](Extended v) { return v > 0; });
  ReadCheckedExtended(reader, TXHeight_, [](Extended v) { return v > 0; });
  Frame_ = reader.ReadByte() & kAllFrameSides;
  Font_->SetName(reader.ReadString());
  Font_->SetColor(reader.ReadInteger());
  Font_->SetHeight(reader.ReadInteger());
  Font_->SetStyle(reader.ReadByte());
  AutoSize_ = reader.ReadBoolean();
  Transparent_ = reader.ReadBoolean();
  WordWrap_ = reader.ReadBoolean();
  Text_ = reader.ReadString();
  InputValue_ = reader.ReadString();
  ReadEnumByte(reader, EditStyle_, kEditStyleCount);
  ReadStrings(reader, *Items_);
  ReadStrings(reader, *ItemValues_);
  Sorted_ = reader.ReadBoolean();
}

void TCustomGjInput::AssignTo(TPersistent& dest) const {
  TCustomFigure::AssignTo(dest);
  auto* d = dynamic_cast<TCustomGjInput*>(&dest);
  if (!d) return;
  d->Yd_->Assign(*Yd_);
  d->TXWidth_ = TXWidth_;
  d->TXHeight_ = TXHeight_;
  d->Frame_ = Frame_;
  d->Alignment_ = Alignment_;
  d->AutoSize_ = AutoSize_;
  d->Transparent_ = Transparent_;
  d->WordWrap_ = WordWrap_;
  d->Font_->Assign(*Font_);
  d->Text_ = Text_;
  d->InputValue_ = InputValue_;
  d->EditStyle_ = EditStyle_;
  d->Items_->Assign(*Items_);
  d->ItemValues_->Assign(*ItemValues_);
  d->Sorted_ = Sorted_;
}

}  // namespace vornak
