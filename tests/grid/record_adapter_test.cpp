// The record adapter: its columns, the order a post writes in, the cells it
// refuses, records needing calculation, insertion, deletion and bookmarks.
#include "grid_fixture.h"

#include "project/gjsjk_item.h"

namespace vornak::test {
namespace {

using RecordAdapter = GridTest;

// Eleven fixed columns come first, the eleventh being Mbbh, then the parameters B, H, N and C in
// the order the records first name them; a parameter column is captioned with its own name.
TEST_F(RecordAdapter, FixedColumnsThenParametersInFirstMetOrder) {
  std::vector<std::string> fields, captions;
  for (const DataColumn& column : adapter_->Columns()) {
    fields.push_back(column.field);
    captions.push_back(column.caption);
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"Csh", "Fxgcdh", "GjBh", "Srsm", "Xtgs", "Bhchd", "Djcd", "Djlx",
                                              "KzLx", "Lx", "Mbbh", "B", "H", "N", "C"}));
  EXPECT_EQ(captions[0], "层号");
  EXPECT_EQ(captions[10], "图库编号");
  EXPECT_EQ(captions[14], "C");
  EXPECT_TRUE(adapter_->Columns()[0].required);
  EXPECT_FALSE(adapter_->Columns()[2].required);
  EXPECT_TRUE(adapter_->Columns()[10].required);
  EXPECT_EQ(adapter_->CellText(2, Column("C")), "9");
  EXPECT_EQ(adapter_->CellText(2, Column("H")), "") << "a parameter the record does not have reads empty";
  EXPECT_EQ(adapter_->CellText(1, Column("B")), "402");
}

// The cells are staged as B, Mbbh, Lx, yet the post sets the kind, then the template, then the
// parameters, so B=450 lands in TA's list beside the H and N it already holds.
TEST_F(RecordAdapter, KindThenTemplateThenParametersWhateverTheStagingOrder) {
  TGjsjkItem& single = AddRecord({"1", "1", "S1", "", "0"});
  adapter_ = Open();
  const int row = adapter_->RowCount() - 1;
  adapter_->SetCellText(row, Column("B"), "450");
  adapter_->SetCellText(row, Column("Mbbh"), "TA");
  adapter_->SetCellText(row, Column("Lx"), "2");
  EXPECT_EQ(adapter_->Post(), std::vector<int>{});
  EXPECT_EQ(single.Lx(), 2);
  EXPECT_EQ(single.ZElement().Mbbh(), "TA");
  EXPECT_EQ(single.ZElement().GetInputText(), "B=450,H=500,N=4");

  // A new template keeps the values of the names both have; C exists only
  // once TB is read.
  adapter_->SetCellText(0, Column("C"), "7");
  // The lower-case "tb" is taken as TB. Row 0 ends as "B=401,C=7": B is a name both templates have
  // and keeps its value, and the C staged before the template changed is still written because
  // parameters are applied last.
  adapter_->SetCellText(0, Column("Mbbh"), "tb");
  EXPECT_EQ(adapter_->Post(), std::vector<int>{});
  EXPECT_EQ(Doc().Records().Record(0)->ZElement().GetInputText(), "B=401,C=7");
}

TEST_F(RecordAdapter, RefusedCellsAreNamedAndNotStored) {
  const struct {
    const char* field;
    const char* text;
    bool refused;
  } cases[] = {
      {"Csh", "abc", true},       {"Csh", "", true},         {"Csh", "99999999", true},
      {"Fxgcdh", " 3 ", false},  {"Djcd", "60", true},      {"Djcd", "20", false},
      {"Mbbh", "", true},         {"C", "5", true},          {"C", "", false},
      {"GjBh", "", false},        {"H", "650", false},       {"Xtgs", "2.5", true},
  };
  // The cases edit row 0 one after another; a refused cell keeps its earlier text, so the final
  // row shows only the accepted values: " 3 " read as 3, 20 after 60 was refused, and H 650.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + "=" + c.text);
    const std::string before = adapter_->CellText(0, Column(c.field));
    adapter_->SetCellText(0, Column(c.field), c.text);
    const std::vector<int> refused = adapter_->Post();
    EXPECT_EQ(refused.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(adapter_->CellText(0, Column(c.field)), before);
    }
  }
  EXPECT_EQ(Table({"Csh", "Fxgcdh", "Djcd", "H"})[0], "1|3|20|650");
}

// Row 0 is given back its own B and GjBh, so it stays clean; rows 1 and 2 really change and row 3
// is untouched, giving false, true, true, false.
TEST_F(RecordAdapter, OnlyChangedRecordsNeedCalculation) {
  adapter_->SetCellText(0, Column("B"), "401");
  adapter_->SetCellText(0, Column("GjBh"), "L1");
  adapter_->Post();
  adapter_->SetCellText(1, Column("H"), "700");
  adapter_->Post();
  adapter_->SetCellText(2, Column("Xtgs"), "3");
  adapter_->Post();
  std::vector<bool> pending;
  for (int i = 0; i < 4; ++i) pending.push_back(Doc().Records().Record(i)->NeedsCalculation());
  EXPECT_EQ(pending, (std::vector<bool>{false, true, true, false}));
}

// The bookmarks are taken before any insertion; Insert returns the row the new record occupies.
TEST_F(RecordAdapter, InsertDeleteAndCancelKeepRowsDocumentAndBookmarksInStep) {
  const Bookmark first = adapter_->BookmarkOf(0), second = adapter_->BookmarkOf(1);
  EXPECT_EQ(adapter_->Insert(1), 1);
  adapter_->SetCellText(1, Column("GjBh"), "NEW");
  adapter_->Post();
  adapter_->Insert(adapter_->RowCount());
  adapter_->SetCellText(adapter_->RowCount() - 1, Column("GjBh"), "LAST");
  adapter_->Post();
  adapter_->Insert(0);
  adapter_->SetCellText(0, Column("GjBh"), "DROPPED");
  // Cancel drops the unposted third insertion, so "DROPPED" never enters the document and L2's
  // bookmark is shifted by the two posted rows only, to row 2.
  adapter_->Cancel();
  EXPECT_EQ(Table({"GjBh"}), (std::vector<std::string>{"L1", "NEW", "L2", "L3", "L4", "LAST"}));
  EXPECT_EQ(adapter_->RowOfBookmark(second), 2);
  EXPECT_TRUE(Doc().Records().Record(1)->NeedsCalculation());

  // Deleting row 0 voids the bookmark on L1 and moves L2's from row 2 to row 1.
  adapter_->Delete(0);
  EXPECT_EQ(adapter_->RowOfBookmark(first), std::nullopt);
  EXPECT_EQ(adapter_->RowOfBookmark(second), 1);
  EXPECT_EQ(Table({"GjBh"}), (std::vector<std::string>{"NEW", "L2", "L3", "L4", "LAST"}));
  EXPECT_EQ(adapter_->RowCount(), 5);
}

}  // namespace
}  // namespace vornak::test
