// "限定类型" and a parameter-table scheme over the record grid.
#include "grid_fixture.h"

#include "grid/grid_schemes.h"
#include "library/param_table_defs.h"
#include "project/gjsjk_item.h"

namespace vornak::test {
namespace {

using GridSchemes = GridTest;

TEST_F(GridSchemes, RowTemplatesAndTheRowsOfOne) {
  // Lists each template once, in order of its first row.
  EXPECT_EQ(RowTemplates(*adapter_), (std::vector<std::string>{"TA", "TB"}));
  std::vector<std::string> numbers;
  // The template name is matched regardless of case: "ta" finds the TA rows.
  for (int row : RowsOfTemplate(*adapter_, "ta")) numbers.push_back(adapter_->Record(row).GjBh());
  EXPECT_EQ(numbers, (std::vector<std::string>{"L1", "L2", "L4"}));
  // The subset adapter covers the TB rows only. Its parameter columns are TB's, so there is no H.
  const std::unique_ptr<ElementGridAdapter> narrowed = adapter_->Subset(RowsOfTemplate(*adapter_, "TB"));
  EXPECT_EQ(RowTemplates(*narrowed), std::vector<std::string>{"TB"});
  EXPECT_FALSE(narrowed->ColumnOf("H")) << "only the parameters of the rows kept";
  EXPECT_EQ(Doc().Records().Count(), 4) << "the other rows stay in the project";
}

TEST_F(GridSchemes, SchemeSetsCaptionsAndVisibilityOfTheColumnsItNames) {
  TGjTkGridFieldDef definition;
  definition.SetTkName("TA");
  // The definition gives template TA's parameter B the caption 宽度.
  auto& name = dynamic_cast<TGjTkFieldNameDef&>(*definition.CsFields().AddNew());
  name.SetCsName("B");
  name.SetCsCName("宽度");
  // Scheme 窄 hides H and shows B.
  TGjTkCsDef& narrow = dynamic_cast<TGjTkCsDef&>(*definition.TkDefs().AddNew());
  narrow.SetDefName("窄");
  narrow.CsFields().AddView("H", false);
  narrow.CsFields().AddView("B", true);

  // Starts with every column visible, then hides N and B so the effect of the scheme can be seen.
  std::vector<bool> visible(adapter_->ColumnCount(), true);
  visible[Column("N")] = false;
  visible[Column("B")] = false;
  // ApplyScheme renames columns on the adapter and edits visible in place, only for the columns
  // the scheme names.
  ApplyScheme(*adapter_, definition, "窄", visible);
  EXPECT_EQ(adapter_->Columns()[Column("B")].caption, "宽度");
  EXPECT_EQ(adapter_->Columns()[Column("H")].caption, "H");
  EXPECT_TRUE(visible[Column("B")]);
  EXPECT_FALSE(visible[Column("H")]);
  EXPECT_FALSE(visible[Column("N")]) << "a column the scheme does not name keeps its visibility";
  EXPECT_TRUE(visible[Column("GjBh")]);
}

}  // namespace
}  // namespace vornak::test
