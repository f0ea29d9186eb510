// "增加" in each add mode, and the kinds the preview leaves out.
#include "grid_fixture.h"

#include "grid/table_input_session.h"

namespace vornak::test {
namespace {

TEST_F(GridTest, AddRowClonesTheCurrentRowAsTheModeSays) {
  const std::vector<std::string> fields = {"GjBh", "Mbbh", "B", "Lx"};
  // Clone: every value of the row that was current, posted as a new record.
  const int row = AddRow(*adapter_, 3, 2, AddMode::Clone);
  EXPECT_EQ(row, 3);
  EXPECT_TRUE(adapter_->Post().empty());
  EXPECT_EQ(Table(fields)[3], "L3|TB|403|2");
  EXPECT_EQ(Doc().Records().Count(), 5);

  // Ask: OK clones, Cancel leaves the new row empty; Empty never asks.
  prompt_.AddAnswer(true);
  AddRow(*adapter_, 0, 0, AddMode::Ask);
  EXPECT_EQ(adapter_->CellText(0, Column("GjBh")), "L1");
  adapter_->Cancel();
  prompt_.AddAnswer(false);
  AddRow(*adapter_, 0, 0, AddMode::Ask);
  EXPECT_EQ(adapter_->CellText(0, Column("GjBh")), "");
  adapter_->Cancel();
  AddRow(*adapter_, 0, 0, AddMode::Empty);
  EXPECT_EQ(prompt_.AnswersLeft(), 0u);
  EXPECT_EQ(prompt_.Shown().size(), 2u);
  adapter_->Cancel();
  EXPECT_EQ(Doc().Records().Count(), 5);
}

TEST(TableInputSession, PreviewedKinds) {
  for (int kind : {0, 1, 3, 12}) EXPECT_FALSE(PreviewsKind(kind)) << kind;
  for (int kind : {2, 4, 6, 13}) EXPECT_TRUE(PreviewsKind(kind)) << kind;
}

}  // namespace
}  // namespace vornak::test
