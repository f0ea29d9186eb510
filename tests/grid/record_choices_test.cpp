// The table input's choice lists and the texts shown and stored through
// them, and what "删除" deletes.
#include "grid_fixture.h"

#include "grid/grid_plan.h"
#include "grid/record_choices.h"

namespace vornak::test {
namespace {

using RecordChoices = GridTest;

// SetRecordChoices fills each column's choices from the project's system data. ShownText turns a
// key into its name unless raw display is asked for, and a key not in the list, as "99", passes
// unchanged; StoredText maps a name back to its key the same way.
TEST_F(RecordChoices, ListsComeFromTheProjectAndNamesStandForKeys) {
  SetRecordChoices(*adapter_, &project_.SysData());
  const DataColumn& lx = adapter_->Columns()[Column("Lx")];
  ASSERT_EQ(lx.choices.size(), 16u);
  EXPECT_EQ(lx.choices[2].key, "4");
  EXPECT_EQ(lx.choices[2].name, "柱");
  EXPECT_EQ(lx.choices.back().name, "自定义组件输入");
  EXPECT_EQ(ShownText(lx, "2", false), "自定义组件输入");
  EXPECT_EQ(ShownText(lx, "2", true), "2") << "显示原始数据";
  EXPECT_EQ(ShownText(lx, "99", false), "99");
  EXPECT_EQ(StoredText(lx, "柱", false), "4");
  EXPECT_EQ(StoredText(lx, "柱", true), "柱");
  EXPECT_EQ(StoredText(lx, "7", false), "7");
  const DataColumn& kzlx = adapter_->Columns()[Column("KzLx")];
  EXPECT_EQ(ShownText(kzlx, "2", false), "抗扭");

  // The floor list has one entry per Csbhk entry, named by its Chsm; GjBh gets no list.
  const DataColumn& floors = adapter_->Columns()[Column("Csh")];
  ASSERT_FALSE(floors.choices.empty());
  EXPECT_EQ(floors.choices.size(), static_cast<size_t>(project_.SysData().Csbhk().Count()));
  EXPECT_EQ(floors.choices[0].name, project_.SysData().Csbhk().Entry(0)->Chsm());
  EXPECT_FALSE(adapter_->Columns()[Column("Djlx")].choices.empty());
  EXPECT_TRUE(adapter_->Columns()[Column("GjBh")].choices.empty());
}

// With nothing selected the current row is taken, none when it is -1. Selected rows lose
// duplicates and the out-of-range 9, and come out highest first, as All does, so deleting in that
// order never shifts a row still to be deleted; a block of cells gives no rows.
TEST_F(RecordChoices, DeleteTakesTheCurrentSelectedOrEveryRowAndAsksByKind) {
  EXPECT_EQ(RowsToDelete(*adapter_, GridSelection::None(), 2), std::vector<int>{2});
  EXPECT_EQ(RowsToDelete(*adapter_, GridSelection::None(), -1), std::vector<int>{});
  EXPECT_EQ(RowsToDelete(*adapter_, GridSelection::Rows({1, 3, 1, 9}), 0), (std::vector<int>{3, 1}));
  EXPECT_EQ(RowsToDelete(*adapter_, GridSelection::All(), 0), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(RowsToDelete(*adapter_, GridSelection::Block(0, 1, {2}), 0), std::vector<int>{});
  EXPECT_EQ(DeleteQuestion(SelectionKind::Rows), "将删除选定的行，确定请按OK，取消请按Cancel.");
  EXPECT_EQ(DeleteQuestion(SelectionKind::Columns), "将清空选定的列的数据，确定请按OK，取消请按Cancel.");
  // Rows 2 then 0 are deleted, leaving L2 and L4.
  for (int row : RowsToDelete(*adapter_, GridSelection::Rows({0, 2}), 0)) adapter_->Delete(row);
  EXPECT_EQ(Table({"GjBh"}), (std::vector<std::string>{"L2", "L4"}));
}

}  // namespace
}  // namespace vornak::test
