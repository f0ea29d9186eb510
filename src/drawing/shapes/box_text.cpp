// The text of a box: its fields, the canvas font, drawing and the snapshot.
#include "drawing/shapes/box_text.h"

#include <cmath>

#include "drawing/figures/field_changes.h"
#include "drawing/figures/font_snapshot.h"
#include "persist/text/rounding.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// The text's size on paper, as a screen of 96 pixels per inch showed it.
constexpr int32_t kTextPixelsPerInch = 96;
// Example: a font size of 10 gives Round(25.4) = 25 points, which FontHeightFromSize turns into a
// height at 96 pixels per inch.
constexpr Extended kPaperSizeFactor = 2.54L;
// The text starts this far inside the box's left and top edges.
constexpr int32_t kTextMargin = 4;

// Left justify, and any value outside the three named ones, falls through to Left.
TextAlignX ToAlignX(TAlignment a) {
  switch (a) {
    case TAlignment::taRightJustify: return TextAlignX::Right;
    case TAlignment::taCenter: return TextAlignX::Center;
    case TAlignment::taLeftJustify: break;
  }
  return TextAlignX::Left;
}

}  // namespace

BoxText::BoxText(TRvPersistent& owner) : owner_(owner), font_(std::make_unique<TRvFont>()) {}

BoxText::~BoxText() = default;

void BoxText::SetText(std::string text) { SetPlainField(owner_, text_, text); }
void BoxText::SetAutoSize(bool on) { SetPlainField(owner_, autoSize_, on); }
void BoxText::SetTransparent(bool on) { SetPlainField(owner_, transparent_, on); }
void BoxText::SetWordWrap(bool on) { SetPlainField(owner_, wordWrap_, on); }

vornak::Font BoxText::CanvasFont() const {
  vornak::Font font;
  font.name = font_->Name();
  font.color = static_cast<Color>(font_->Color());
  font.style = font_->Style();
  font.charset = static_cast<uint8_t>(font_->Charset());
  auto points = static_cast<int32_t>(Round(font_->Size() * kPaperSizeFactor));
  font.height = FontHeightFromSize(points, kTextPixelsPerInch);
  return font;
}

void BoxText::DrawInto(Canvas& canvas, const LogicalRect& rect, const std::string& text,
                       TAlignment alignment) const {
  canvas.SetBrush({kWhite, BrushStyle::Clear});
  // Moving the text down means a smaller y when top is the larger y, and a larger y otherwise, so
  // the margin goes inward for both orientations of rect.
  const int32_t down = rect.top >= rect.bottom ? -kTextMargin : kTextMargin;
  // The right edge moves by the same margin as the left, so the width of the text area is
  // unchanged; the bottom stays where it is.
  LogicalRect inner{rect.left + kTextMargin, rect.top + down, rect.right + kTextMargin, rect.bottom};
  canvas.TextRect(inner, text, {ToAlignX(alignment), wordWrap_, true});
}

void BoxText::ScaleFont(Extended factor) {
  // !(factor > 0) also rejects NaN.
  if (!(factor > 0) || !std::isfinite(factor)) return;
  const int32_t size = font_->Size();
  // The unrounded size is restarted from the font when none is held or the font size was changed
  // elsewhere. Example: size 10 and factor 1.04 three times gives 10.4, 10.816, 11.249, so the
  // font shows 10, 11, 11; scaling the rounded size each time would stay at 10 forever.
  if (exactSize_ <= 0 || Round(exactSize_) != size) exactSize_ = size;
  exactSize_ *= factor;
  auto rounded = static_cast<int32_t>(Round(exactSize_));
  // Results outside 1..9999 leave the font size as it was.
  if (rounded > 0 && rounded < 10000) font_->SetSize(rounded);
}

void BoxText::WriteFont(ValueWriter& writer) const { WriteFontSnapshot(writer, *font_); }

void BoxText::ReadFont(ValueReader& reader) {
  ReadFontSnapshot(reader, *font_);
  // The next ScaleFont starts again from the size just read.
  exactSize_ = 0;
}

void BoxText::WriteFlagsAndText(ValueWriter& writer) const {
  // The write order Transparent, AutoSize, WordWrap must match the read order in ReadFlagsAndText.
  for (bool b : {transparent_, autoSize_, wordWrap_}) writer.WriteBoolean(b);
  writer.WriteString(text_);
}

void BoxText::ReadFlagsAndText(ValueReader& reader) {
  transparent_ = reader.ReadBoolean();
  autoSize_ = reader.ReadBoolean();
  wordWrap_ = reader.ReadBoolean();
  text_ = reader.ReadString();
}

void BoxText::AssignText(const BoxText& source) {
  font_->Assign(*source.font_);
  text_ = source.text_;
  autoSize_ = source.autoSize_;
  transparent_ = source.transparent_;
  wordWrap_ = source.wordWrap_;
  exactSize_ = 0;
}

void DrawFrameSides(Canvas& canvas, const LogicalPoint (&corners)[4], uint8_t frame) {
  // Side i runs from corner j to corner k.
  struct Side {
    FrameSide side;
    int from, to;
  };
  // Corners are (-,-), (+,-), (+,+), (-,+), so top joins the two corners with +y. Example: frame =
  // fsLeft | fsBottom (9) draws corner 3 to 0 and corner 0 to 1.
  static constexpr Side kSides[] = {{fsLeft, 3, 0}, {fsTop, 2, 3}, {fsRight, 1, 2}, {fsBottom, 0, 1}};
  for (const Side& s : kSides) {
    if (frame & s.side) canvas.Line(corners[s.from], corners[s.to]);
  }
}

}  // namespace vornak
