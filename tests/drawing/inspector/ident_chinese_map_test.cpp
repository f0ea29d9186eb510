// The value-name tables against the identifiers and values that files and
// the painting code use, so a mistyped value or name shows.
#include <gtest/gtest.h>

#include "drawing/graphics_names.h"
#include "drawing/inspector/ident_chinese_map.h"

namespace vornak {
namespace {

TEST(IdentChineseMap, ColoursHaveTheStoredValuesOfTheirIdentifiers) {
  // Each of the 42 colour entries must name a colour the parser knows, and must carry the same
  // value read as a signed 32-bit integer.
  auto colors = IdentChineseMap(IdentTable::Colors);
  ASSERT_EQ(colors.size(), 42u);
  for (const TIdentChineseMapEntry& e : colors) {
    std::optional<Color> stored = IdentToColor(e.ident);
    ASSERT_TRUE(stored) << e.ident;
    EXPECT_EQ(static_cast<int32_t>(*stored), e.value) << e.ident;
  }
}

TEST(IdentChineseMap, EnumerationTablesFollowTheMemberOrder) {
  struct Case {
    IdentTable table;
    std::span<const std::string_view> names;
  };
  // The name lists are the same ones used to name these enumerations in text, so each table is
  // checked against them.
  for (const Case& c : {Case{IdentTable::PenStyles, PenStyleNames()}, Case{IdentTable::PenModes, PenModeNames()},
                        Case{IdentTable::BrushStyles, BrushStyleNames()}}) {
    auto table = IdentChineseMap(c.table);
    ASSERT_EQ(table.size(), c.names.size());
    // Each entry's identifier must match the name at the same position, and its value must equal
    // that position.
    for (size_t i = 0; i < table.size(); ++i) {
      EXPECT_EQ(table[i].ident, c.names[i]);
      EXPECT_EQ(table[i].value, static_cast<int32_t>(i));
    }
  }
  EXPECT_EQ(IdentChineseMap(IdentTable::Alignments).size(), 3u);
  EXPECT_EQ(IdentChineseMap(IdentTable::RectKinds).size(), 3u);
}

TEST(IdentChineseMap, IdentifiersFindTheirTableAndChineseName) {
  struct Case {
    const char* ident;
    std::optional<IdentTable> table;
    std::optional<std::string_view> chinese;
  };
  const Case cases[] = {
      {"clRed", IdentTable::Colors, "红色"},          {"CLNONE", IdentTable::Colors, "无色"},
      {"$00123456", IdentTable::Colors, std::nullopt}, {"psDashDot", IdentTable::PenStyles, "点划线"},
      {"pmNotXor", IdentTable::PenModes, "透明处理"},  {"bsDiagCross", IdentTable::BrushStyles, "斜网线"},
      {"taCenter", IdentTable::Alignments, "中对齐"},  {"rtEllips", IdentTable::RectKinds, "椭圆"},
      {"blLine", std::nullopt, std::nullopt},
  };
  // Lookups ignore case, as CLNONE shows. A $-hex colour text belongs to the colour table but has
  // no Chinese name, and blLine belongs to no table at all.
  for (const Case& c : cases) {
    EXPECT_EQ(TableOfIdent(c.ident), c.table) << c.ident;
    EXPECT_EQ(ChineseNameOfIdent(c.ident), c.chinese) << c.ident;
  }
}

}  // namespace
}  // namespace vornak
