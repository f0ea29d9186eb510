// The layout adapter over stirrup layouts and a beam's spans: its columns,
// the numbers' rules (a duplicate asked about, spans renumbered), insertion
// and deletion through the list document, and the plans over it.
#include "grid_fixture.h"

#include "grid/grid_files.h"
#include "grid/grid_plan.h"
#include "grid/layout_adapter.h"
#include "grid/plan_apply.h"
#include "grid/table_input_session.h"
#include "persist/object/snapshot.h"
#include "project/layout_list_docs.h"
#include "project/lia_pj_collect.h"

namespace vornak::test {
namespace {

using Rows = std::vector<std::string>;

// Stirrup layouts P1 (PjGj1=G2, PjGj2=) and P2 (PjGj1=G4, PjGj3=8); a beam
// whose spans 1:TA and 2:TB use the grid templates.
class LayoutAdapter : public GridTest {
 protected:
  LayoutAdapter() {
    AddLayout("P1", {"PjGj1=G2", "PjGj2="});
    AddLayout("P2", {"PjGj1=G4", "PjGj3=8"});
    for (const char* mbbh : {"TA", "TB"}) {
      auto span = std::make_unique<TLiaPjkItem>();
      span->PjData().SetMbbh(mbbh);
      span->PjData().InitInput();
      span->SetPjBh(std::to_string(spans_.Count() + 1) + ":" + mbbh);
      spans_.Add(std::move(span));
    }
  }
  void AddLayout(const std::string& pjbh, const Lines& lines) {
    auto& layout = dynamic_cast<TGjPjkItem&>(*project_.GjPjk().AddNew());
    layout.SetPjBh(pjbh);
    dynamic_cast<TCustomGjsjElement&>(layout.PjData()).Data().AssignLines(lines);
  }
  static std::unique_ptr<TLiapjkDataSet> Open(TCustomListDoc& doc) {
    std::vector<TGjPjkItem*> rows;
    for (int i = 0; i < doc.DataList()->Count(); ++i) rows.push_back(doc.DataList()->ItemAs<TGjPjkItem>(i));
    return std::make_unique<TLiapjkDataSet>(doc, rows);
  }
  // Each layout of the list, its cells of every column joined by "|".
  static Rows Table(TCustomListDoc& doc) {
    const std::unique_ptr<TLiapjkDataSet> fresh = Open(doc);
    Rows rows;
    for (int row = 0; row < fresh->RowCount(); ++row) {
      std::string text;
      for (int column = 0; column < fresh->ColumnCount(); ++column) {
        text += (column == 0 ? "" : "|") + fresh->CellText(row, column);
      }
      rows.push_back(text);
    }
    return rows;
  }

