// Identifier tables of the graphics values.
#include "drawing/graphics_names.h"

#include <array>

#include "persist/text/integer_text.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

constexpr std::array<std::string_view, 7> kPenStyles = {
    "psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"};
// The static_assert ties the table length to the enum: adding a PenStyle member without a name, or
// a name without a member, stops the build, so a name's position stays equal to its member's
// value.
static_assert(kPenStyles.size() == static_cast<size_t>(PenStyle::InsideFrame) + 1);

// Names in PenMode member order, so position 4, "pmCopy", is PenMode::Copy, the Pen default.
constexpr std::array<std::string_view, 16> kPenModes = {
    "pmBlack",       "pmWhite",      "pmNop",  "pmNot",     "pmCopy",        "pmNotCopy",
    "pmMergePenNot", "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge",
    "pmMask",        "pmNotMask",    "pmXor",  "pmNotXor"};
static_assert(kPenModes.size() == static_cast<size_t>(PenMode::NotXor) + 1);

constexpr std::array<std::string_view, 8> kBrushStyles = {
    "bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"};
static_assert(kBrushStyles.size() == static_cast<size_t>(BrushStyle::DiagCross) + 1);

// The position is the FontPitch value: "fpFixed" at 2 is FontPitch::Fixed.
constexpr std::array<std::string_view, 3> kFontPitches = {"fpDefault", "fpVariable", "fpFixed"};
static_assert(kFontPitches.size() == static_cast<size_t>(FontPitch::Fixed) + 1);

// Position i names the flag bit i, so "fsItalic" at 1 stands for kFontItalic, value 2.
constexpr std::array<std::string_view, 4> kFontStyles = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
// With four names the last bit is 1 << 3 = 8, which must equal kFontStrikeOut; a flag added to the
// header without a name here fails this check.
static_assert(1u << (kFontStyles.size() - 1) == kFontStrikeOut);

// The top bit marks a system colour; each system entry below ORs its index into it, and
// ColorToIdent casts a Color to int32_t so these negative values compare equal.
constexpr int32_t kSystemColor = static_cast<int32_t>(0x80000000u);

