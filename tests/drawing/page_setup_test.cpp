/*
 * Tests PageSetup, where Recompute combines paper kind, orientation and the four margins into a
 * page extent in tenths of a millimetre. An optional printer paper size is used when one is given.
 * For example, kind 9 portrait with 100 margins gives 2100 − 200 by 2970 − 200, which is 1900 ×
 * 2770; landscape swaps the two sides. The user paper kind is a special case: it keeps a width and
 * height that were set or computed before. The paper table is also checked for the names of its
 * special kinds.
 */
#include "drawing/page_setup.h"

#include <gtest/gtest.h>

#include "drawing/paper_table.h"

namespace vornak {
namespace {

struct PageCase {
  const char* name;
  uint8_t kind;
  PageOrientation orientation;
  // A single value is applied to all four margins, so each dimension loses twice this amount.
  Extended margin;  // all four margins
  Extended width;
  Extended height;
};

TEST(PageSetup, ExtentFollowsKindOrientationAndMargins) {
  const PageCase cases[] = {
      {"A4 portrait", 9, PageOrientation::Portrait, 100, 1900, 2770},
      {"A4 landscape", 9, PageOrientation::Landscape, 100, 2770, 1900},
      {"A3 no margins", 8, PageOrientation::Portrait, 0, 2970, 4200},
      {"Env9 rounds", 19, PageOrientation::Portrait, 0, 984, 2254},
      {"no printer portrait", 28, PageOrientation::Portrait, 100, 1741, 2625},
      {"no printer landscape", 28, PageOrientation::Landscape, 100, 2625, 1741},
      {"printer kind", 0, PageOrientation::Portrait, 0, 1941, 2825},
  };
  // A fresh PageSetup per case keeps state from one case out of the next.
  for (const PageCase& c : cases) {
    PageSetup page;
    page.SetPaperKind(c.kind);
    page.SetOrientation(c.orientation);
    page.SetMarginTop(c.margin);
    page.SetMarginBottom(c.margin);
    page.SetMarginLeft(c.margin);
    page.SetMarginRight(c.margin);
    page.Recompute(std::nullopt);
    EXPECT_EQ(page.PageWidth(), c.width) << c.name;
    EXPECT_EQ(page.PageHeight(), c.height) << c.name;
  }
}

// Left and right margins total 150 + 130 = 280, and top and bottom total 260. These sums are
// subtracted from the paper below.
TEST(PageSetup, NewPageUsesTheNoPrinterPaper) {
  PageSetup page;
  page.Recompute(std::nullopt);
  EXPECT_EQ(page.PaperKind(), 28);
  EXPECT_EQ(page.MarginTop(), 130);
  EXPECT_EQ(page.MarginBottom(), 130);
  EXPECT_EQ(page.MarginLeft(), 150);
  EXPECT_EQ(page.MarginRight(), 130);
  EXPECT_EQ(page.PageWidth(), 1941 - 280);
  EXPECT_EQ(page.PageHeight(), 2825 - 260);
}

TEST(PageSetup, PrinterPaperIsUsedWhenThereIsOne) {
  PageSetup page;
  page.Recompute(PaperSize{2100, 2970});
  EXPECT_EQ(page.PageWidth(), 2100 - 280);
  EXPECT_EQ(page.PageHeight(), 2970 - 260);
}

// Landscape swaps the user size once, to 3000 × 1000. Later Recompute calls caused by margin
// changes neither swap it back nor subtract the margins from it.
TEST(PageSetup, UserSizeInLandscapeIsTurnedOnceNotOnEveryRecompute) {
  PageSetup page;
  page.SetPaperKind(kUserPaperKind);
  page.SetPageWidth(1000);
  page.SetPageHeight(3000);
  page.Recompute(std::nullopt);
  EXPECT_EQ(page.PageWidth(), 1000);
  EXPECT_EQ(page.PageHeight(), 3000);
  page.SetOrientation(PageOrientation::Landscape);
  page.Recompute(std::nullopt);
  EXPECT_EQ(page.PageWidth(), 3000);
  EXPECT_EQ(page.PageHeight(), 1000);
  for (Extended margin : {10, 20, 30}) {  // margin changes recompute again
    page.SetMarginLeft(margin);
    page.Recompute(std::nullopt);
    EXPECT_EQ(page.PageWidth(), 3000) << margin;
    EXPECT_EQ(page.PageHeight(), 1000) << margin;
  }
}

// Switching to the user kind takes over the extent last computed for A4 landscape.
TEST(PageSetup, SwitchingToUserSizeKeepsTheCurrentExtent) {
  PageSetup page;
  page.SetPaperKind(9);
  page.SetOrientation(PageOrientation::Landscape);
  page.Recompute(std::nullopt);
  Extended w = page.PageWidth(), h = page.PageHeight();
  page.SetPaperKind(kUserPaperKind);
  page.Recompute(std::nullopt);
  EXPECT_EQ(page.PageWidth(), w);
  EXPECT_EQ(page.PageHeight(), h);
}

// Kinds 0, 27 and 28 have entries; kind 29 has none.
TEST(PaperTable, NamesOfTheSpecialKinds) {
  EXPECT_STREQ(FindPaperKind(0)->name, "打印机当前纸张");
  EXPECT_STREQ(FindPaperKind(27)->name, "自定义大小");
  EXPECT_STREQ(FindPaperKind(28)->name, "1:1");
  EXPECT_FALSE(FindPaperKind(29).has_value());
}

}  // namespace
}  // namespace vornak
