// Pens, brushes and fonts as the canvas takes them: plain values with the
// platform's defaults.  Colours are 0x00BBGGRR; values with the top bit set
// are system colours (graphics_names.h).
#pragma once

#include <cstdint>
#include <string>

namespace vornak {

using Color = uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

// Enumerations in the platform's order: the positions are stored in files
// (by name) and must not change.
enum class PenStyle : uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };
enum class PenMode : uint8_t {
  Black, White, Nop, Not, Copy, NotCopy, MergePenNot, MaskPenNot,
  MergeNotPen, MaskNotPen, Merge, NotMerge, Mask, NotMask, Xor, NotXor,
};
enum class BrushStyle : uint8_t { Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };
enum class FontPitch : uint8_t { Default, Variable, Fixed };

// Font style flags, a set of the platform's (bit i = member i).
enum FontStyleFlag : uint8_t {
  kFontBold = 1 << 0,
  kFontItalic = 1 << 1,
  kFontUnderline = 1 << 2,
  kFontStrikeOut = 1 << 3,
};

// Font character sets used by the system's files.
inline constexpr uint8_t kDefaultCharset = 1;
inline constexpr uint8_t kGb2312Charset = 134;

// Width in logical units of the device context; 0 and 1 draw one pixel.
struct Pen {
  Color color = kBlack;
  int32_t width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  Color color = kWhite;
  BrushStyle style = BrushStyle::Solid;
  friend bool operator==(const Brush&, const Brush&) = default;
};

// height follows the device context: logical units, negative for the
// character height without internal leading (as sizes give it), positive
// for the cell height, 0 for the device's default.  escapement turns the
// text counter-clockwise, in tenths of degrees.
struct Font {
  std::string name = "宋体";  // UTF-8
  int32_t height = -12;       // 9 points at 96 pixels per inch
  Color color = kBlack;
  uint8_t style = 0;          // FontStyleFlag bits
  uint8_t charset = kDefaultCharset;
  FontPitch pitch = FontPitch::Default;
  int32_t escapement = 0;
  friend bool operator==(const Font&, const Font&) = default;
};

// The height of a font of `points` on a device of `pixelsPerInch`:
// -round(points * pixelsPerInch / 72), halves away from zero.
int32_t FontHeightFromSize(int32_t points, int32_t pixelsPerInch);
// The inverse: round(-height * 72 / pixelsPerInch).
int32_t FontSizeFromHeight(int32_t height, int32_t pixelsPerInch);

// Where TextOut's point lies on the text's box.
enum class TextAlignX : uint8_t { Left, Center, Right };
enum class TextAlignY : uint8_t { Top, Baseline, Bottom };
struct TextAlign {
  TextAlignX x = TextAlignX::Left;
  TextAlignY y = TextAlignY::Top;
  friend bool operator==(const TextAlign&, const TextAlign&) = default;
};

}  // namespace vornak