// Lookups scan from the front, so of two names with one value the first is written: 0xC0C0C0 turns
// into "clSilver", though "clLtGray" still reads back as 0xC0C0C0; likewise 0x808080 writes as
// "clGray".
constexpr std::array<IdentValue, 53> kColors = {{
    {"clBlack", 0x000000},     {"clMaroon", 0x000080},   {"clGreen", 0x008000},
    {"clOlive", 0x008080},     {"clNavy", 0x800000},     {"clPurple", 0x800080},
    {"clTeal", 0x808000},      {"clGray", 0x808080},     {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},       {"clLime", 0x00FF00},     {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF},  {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},     {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},     {"clMedGray", 0xA4A0A0},  {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
    {"clScrollBar", kSystemColor | 0},          {"clBackground", kSystemColor | 1},
    {"clActiveCaption", kSystemColor | 2},      {"clInactiveCaption", kSystemColor | 3},
    {"clMenu", kSystemColor | 4},               {"clWindow", kSystemColor | 5},
    {"clWindowFrame", kSystemColor | 6},        {"clMenuText", kSystemColor | 7},
    {"clWindowText", kSystemColor | 8},         {"clCaptionText", kSystemColor | 9},
    {"clActiveBorder", kSystemColor | 10},      {"clInactiveBorder", kSystemColor | 11},
    {"clAppWorkSpace", kSystemColor | 12},      {"clHighlight", kSystemColor | 13},
    {"clHighlightText", kSystemColor | 14},     {"clBtnFace", kSystemColor | 15},
    {"clBtnShadow", kSystemColor | 16},         {"clGrayText", kSystemColor | 17},
    {"clBtnText", kSystemColor | 18},           {"clInactiveCaptionText", kSystemColor | 19},
    {"clBtnHighlight", kSystemColor | 20},      {"cl3DDkShadow", kSystemColor | 21},
    {"cl3DLight", kSystemColor | 22},           {"clInfoText", kSystemColor | 23},
    {"clInfoBk", kSystemColor | 24},            {"clHotLight", kSystemColor | 26},
    {"clGradientActiveCaption", kSystemColor | 27}, {"clGradientInactiveCaption", kSystemColor | 28},
    {"clMenuHighlight", kSystemColor | 29},     {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
}};

// Identifier and byte value of each character set; IdentToCharset narrows these values to uint8_t,
// so every entry stays in 0..255.
constexpr std::array<IdentValue, 19> kCharsets = {{
    {"ANSI_CHARSET", 0},         {"DEFAULT_CHARSET", 1},      {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},         {"SHIFTJIS_CHARSET", 128},   {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},      {"GB2312_CHARSET", 134},     {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},      {"TURKISH_CHARSET", 162},    {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},     {"ARABIC_CHARSET", 178},     {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},    {"THAI_CHARSET", 222},       {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
}};
// Keeps the header's kDefaultCharset and kGb2312Charset in step with the entries at positions 1
// and 7.
static_assert(kCharsets[1].value == kDefaultCharset && kCharsets[7].value == kGb2312Charset);

// Linear, case-insensitive search whose hit position becomes the enum value; "PSDASH" gives
// PenStyle::Dash (1), and an unknown name gives nullopt.
template <typename E, size_t N>
std::optional<E> FindName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (SameText(names[i], name)) return static_cast<E>(i);
  }
  return std::nullopt;
}

// Returns the first entry with the value, which is what makes a duplicated value write under its
// first name.
template <size_t N>
std::optional<std::string_view> IdentOf(const std::array<IdentValue, N>& table, int32_t value) {
  for (const auto& entry : table) {
    if (entry.value == value) return entry.ident;
  }
  return std::nullopt;
}

// Case-insensitive; the first matching identifier wins, and none gives nullopt.
template <size_t N>
std::optional<int32_t> ValueOf(const std::array<IdentValue, N>& table, std::string_view ident) {
  for (const auto& entry : table) {
    if (SameText(entry.ident, ident)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace

std::span<const std::string_view> PenStyleNames() { return kPenStyles; }
std::span<const std::string_view> PenModeNames() { return kPenModes; }
std::span<const std::string_view> BrushStyleNames() { return kBrushStyles; }
std::span<const std::string_view> FontPitchNames() { return kFontPitches; }
std::span<const std::string_view> FontStyleNames() { return kFontStyles; }

// Indexes without a check, so the argument must be a declared member; a value cast in from outside
// 0..6 reads past the table.
std::string_view PenStyleName(PenStyle style) { return kPenStyles[static_cast<size_t>(style)]; }
std::string_view PenModeName(PenMode mode) { return kPenModes[static_cast<size_t>(mode)]; }
std::string_view BrushStyleName(BrushStyle style) { return kBrushStyles[static_cast<size_t>(style)]; }

std::optional<PenStyle> PenStyleFromName(std::string_view name) { return FindName<PenStyle>(kPenStyles, name); }
std::optional<PenMode> PenModeFromName(std::string_view name) { return FindName<PenMode>(kPenModes, name); }
std::optional<BrushStyle> BrushStyleFromName(std::string_view name) {
  return FindName<BrushStyle>(kBrushStyles, name);
}

// Only bits 0 to 3 are read, and higher bits are dropped. Style 5 (bold and underline) gives
// "[fsBold,fsUnderline]", and 0 gives "[]". The size test puts a comma only once a name follows
// the opening bracket.
std::string FontStyleText(uint8_t style) {
  std::string text = "[";
  for (size_t i = 0; i < kFontStyles.size(); ++i) {
    if (!(style & (1u << i))) continue;
    if (text.size() > 1) text += ',';
    text += kFontStyles[i];
  }
  return text + "]";
}

std::span<const IdentValue> ColorIdents() { return kColors; }

// The int32_t cast lets a top-bit Color such as 0x80000005 match the table's kSystemColor | 5.
std::optional<std::string_view> ColorToIdent(Color color) {
  return IdentOf(kColors, static_cast<int32_t>(color));
}

std::optional<Color> IdentToColor(std::string_view ident) {
  if (auto value = ValueOf(kColors, ident)) return static_cast<Color>(*value);
  return std::nullopt;
}

// A colour with no name is written as "$" plus hexadecimal. Widening the unsigned Color to int64_t
// keeps a top-bit value non-negative.
std::string ColorToString(Color color) {
  if (auto ident = ColorToIdent(color)) return std::string(*ident);
  return "$" + IntToHex(static_cast<int64_t>(color), 8);
}

std::span<const IdentValue> CharsetIdents() { return kCharsets; }

// The byte widens to int32_t and is compared against the table values; a byte not in the table
// gives nullopt.
std::optional<std::string_view> CharsetToIdent(uint8_t charset) { return IdentOf(kCharsets, charset); }

std::optional<uint8_t> IdentToCharset(std::string_view ident) {
  if (auto value = ValueOf(kCharsets, ident)) return static_cast<uint8_t>(*value);
  return std::nullopt;
}

}  // namespace vornak
