/*
 * Tests conversions between text names and graphics enumerations, colours, character sets and font
 * sizes. Names convert in both directions. Lookups ignore case and return an empty optional for an
 * unknown name or value. Font heights are derived from point sizes and resolutions, and converted
 * back again.
 */
#include "drawing/graphics_names.h"

#include <gtest/gtest.h>

namespace vornak {
namespace {

TEST(GraphicsNames, EnumerationsByPosition) {
  EXPECT_EQ(PenStyleName(PenStyle::DashDotDot), "psDashDotDot");
  EXPECT_EQ(PenModeName(PenMode::NotXor), "pmNotXor");
  EXPECT_EQ(BrushStyleName(BrushStyle::FDiagonal), "bsFDiagonal");
  // Lookups by name ignore case, so both lower- and upper-case spellings match.
  EXPECT_EQ(PenStyleFromName("psclear"), PenStyle::Clear);
  EXPECT_EQ(PenModeFromName("PMXOR"), PenMode::Xor);
  EXPECT_EQ(BrushStyleFromName("bsDiagCross"), BrushStyle::DiagCross);
  EXPECT_EQ(PenStyleFromName("psNone"), std::nullopt);
  EXPECT_EQ(PenModeNames().size(), 16u);
  // A font style set prints as bracketed, comma-separated names, and an empty set prints as [].
  EXPECT_EQ(FontStyleText(kFontBold | kFontUnderline), "[fsBold,fsUnderline]");
  EXPECT_EQ(FontStyleText(0), "[]");
}

TEST(GraphicsNames, Colors) {
  struct Case {
    const char* name;
    Color color;
    const char* text;
  } cases[] = {
      {"basic", 0xFF0000, "clBlue"},
      {"green as the figures use it", 0x008000, "clGreen"},
      {"first name of a shared value", 0x808080, "clGray"},
      {"system colour", 0x80000005, "clWindow"},
      {"none", 0x1FFFFFFF, "clNone"},
      {"unnamed", 0x00FF8040, "$00FF8040"},
      {"unnamed grey", 0xAFAFAF, "$00AFAFAF"},
  };
  // Colour values keep blue in the high byte, so 0xFF0000 is clBlue, and a value with no name
  // prints as $ followed by eight hex digits.
  for (const auto& c : cases) EXPECT_EQ(ColorToString(c.color), c.text) << c.name;
  // clDkGray shares 0x808080 with clGray, and clGray is the name that gets printed for that value.
  EXPECT_EQ(IdentToColor("clDkGray"), 0x808080u);
  EXPECT_EQ(IdentToColor("CLLIME"), 0x00FF00u);
  EXPECT_EQ(IdentToColor("clNoSuchColour"), std::nullopt);
  EXPECT_EQ(ColorIdents().front().ident, "clBlack");
}

TEST(GraphicsNames, Charsets) {
  EXPECT_EQ(CharsetToIdent(kGb2312Charset), "GB2312_CHARSET");
  EXPECT_EQ(CharsetToIdent(kDefaultCharset), "DEFAULT_CHARSET");
  EXPECT_EQ(IdentToCharset("default_charset"), kDefaultCharset);
  // A value with no identifier gives an empty optional.
  EXPECT_EQ(CharsetToIdent(3), std::nullopt);
}

TEST(GraphicsStyle, FontSizeAndHeight) {
  struct Case {
    const char* name;
    int32_t points;
    int32_t pixelsPerInch;
    int32_t height;
  } cases[] = {
      {"9 points on the screen", 9, 96, -12},
      {"10 points on the screen", 10, 96, -13},
      {"half rounds away from zero", 9, 300, -38},
      {"no resolution", 9, 0, 0},
  };
  // The height is the point size times the resolution over 72, negated. For example, 9 * 96 / 72 =
  // 12 and 10 * 96 / 72 = 13.33, which rounds to 13. Also, 9 * 300 / 72 = 37.5 rounds to 38, and
  // zero resolution gives 0.
  for (const auto& c : cases) EXPECT_EQ(FontHeightFromSize(c.points, c.pixelsPerInch), c.height) << c.name;
  EXPECT_EQ(FontSizeFromHeight(-12, 96), 9);
  // Converting back, 38 * 72 / 300 = 9.12 gives 9 points.
  EXPECT_EQ(FontSizeFromHeight(-38, 300), 9);
  EXPECT_EQ(FontSizeFromHeight(-12, 0), 0);
}

}  // namespace
}  // namespace vornak
