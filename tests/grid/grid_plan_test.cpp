// Paste, import, clear and fill over component records: which records take
// which texts, which are inserted, the questions asked, the status reported,
// and one undo snapshot restoring all.
#include "grid_fixture.h"

#include "grid/grid_plan.h"
#include "grid/grid_text.h"
#include "grid/plan_apply.h"
#include "persist/object/snapshot.h"

namespace vornak::test {
namespace {

using Rows = std::vector<std::string>;
using Answers = std::vector<ScriptedPrompt::Answer>;

class GridPlans : public GridTest {
 protected:
  // Plans text over the selection, answers the questions, applies; returns
  // the status text.
  std::string Paste(const GridSelection& selection, const std::string& text, Answers answers, int current = -1) {
    // The answers are queued before planning because PlanPaste and ApplyPlan ask their questions
    // through prompt_, which scope_ installs.
    for (auto& answer : answers) prompt_.AddAnswer(std::move(answer));
    const ApplyResult result = ApplyPlan(*adapter_, PlanPaste(*adapter_, selection, current, text));
    // Catches a queued answer that no question consumed.
    EXPECT_EQ(prompt_.AnswersLeft(), 0u) << "a question was not asked";
    return StatusText(result);
  }
};

// In each pasted line the third cell lands in GjBh, so "1\t1\tP1" renames a record P1. Rows({2,
// 1}) writes the first line to row 2 and the second to row 1. In the first block case, the third
// cell of each line ("x") and the whole third line ("C\tc") fall outside rows 0–1 × two columns,
// which gives the count of 4.
TEST_F(GridPlans, PasteOverEachSelectionNeverDeletes) {
  const std::string title = "构件编号\t说明\r\n";
  const struct {
    const char* what;
    GridSelection selection;
    std::string text;
    Answers answers;
    Rows table;  // GjBh|Srsm of every record, in order
    std::string status;
  } cases[] = {
      {"rows overwritten in order", GridSelection::Rows({2, 1}), "1\t1\tP1\r\n1\t1\tP2\r\n", {},
       {"L1|", "P2|", "P1|", "L4|"}, ""},
      {"surplus lines over rows inserted after Yes", GridSelection::Rows({1}), "1\t1\tP1\r\n1\t1\tP2\r\n1\t1\tP3", {YesNoCancel::Yes},
       {"L1|", "P1|", "P2|", "P3|", "L3|", "L4|"}, ""},
      {"surplus lines dropped after No", GridSelection::Rows({1}), "1\t1\tP1\r\n1\t1\tP2", {YesNoCancel::No},
       {"L1|", "P1|", "L3|", "L4|"}, ""},
      {"Cancel writes nothing", GridSelection::Rows({1}), "1\t1\tP1\r\n1\t1\tP2", {YesNoCancel::Cancel},
       {"L1|", "L2|", "L3|", "L4|"}, ""},
      {"block: lines and cells beyond it dropped", GridSelection::Block(0, 1, {2, 3}), "A\ta\tx\r\nB\tb\tx\r\nC\tc",
       {}, {"A|a", "B|b", "L3|", "L4|"}, "4 个单元格超出选定区域，未写入"},
      {"block: a title line of its captions skipped", GridSelection::Block(0, 1, {2, 3}), title + "A\ta\r\n", {},
       {"A|a", "L2|", "L3|", "L4|"}, ""},
      {"block: a first line unlike the captions is data", GridSelection::Block(0, 0, {2, 3}), "构件编号\t备注\r\nA\ta", {},
       {"构件编号|备注", "L2|", "L3|", "L4|"}, "2 个单元格超出选定区域，未写入"},
      {"columns with a title line", GridSelection::Columns({2}), "构件编号\r\nA\r\nB\r\n", {},
       {"A|", "B|", "L3|", "L4|"}, ""},
      {"columns without a title line, surplus inserted", GridSelection::Columns({3, 2}), "a\tA\r\nb\tB\r\nc\tC\r\nd\tD\r\ne\tE",
       {YesNoCancel::Yes}, {"A|a", "B|b", "C|c", "D|d", "E|e"}, ""},
      {"all: rows overwritten, none deleted", GridSelection::All(), "1\t1\tA\r\n1\t1\tB", {},
       {"A|", "B|", "L3|", "L4|"}, ""},
      {"nothing selected: new rows before the current", GridSelection::None(), "1\t1\tN1\r\n1\t1\tN2", {},
       {"L1|", "L2|", "N1|", "N2|", "L3|", "L4|"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the records as the previous case's undo left them, and is measured
    // against a snapshot of them.
    const std::string before = TakeSnapshot(Doc().Records());
    Doc().SaveUndo();
    // A fresh adapter is opened so it sees the records as restored by that undo.
    adapter_ = Open();
    // Current row 2 is where the no-selection case inserts its new rows, before L3.
    EXPECT_EQ(Paste(c.selection, c.text, c.answers, 2), c.status);
    EXPECT_EQ(Table({"GjBh", "Srsm"}), c.table);
    Doc().Undo(nullptr);
    // The whole paste, including inserted records, must be undone by one Undo.
    EXPECT_EQ(TakeSnapshot(Doc().Records()), before) << "one undo restores the paste";
  }
}

TEST_F(GridPlans, PasteOfTheWholeCopyWritesItBack) {
  // Copying the whole grid and pasting it back must undo the edits to row 1's GjBh and B.
  const std::string copy = CopyText(*adapter_, GridSelection::All());
  adapter_->SetCellText(1, Column("GjBh"), "CHANGED");
  adapter_->SetCellText(1, Column("B"), "999");
  adapter_->Post();
  EXPECT_EQ(Paste(GridSelection::All(), copy, {}), "");
  EXPECT_EQ(CopyText(*adapter_, GridSelection::All()), copy);
}

TEST_F(GridPlans, RefusedCellsAreCounted) {
  // C exists in TB only; Csh takes no text.
  EXPECT_EQ(Paste(GridSelection::Block(1, 2, {Column("C"), Column("Csh")}), "5\tx\r\n6\t2", {}),
            "2 个单元格未写入");
  EXPECT_EQ(Table({"C", "Csh"}), (Rows{"|1", "|1", "6|2", "|1"}));
}

TEST_F(GridPlans, ChangingTheKindOrTemplateOfSeveralRecordsAsksOnce) {
  const int mbbh = Column("Mbbh");
  // One record changing its template is not asked.
  EXPECT_EQ(Paste(GridSelection::Block(0, 1, {mbbh}), "TB\r\nta", {}), "");
  EXPECT_EQ(Table({"Mbbh"}), (Rows{"TB", "TA", "TB", "TA"}));
  // Against TB, TA, TB, TA, rows 0 to 2 would change. Three records prompt one question, and the
  // answer false cancels every write.
  EXPECT_EQ(Paste(GridSelection::Block(0, 3, {mbbh}), "TA\r\nTB\r\nTA\r\nTA", {false}), "");
  EXPECT_EQ(Table({"Mbbh"}), (Rows{"TB", "TA", "TB", "TA"})) << "cancelled";
  EXPECT_EQ(prompt_.Shown().back(),
            "将改变3条记录的类型或图库编号(改变类型将替换构件及其参数)，确定请按OK，取消请按Cancel.");

  prompt_.AddAnswer(true);
  // Filling TB changes rows 1 and 3 only, so the message counts 2.
  ApplyPlan(*adapter_, PlanFill(*adapter_, GridSelection::Columns({mbbh}), "TB"));
  EXPECT_EQ(Table({"Mbbh"}), (Rows{"TB", "TB", "TB", "TB"}));
  EXPECT_EQ(prompt_.Shown().back(),
            "将改变2条记录的类型或图库编号(改变类型将替换构件及其参数)，确定请按OK，取消请按Cancel.");
}

TEST_F(GridPlans, ClearAndFillLeaveKeyAndKindColumns) {
  const std::vector<int> columns = {Column("Csh"), Column("GjBh"), Column("Xtgs"), Column("Bhchd"),
                                    Column("Lx"),  Column("Mbbh"), Column("H")};
  // Clearing rows 0–1 empties GjBh and H but keeps Csh, Xtgs, Bhchd, Lx and Mbbh. Row 3, outside
  // the block, keeps H 500.
  ApplyPlan(*adapter_, PlanClear(*adapter_, GridSelection::Block(0, 1, columns)));
  EXPECT_EQ(Table({"Csh", "GjBh", "Xtgs", "Bhchd", "Lx", "Mbbh", "H"}),
            (Rows{"1||1|0|2|TA|", "1||1|0|2|TA|", "1|L3|1|0|2|TB|", "1|L4|1|0|2|TA|500"}));

  // Filling 25 writes GjBh, Bhchd and H only. The TB record has no H, which gives the one refused
  // cell.
  const ApplyResult filled = ApplyPlan(*adapter_, PlanFill(*adapter_, GridSelection::Columns(columns), "25"));
  EXPECT_EQ(Table({"Csh", "GjBh", "Xtgs", "Bhchd", "Lx", "Mbbh", "H"}),
            (Rows{"1|25|1|25|2|TA|25", "1|25|1|25|2|TA|25", "1|25|1|25|2|TB|", "1|25|1|25|2|TA|25"}));
  EXPECT_EQ(StatusText(filled), "1 个单元格未写入") << "H of the TB record";
  EXPECT_TRUE(PlanClear(*adapter_, GridSelection::Rows({0})).writes.empty()) << "rows are deleted, not cleared";
}

TEST_F(GridPlans, ImportReportsLinesOfAnotherCellCount) {
  const std::vector<int> visible = {Column("GjBh"), Column("Srsm")};
  const GridPlan plan =
      PlanImport(*adapter_, GridSelection::None(), -1, visible, "A,a\r\nB\r\nC,c,x\r\nD,d", {SeparatorKind::Comma, ""});
  EXPECT_EQ(plan.badLines, (std::vector<int>{2, 3}));
  const ApplyResult result = ApplyPlan(*adapter_, plan);
  EXPECT_EQ(StatusText(result), "第2,3行的单元格数与列数不符，未转入");
  // With nothing selected, the accepted lines are appended after the existing records.
  EXPECT_EQ(Table({"GjBh", "Srsm"}), (Rows{"L1|", "L2|", "L3|", "L4|", "A|a", "D|d"}));
}

}  // namespace
}  // namespace vornak::test
