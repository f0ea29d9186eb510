// The platform's drawing attributes that documents embed inline ("Font.Color",
// "PPen.Width"): font, pen and brush, publishing the platform's properties in
// its order and with its defaults so that files interchange.
#pragma once

#include <cstdint>
#include <string>

#include "persist/object/class_info.h"

namespace vornak {

enum class TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };
// Set bits of TRvFont::Style.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

enum class TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum class TPenMode : uint8_t {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor,
};
enum class TBrushStyle : uint8_t { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

// Published: Charset (TFontCharset), Color (TColor), Height, Name, Pitch
// (default fpDefault), Size (not stored: Height carries it), Style.
class TRvFont : public TPersistent {
  VORNAK_CLASS(TRvFont)

 public:
  static constexpr int kPixelsPerInch = 96;  // of the logical screen
  static constexpr const char* kDefaultName = "宋体";

  TRvFont() = default;

  int32_t Charset() const { return charset_; }
  void SetCharset(int32_t v) { charset_ = static_cast<uint8_t>(v); }
  int32_t Color() const { return color_; }
  void SetColor(int32_t v) { color_ = v; }
  int32_t Height() const { return height_; }  // pixels; negative: character height
  void SetHeight(int32_t v) { height_ = v; }
  const std::string& Name() const { return name_; }
  void SetName(std::string v) { name_ = std::move(v); }
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch v) { pitch_ = v; }
  int32_t Size() const;  // points, from Height
  void SetSize(int32_t points);
  uint8_t Style() const { return style_; }  // TFontStyle bits
  void SetStyle(uint8_t v) { style_ = v & 0x0F; }

  void AssignTo(TPersistent& dest) const override;

 private:
  uint8_t charset_ = 1;  // DEFAULT_CHARSET
  int32_t color_ = static_cast<int32_t>(0x80000008u);  // clWindowText
  int32_t height_ = -11;  // 8 points
  std::string name_ = kDefaultName;
  TFontPitch pitch_ = TFontPitch::fpDefault;
  uint8_t style_ = 0;
};

// Published: Color (default clBlack), Mode (pmCopy), Style (psSolid), Width (1).
class TRvPen : public TPersistent {
  VORNAK_CLASS(TRvPen)

 public:
  TRvPen() = default;

  int32_t Color() const { return color_; }
  void SetColor(int32_t v) { color_ = v; }
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode v) { mode_ = v; }
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle v) { style_ = v; }
  int32_t Width() const { return width_; }
  void SetWidth(int32_t v) { width_ = v > 0 ? v : 1; }

  void AssignTo(TPersistent& dest) const override;

 private:
  int32_t color_ = 0;  // clBlack
  TPenMode mode_ = TPenMode::pmCopy;
  TPenStyle style_ = TPenStyle::psSolid;
  int32_t width_ = 1;
};

// Published: Color (default clWhite), Style (bsSolid).
class TRvBrush : public TPersistent {
  VORNAK_CLASS(TRvBrush)

 public:
  TRvBrush() = default;

  int32_t Color() const { return color_; }
  void SetColor(int32_t v) { color_ = v; }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle v) { style_ = v; }

  void AssignTo(TPersistent& dest) const override;

 private:
  int32_t color_ = 0xFFFFFF;  // clWhite
  TBrushStyle style_ = TBrushStyle::bsSolid;
};

}  // namespace vornak
