// Saved column layouts in the ini file, their names, fitted widths, and the
// row lines a clone copies.
#include "grid_fixture.h"

#include "grid/grid_layouts.h"
#include "persist/containers/ini_file.h"
#include "persist/text/errors.h"
#include "project/gjsjk_item.h"

namespace vornak::test {
namespace {

TEST(GridLayouts, SavedLayoutsComeBackAndNamesAnIniCannotHoldAreRefused) {
  IniFile ini = IniFile::FromText("[old]\r\ns=GjBh=16,\r\n");
  // The name is trimmed to "梁表". The layout is written as key s of "field=width," pairs in a new
  // section after the existing one.
  SaveLayout(ini, " 梁表 ", {{"GjBh", 16}, {"B", 10}});
  EXPECT_EQ(ini.ToText(), "[old]\r\ns=GjBh=16,\r\n[梁表]\r\ns=GjBh=16,B=10,\r\n");
  EXPECT_EQ(LayoutNames(ini), (std::vector<std::string>{"old", "梁表"}));
  EXPECT_EQ(LoadLayout(ini, "梁表"), (GridLayout{{"GjBh", 16}, {"B", 10}}));
  EXPECT_EQ(LoadLayout(ini, "none"), std::nullopt);
  // Empty and blank names, brackets, '=' and line breaks are refused.
  for (const char* name : {"", "  ", "a[b", "a]", "k=v", "two\nlines", "cr\r"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(SaveLayout(ini, name, {{"GjBh", 16}}), Error);
  }
  // A refused save adds no section, so the count stays at 2.
  EXPECT_EQ(LayoutNames(ini).size(), 2u);
  // Pairs with width 0, a width that is not a number, an empty name or no '=' are dropped. Spaces
  // around a width are allowed, so " 7 " gives 7.
  EXPECT_EQ(ReadLayoutText("A=4,B=0,C=x,=5,D,E= 7 ,"), (GridLayout{{"A", 4}, {"E", 7}}));
}

using GridRows = GridTest;

TEST_F(GridRows, LayoutWidthsFitWidthsAndRowLines) {
  // Field names match regardless of case ("gjbh" finds GjBh). A column the layout does not name
  // gets 0, and "Missing" is ignored.
  const std::vector<int> widths = LayoutWidths(*adapter_, {{"gjbh", 16}, {"C", 5}, {"Missing", 3}});
  EXPECT_EQ(widths[Column("GjBh")], 16);
  EXPECT_EQ(widths[Column("C")], 5);
  EXPECT_EQ(widths[Column("Csh")], 0);

  adapter_->SetCellText(0, Column("Srsm"), "梁");
  adapter_->Post();
  const std::vector<int> fitted = FitColumnWidths(*adapter_);
  // The fitted width counts GBK bytes, and 梁 is two of them.
  EXPECT_EQ(fitted[Column("Srsm")], 2) << "GBK bytes";
  EXPECT_EQ(fitted[Column("C")], 1);
  EXPECT_EQ(fitted[Column("Mbbh")], 2);

  // A clone: the new row takes every value of the row that was current.
  const std::vector<std::string> lines = adapter_->RowLines(0);
  // RowLines gives one "field=value" line per field, and the third line is GjBh.
  EXPECT_EQ(lines[2], "GjBh=L1");
  const int row = adapter_->Insert(1);
  adapter_->ApplyRowLines(row, lines);
  // C is not a TA parameter. Its empty value is accepted, so nothing is refused.
  EXPECT_EQ(adapter_->Post(), std::vector<int>{}) << "C of a TA record is empty and takes empty";
  EXPECT_EQ(adapter_->RowLines(1), lines);
  EXPECT_EQ(Table({"GjBh", "Mbbh", "B"})[1], "L1|TA|401");
}

}  // namespace
}  // namespace vornak::test
