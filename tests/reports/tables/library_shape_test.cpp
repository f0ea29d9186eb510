// The cutting list's shape cells drawn from the figure library: the row's
// figure, with the row's grade, fitted into the cell, and the library's
// figure left as it was.
#include <gtest/gtest.h>

#include <regex>

#include "calc/calc_classes.h"
#include "drawing/recording_canvas.h"
#include "library/figure_items/bar_line.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "library/tk_items.h"
#include "persist/object/snapshot.h"
#include "project/current_project.h"
#include "project/system_library.h"
#include "reports/tables/gjyl_table.h"
#include "reports/tables/library_bar_shape.h"
#include "tables_fixture.h"

namespace vornak {
namespace {

constexpr int32_t kShapeColumn = 8;  // with every switch on

// The figure "T1" of the project's library: a bar up 80, across 400, down
// 80, of grade 2, whose hooks are printed for grade 1 only.
TCustomMbSpace& AddBarFigure(TGjProject& project) {
  auto* item = dynamic_cast<TCustomTxSpaceItem*>(project.Gjtk().AddNew());
  item->SetNumber("T1");
  auto line = std::make_unique<TGjLine>();
  for (ModelPoint p : {ModelPoint{50, 100}, ModelPoint{50, 20}, ModelPoint{450, 20}, ModelPoint{450, 100}})
    line->AddVertex(p);
  line->SetGh(2);
  line->Changed();
  item->TxSpace().AddFigure(std::move(line));
  return item->TxSpace();
}

std::vector<LogicalPoint> PointsOf(const std::string& line) {
  static const std::regex point(R"(\((-?\d+),(-?\d+)\))");
  std::vector<LogicalPoint> points;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), point); it != std::sregex_iterator(); ++it)
    points.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
  return points;
}

// The first page of a cutting list of rows, with shapes from the libraries.
void RenderFirstPage(TGjylTable& table, TGjProject& project, TGjylbList& rows, RecordingCanvas& canvas) {
  static const LibraryBarShapeSource shapes;
  table.SetProject(&project);
  table.SetShapeSource(&shapes);
  table.SetList(&rows);
  table.RenderPage(canvas);
}

struct LibraryShapeTest : ::testing::Test {
  static void SetUpTestSuite() {
    RegisterLibraryClasses();
    RegisterCalcClasses();
  }
};

TEST_F(LibraryShapeTest, TheBarLineIsScaledIntoTheCellAndTheLibraryKeepsItsFigure) {
  test::TablesFixture fixture;
  CurrentProjectScope current(&fixture.project);
  TCustomMbSpace& figure = AddBarFigure(fixture.project);
  const std::string before = TakeSnapshot(figure);

  // Row 1 names the figure with grade 1, row 2 a key no library has.
  TGjylbList rows;
  for (const char* key : {"T1", "NOPE"}) {
    auto row = std::make_unique<TGjylbEntry>(&rows);
    row->SetGjtbh(key);
    row->SetGh(1);
    row->SetGs(2);
    rows.Add(std::move(row));
  }
  TGjylTable table;
  RecordingCanvas canvas;
  RenderFirstPage(table, fixture.project, rows, canvas);

  const TShowedTable& layout = table.Layout();
  const TReportColumn& column = layout.Column(kShapeColumn);
  auto inner = [&](int32_t row) {
    const LogicalRect cell = TRVCustomTable::CellRect(layout, kShapeColumn, row, 0);
    return LogicalRect{cell.left + column.HPad, cell.top + column.VPad, cell.right - column.HPad,
                       cell.bottom - column.VPad};
  };
  auto inside = [](const LogicalRect& r, LogicalPoint p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
  };
  std::vector<std::vector<LogicalPoint>> firstRow;
  for (const std::string& line : canvas.Lines()) {
    if (!line.starts_with("polyline")) continue;
    std::vector<LogicalPoint> points = PointsOf(line);
    if (std::ranges::all_of(points, [&](LogicalPoint p) { return inside(inner(1), p); })) firstRow.push_back(points);
    EXPECT_FALSE(std::ranges::any_of(points, [&](LogicalPoint p) { return inside(inner(2), p); })) << line;
  }
  // The body and, for grade 1, both hooks.
  ASSERT_EQ(firstRow.size(), 3u);
  const std::vector<LogicalPoint>& body = firstRow.front();
  ASSERT_EQ(body.size(), 4u);
  // Up on the figure is up on the page; the bar is 5 times as wide as high.
  EXPECT_LT(body[0].y, body[1].y);
  EXPECT_EQ(body[1].y, body[2].y);
  const int32_t width = body[2].x - body[1].x;
  const int32_t height = body[1].y - body[0].y;
  EXPECT_NEAR(width, 5 * height, 5);
  EXPECT_GT(width, 0);

  EXPECT_EQ(TakeSnapshot(figure), before);
  auto* line = dynamic_cast<TCustomGjLine*>(&figure.Figures().Figure(0));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Gh(), 2);
}

// A shipped figure, the U-shaped bar 103 of the system library: its bar
// line is drawn with the row's lengths on its three segments.
TEST_F(LibraryShapeTest, AShippedFigureShowsTheRowsLengthsOnItsSegments) {
  LoadSystemLibrary();
  test::TablesFixture fixture;
  TGjylbList rows;
  auto row = std::make_unique<TGjylbEntry>(&rows);
  row->SetGjtbh("103");
  row->SetGh(3);
  row->SetGs(2);
  row->SetTxCsText("_L=3600,_H1=150,_H2=275");
  rows.Add(std::move(row));
  TGjylTable table;
  RecordingCanvas canvas;
  RenderFirstPage(table, fixture.project, rows, canvas);

  std::vector<std::string> lengths;
  int bars = 0;
  for (const std::string& line : canvas.Lines()) {
    if (line.starts_with("text ") && line.ends_with("\"3600\"")) lengths.push_back("3600");
    if (line.starts_with("text ") && line.ends_with("\"150\"")) lengths.push_back("150");
    if (line.starts_with("text ") && line.ends_with("\"275\"")) lengths.push_back("275");
    if (line.starts_with("polyline") && PointsOf(line).size() == 4) ++bars;
  }
  // In the order of the segments: left leg, the straight part, right leg.
  EXPECT_EQ(lengths, (std::vector<std::string>{"150", "3600", "275"}));
  EXPECT_EQ(bars, 1);
}

}  // namespace
}  // namespace vornak
