// The cutting list's row grid: its columns, cells that read and write the
// rows (numbers checked, floors named from the list's own tables), rows
// inserted and deleted.
#include <gtest/gtest.h>

#include "calc/calc_classes.h"
#include "calc/xld_project.h"
#include "grid/cutting_list_adapter.h"
#include "project/csbh_entry.h"

namespace vornak::test {
namespace {

// The list holds one cutting-list row (Xh 10, TxZj 12, ZL 10.6564). Every test starts from it as
// row 0.
class CuttingListGrid : public ::testing::Test {
 protected:
  CuttingListGrid() {
    RegisterCalcClasses();
    // The floor table that the second test reads with Csbhk comes from this ini file.
    // VORNAK_SOURCE_DIR must be defined when the tests are built.
    list_.SysData().LoadFromIni(std::string(VORNAK_SOURCE_DIR) + "/data/sysdata.ini");
    auto row = std::make_unique<TGjylbEntry>(&list_.Gjylb());
    row->SetXh(10);
    row->SetTxZj(12);
    row->SetZL(10.6564);
    list_.Gjylb().Add(std::move(row));
    // grid_ was built over the empty list during member initialisation, before this body added the
    // row. Reload is what makes row 0 visible through the adapter.
    grid_.Reload();
  }
  // Dereferences ColumnOf's result, so callers pass only field names that the adapter has a column
  // for.
  int Column(const char* field) const { return *grid_.ColumnOf(field); }

  TXLdProject list_;
  // Declared after list_, so the list exists before the adapter is constructed over it.
  CuttingListAdapter grid_{list_};
};

TEST_F(CuttingListGrid, ColumnsInTheirOrder) {
  std::vector<std::string> captions;
  for (const DataColumn& c : grid_.Columns()) captions.push_back(c.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"排序值", "序号", "类型", "图编号", "图参数", "层号", "层说明", "分项",
                                                "构件编号", "个数", "钢号", "直径", "总根数", "断料长mm", "重量",
                                                "备注", "搭接类型", "搭接d", "搭接个数", "搭接重量"}));
  EXPECT_EQ(grid_.Columns()[4].width, 20);
  // ZL is shown with three decimals: 10.6564 becomes "10.656".
  EXPECT_EQ(grid_.CellText(0, Column("ZL")), "10.656");
  EXPECT_EQ(grid_.CellText(0, Column("TxZj")), "12");
}

TEST_F(CuttingListGrid, CellsAreCheckedAndFloorsNamed) {
  const TCSBHEntry& floor = *list_.SysData().Csbhk().Entry(0);
  grid_.SetCellText(0, Column("Csh"), std::to_string(floor.Csh()));
  grid_.SetCellText(0, Column("Gs"), "2.5");
  grid_.SetCellText(0, Column("Dlcd"), "6000");
  grid_.SetCellText(0, Column("TxZj"), "-1");
  // Post returns the refused columns, TxZj ("-1") first and then Gs ("2.5"). A refused field keeps
  // its value: TxZj stays 12, so Zj10 reads 120 (12 × 10), and Gs stays 0.
  EXPECT_EQ(grid_.Post(), (std::vector<int>{Column("TxZj"), Column("Gs")}));
  const TGjylbEntry& row = *list_.Gjylb().Row(0);
  // Writing a floor number into Csh copies that floor's Chsm from the list's own table into ChSm.
  EXPECT_EQ(row.ChSm(), floor.Chsm());
  EXPECT_EQ(row.Dlcd(), 6000);
  EXPECT_EQ(row.Gs(), 0);
  EXPECT_EQ(row.Zj10(), 120);
}

TEST_F(CuttingListGrid, RowsInsertedAndDeleted) {
  // Inserting at RowCount appends a row. The new row is in the list once Post runs.
  const int added = grid_.Insert(grid_.RowCount());
  grid_.SetCellText(added, Column("Bz"), "新");
  EXPECT_TRUE(grid_.Post().empty());
  ASSERT_EQ(list_.Gjylb().Count(), 2);
  EXPECT_EQ(list_.Gjylb().Row(1)->Bz(), "新");
  // Deleting row 0 moves the inserted row up to index 0.
  grid_.Delete(0);
  ASSERT_EQ(list_.Gjylb().Count(), 1);
  EXPECT_EQ(grid_.CellText(0, Column("Bz")), "新");
}

}  // namespace
}  // namespace vornak::test
