// Font, pen and brush: their published properties and copies.
#include "persist/object/graphic_objects.h"

#include <cstdlib>

namespace vornak {
namespace {

// a * b / c rounded half away from zero (the platform's MulDiv).
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  // The product is formed in 64 bits, so two large int32 factors do not overflow before dividing.
  int64_t product = static_cast<int64_t>(a) * b;
  int64_t quotient = product / c;
  int64_t remainder = product % c;
  // A remainder of at least half the divisor moves the quotient one step away from zero. MulDiv(7,
  // 1, 2): quotient 3, remainder 1, 2 ≥ 2, so 4. MulDiv(-7, 1, 2): quotient -3, remainder -1, so
  // -4.
  if (2 * std::llabs(remainder) >= std::llabs(c)) quotient += ((product < 0) != (c < 0)) ? -1 : 1;
  return static_cast<int32_t>(quotient);
}

}  // namespace

// Stored in files by name, in this order: never rename or reorder.
const ClassInfo& TRvFont::StaticClassInfo() {
  // Size is published but never stored, so a file carries only Height and the font is rebuilt from
  // it.
  static const ClassInfo info = ClassInfo::Of<TRvFont, TPersistent>(
      "TRvFont",
      {
          Property::Integer("Charset", &TRvFont::Charset, &TRvFont::SetCharset).MappedAs("TFontCharset"),
          Property::Integer("Color", &TRvFont::Color, &TRvFont::SetColor).MappedAs("TColor"),
          Property::Integer("Height", &TRvFont::Height, &TRvFont::SetHeight),
          Property::String("Name", &TRvFont::Name, &TRvFont::SetName),
          Property::Enumeration("Pitch", {"fpDefault", "fpVariable", "fpFixed"}, &TRvFont::Pitch,
                                &TRvFont::SetPitch, 0),
          Property::Integer("Size", &TRvFont::Size, &TRvFont::SetSize).StoredWhen([](const TPersistent&) {
            return false;  // Height carries it
          }),
          Property::Set("Style", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, &TRvFont::Style,
                        &TRvFont::SetStyle),
      });
  return info;
}

// The sign is flipped, so a negative height gives a positive point size. Each direction rounds, so
// Size after SetSize can differ from the points that were set.
int32_t TRvFont::Size() const { return -MulDiv(height_, 72, kPixelsPerInch); }

// The inverse of Size: positive points give a negative height.
void TRvFont::SetSize(int32_t points) { height_ = -MulDiv(points, kPixelsPerInch, 72); }

// Only the stored fields are copied; Size has no field of its own and follows from height_. Any
// other destination goes to TPersistent::AssignTo, which does nothing.
void TRvFont::AssignTo(TPersistent& dest) const {
  auto* font = dynamic_cast<TRvFont*>(&dest);
  if (!font) return TPersistent::AssignTo(dest);
  font->charset_ = charset_;
  font->color_ = color_;
  font->height_ = height_;
  font->name_ = name_;
  font->pitch_ = pitch_;
  font->style_ = style_;
}

const ClassInfo& TRvPen::StaticClassInfo() {
  // Each list of names gives the order of its values. Mode's default is the index of pmCopy, and
  // Width defaults to 1.
  static const ClassInfo info = ClassInfo::Of<TRvPen, TPersistent>(
      "TRvPen",
      {
          Property::Integer("Color", &TRvPen::Color, &TRvPen::SetColor, 0).MappedAs("TColor"),
          Property::Enumeration("Mode",
                                {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot",
                                 "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge",
                                 "pmMask", "pmNotMask", "pmXor", "pmNotXor"},
                                &TRvPen::Mode, &TRvPen::SetMode, static_cast<int64_t>(TPenMode::pmCopy)),
          Property::Enumeration("Style",
                                {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear",
                                 "psInsideFrame"},
                                &TRvPen::Style, &TRvPen::SetStyle, 0),
          Property::Integer("Width", &TRvPen::Width, &TRvPen::SetWidth, 1),
      });
  return info;
}

// All four pen fields are copied; any other destination is ignored by the base.
void TRvPen::AssignTo(TPersistent& dest) const {
  auto* pen = dynamic_cast<TRvPen*>(&dest);
  if (!pen) return TPersistent::AssignTo(dest);
  pen->color_ = color_;
  pen->mode_ = mode_;
  pen->style_ = style_;
  pen->width_ = width_;
}

const ClassInfo& TRvBrush::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TRvBrush, TPersistent>(
      "TRvBrush",
      {
          Property::Integer("Color", &TRvBrush::Color, &TRvBrush::SetColor, 0xFFFFFF).MappedAs("TColor"),
          Property::Enumeration("Style",
                                {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal",
                                 "bsBDiagonal", "bsCross", "bsDiagCross"},
                                &TRvBrush::Style, &TRvBrush::SetStyle, 0),
      });
  return info;
}

// Both brush fields are copied; any other destination is ignored by the base.
void TRvBrush::AssignTo(TPersistent& dest) const {
  auto* brush = dynamic_cast<TRvBrush*>(&dest);
  if (!brush) return TPersistent::AssignTo(dest);
  brush->color_ = color_;
  brush->style_ = style_;
}

}  // namespace vornak