  TGjPjListDoc layouts_{project_.GjPjk()};
  TLiaPjCollect spans_;
  TLiaPjListDoc beam_{spans_};
};

TEST_F(LayoutAdapter, NumberTemplateThenTheParametersInFirstMetOrder) {
  const std::unique_ptr<TLiapjkDataSet> layouts = Open(layouts_);
  std::vector<std::string> fields;
  for (const DataColumn& column : layouts->Columns()) fields.push_back(column.field + ":" + column.caption);
  EXPECT_EQ(fields, (std::vector<std::string>{"PjBh:编号", "Mbbh:图库编号", "PjGj1:PjGj1", "PjGj2:PjGj2", "PjGj3:PjGj3"}));
  EXPECT_EQ(Table(layouts_), (Rows{"P1||G2||", "P2||G4||8"}));
  EXPECT_EQ(Table(beam_), (Rows{"1:TA|TA|400|500|4|", "2:TB|TB|300|||9"}));
}

TEST_F(LayoutAdapter, CellsTheLayoutsRefuse) {
  const struct {
    bool spans;
    int row;
    const char* field;
    const char* text;
    bool refused;
  } cases[] = {
      {false, 0, "PjBh", "", true},      {false, 0, "PjBh", "P9", false},   {false, 0, "Mbbh", "TA", true},
      {false, 0, "Mbbh", "", false},     {false, 0, "PjGj3", "5", true},    {false, 1, "PjGj3", "5", false},
      {true, 0, "Mbbh", "", true},       {true, 0, "PjBh", " ", true},      {true, 1, "C", "12", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + "=" + c.text);
    const std::unique_ptr<TLiapjkDataSet> grid = Open(c.spans ? static_cast<TCustomListDoc&>(beam_) : layouts_);
    const int column = *grid->ColumnOf(c.field);
    const std::string before = grid->CellText(c.row, column);
    grid->SetCellText(c.row, column, c.text);
    EXPECT_EQ(grid->Post().size(), c.refused ? 1u : 0u);
    EXPECT_EQ(grid->CellText(c.row, column), c.refused ? before : std::string(c.text));
  }
  EXPECT_TRUE(prompt_.Shown().empty());
}

TEST_F(LayoutAdapter, ADuplicateLayoutNumberIsAskedAbout) {
  const std::unique_ptr<TLiapjkDataSet> grid = Open(layouts_);
  prompt_.AddAnswer(false);
  grid->SetCellText(1, 0, "p1");
  EXPECT_EQ(grid->Post(), std::vector<int>{0});
  EXPECT_EQ(prompt_.Shown(), (std::vector<std::string>{"编号:p1 重复,是否确定?", "编号重复,修改无效!!"}));

  // A new row: numbered apart from the others at first; a duplicate given
  // to it is asked about before it enters the list.
  const int row = grid->Insert(grid->RowCount());
  EXPECT_EQ(grid->CellText(row, 0), "配筋编号");
  grid->Post();
  prompt_.AddAnswer(false);
  grid->Insert(0);
  grid->SetCellText(0, 0, "P2");
  EXPECT_EQ(grid->Post(), std::vector<int>{0});
  EXPECT_EQ(Table(layouts_), (Rows{"配筋编号1||||", "P1||G2||", "P2||G4||8", "配筋编号||||"}));
  EXPECT_EQ(project_.GjPjk().Find("P2")->PjData().GetInputText(), "PjGj1=G4,PjGj3=8");
  EXPECT_EQ(prompt_.AnswersLeft(), 0u);

  // A clone of P1 takes its values, not its number, and asks nothing.
  const int clone = AddRow(*grid, 2, 1, AddMode::Clone);
  EXPECT_EQ(grid->CellText(clone, 0), "配筋编号2");
  EXPECT_EQ(grid->CellText(clone, 2), "G2");
  const std::vector<int> refused = grid->Post();
  EXPECT_EQ(std::count(refused.begin(), refused.end(), 0), 0);
  EXPECT_EQ(prompt_.Shown().size(), 4u);
}

TEST_F(LayoutAdapter, SpansAreRenumberedAfterNumbersInsertionsAndDeletions) {
  std::unique_ptr<TLiapjkDataSet> grid = Open(beam_);
  grid->SetCellText(0, 0, "3:TA");
  EXPECT_TRUE(grid->Post().empty());
  EXPECT_EQ(grid->CellText(0, 0), "2:TA") << "the list numbered it after the other span";
  EXPECT_EQ(grid->CellText(1, 0), "1:TB");

  // Columns now B, C, H, N: TB's span comes first.
  grid = Open(beam_);
  const int row = grid->Insert(1);
  grid->SetCellText(row, 0, "2:TA");
  grid->SetCellText(row, *grid->ColumnOf("Mbbh"), "TA");
  grid->SetCellText(row, *grid->ColumnOf("B"), "450");
  EXPECT_TRUE(grid->Post().empty());
  // The span already numbered 2 goes first among the two (the list's rule).
  EXPECT_EQ(Table(beam_), (Rows{"1:TB|TB|300|9||", "2:TA|TA|400||500|4", "3:TA|TA|450||500|4"}));
  grid->Delete(0);
  EXPECT_EQ(Table(beam_), (Rows{"1:TA|TA|400|500|4", "2:TA|TA|450|500|4"}));
}

TEST_F(LayoutAdapter, PlansPasteFillAndClearOverLayoutsWithOneUndo) {
  const std::string before = TakeSnapshot(project_.GjPjk());
  layouts_.SaveUndo();
  std::unique_ptr<TLiapjkDataSet> grid = Open(layouts_);
  ApplyResult pasted = ApplyPlan(*grid, PlanPaste(*grid, GridSelection::Block(0, 1, {2, 3}), 0, "A1\tA2\r\nB1\tB2"));
  EXPECT_EQ(StatusText(pasted), "1 个单元格未写入") << "P2 has no PjGj2";
  pasted = ApplyPlan(*grid, PlanPaste(*grid, GridSelection::None(), 2, "P3\t\tC1\tC2\tC3"));
  EXPECT_EQ(StatusText(pasted), "3 个单元格未写入") << "a new layout has its template's parameters only";
  EXPECT_EQ(Table(layouts_), (Rows{"P1||A1|A2|", "P2||B1||8", "P3||||"}));
  ApplyPlan(*grid, PlanFill(*grid, GridSelection::Columns({0, 2}), "F"));
  ApplyPlan(*grid, PlanClear(*grid, GridSelection::Block(1, 1, {0, 4})));
  EXPECT_EQ(Table(layouts_), (Rows{"P1||F|A2|", "P2||F||", "P3||||"}))
      << "the numbers are keys: neither filled nor cleared";
  layouts_.Undo(nullptr);
  EXPECT_EQ(TakeSnapshot(project_.GjPjk()), before);

  // A CSV over the spans, its cells placed by the header's captions.
  std::unique_ptr<TLiapjkDataSet> spans = Open(beam_);
  std::vector<int> all;
  for (int i = 0; i < spans->ColumnCount(); ++i) all.push_back(i);
  const std::string csv = "C,编号,B\r\n,1:TA,410\r\n11,2:TB,310\r\n";
  const ApplyResult imported =
      ApplyPlan(*spans, PlanGridFileBytes(*spans, GridSelection::All(), -1, all, csv, GridFileKind::Csv, {}));
  EXPECT_EQ(StatusText(imported), "");
  EXPECT_EQ(Table(beam_), (Rows{"1:TA|TA|410|500|4|", "2:TB|TB|310|||11"}));
}

}  // namespace
}  // namespace vornak::test
