// The report view: its mapping (0.1 mm a unit, y downwards), the line drags
// that reach the table through it, page steps and printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "drawing/drawing_services.h"
#include "drawing/recording_canvas.h"
#include "persist/text/errors.h"
#include "reports/report_texts.h"
#include "reports/report_view.h"
#include "test_table.h"

namespace vornak {
namespace {

using test::NumberedEntries;
using test::TestEntry;
using test::TTestTable;

// A view that remembers the cursor its tool asked for.
class CursorView : public TReportView {
 public:
  void SetCursor(ToolCursor cursor) override { cursor_ = cursor; }
  ToolCursor Cursor() const { return cursor_; }

 private:
  ToolCursor cursor_ = ToolCursor::Unchanged;
};

// A table of n numbered rows in a view at 254 pixels an inch, so that one
// pixel is one unit at zoom 1; the table tool is current.
struct ViewedTable {
  explicit ViewedTable(int64_t rows, DeviceSize client = {500, 400}) : entries(NumberedEntries(rows)) {
    table.SetEntries(&entries);
    view.SetPixelsPerInch(254, 254);
    view.SetClientSize(client.cx, client.cy);
    view.SetDocument(&table);
    view.SetTool(report_texts::kTableToolName);
  }
  ~ViewedTable() { view.SetDocument(nullptr); }

  void Drag(DevicePoint from, DevicePoint to) {
    view.MouseMove(0, from);
    view.MouseDown(MouseButton::Left, shift::kLeft, from);
    view.MouseMove(shift::kLeft, to);
    view.MouseUp(MouseButton::Left, 0, to);
  }

  std::vector<TestEntry> entries;
  TTestTable table;
  CursorView view;
};

TEST(ReportView, MapsPageUnitsDownwardsAndCentresASmallPage) {
  struct Case {
    const char* name;
    Extended zoom;
    DevicePoint scroll;
    LogicalPoint logical;
    DevicePoint device;
  };
  // The portrait page without a printer is 1941 x 2775 units; the window 500 x 400.
  const Case cases[] = {
      {"frame corner", 1, {0, 0}, {88, 232}, {88, 232}},
      {"page bottom", 1, {0, 0}, {0, 2775}, {0, 2775}},
      {"scrolled", 1, {100, 200}, {88, 232}, {-12, 32}},
      {"half size", 0.5L, {0, 0}, {88, 232}, {44, 116}},
      // 194 x 278 pixels sit in the middle of the window: at (153, 61).
      {"small page, top left", 0.1L, {0, 0}, {0, 0}, {153, 61}},
      {"small page, bottom right", 0.1L, {0, 0}, {1941, 2775}, {347, 339}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewedTable viewed(10);
    viewed.view.SetZoom(c.zoom);
    viewed.view.ScrollTo(c.scroll);
    EXPECT_EQ(viewed.view.LogicalToViewPoint(c.logical), c.device);
    if (c.zoom == 1) {
      EXPECT_EQ(viewed.view.ViewToLogicalPoint(c.device), c.logical);
    }
  }
}

TEST(ReportView, ScrollsOverThePageAtPaperSizeWhateverThePaperKind) {
  ViewedTable viewed(10);
  EXPECT_EQ(viewed.view.GetDeviceSize(), (DeviceSize{1941, 2775}));
  viewed.table.SetPaperKind(9);  // A4 would scale a drawing to its paper
  EXPECT_EQ(viewed.view.GetDeviceSize(), (DeviceSize{1941, 2775}));
  viewed.view.ScrollTo({5000, 5000});
  EXPECT_EQ(viewed.view.ScrollPos(), (DevicePoint{1941 - 500, 2775 - 400}));
  viewed.view.FitToWidth();
  EXPECT_EQ(viewed.view.GetDeviceSize().cx, 500);
}

TEST(ReportView, PaintsThePageThroughItsMapping) {
  ViewedTable viewed(10);
  viewed.view.ScrollTo({0, 100});
  RecordingCanvas canvas;
  viewed.view.PaintContent(canvas, {0, 0, 500, 400});
  const std::vector<std::string>& lines = canvas.Lines();
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("mapping window (0,0) (2540,2540) viewport (0,-100) (2540,2540)"));
  EXPECT_TRUE(has("clip (0,100,500,500)"));
  EXPECT_TRUE(has("rectangle (88,232,1853,2560)"));
  EXPECT_TRUE(has("text (197,307) \"件1\""));
}

TEST(ReportView, MouseDragsTheLinesUnderThePointer) {
  struct Case {
    const char* name;
    Extended zoom;
    DevicePoint from;  // pixels; at zoom 2 a unit is two pixels
    DevicePoint to;
    int32_t width1, width2, rowHeight, pageCount;
    ToolCursor cursor;  // over the grabbed line before the press
  };
  // 40 rows: 47 rows of 48 units fit on the first page.  Column 1 ends at
  // x = 88 + 106 = 194, row line 1 lies at y = 304 + 48 = 352.
  const Case cases[] = {
      {"column boundary", 1, {194, 400}, {214, 400}, 126, 404, 48, 1, ToolCursor::ColumnSplit},
      {"column boundary at zoom 2", 2, {388, 800}, {428, 800}, 126, 404, 48, 1, ToolCursor::ColumnSplit},
      {"column grabbed 2 units left", 1, {192, 400}, {212, 400}, 126, 404, 48, 1, ToolCursor::ColumnSplit},
      {"row line: 32 rows a page now", 1, {400, 352}, {400, 372}, 106, 424, 68, 2, ToolCursor::RowSplit},
      {"row line at zoom 2", 2, {800, 704}, {800, 744}, 106, 424, 68, 2, ToolCursor::RowSplit},
      {"between the lines", 1, {300, 330}, {320, 350}, 106, 424, 48, 1, ToolCursor::Arrow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewedTable viewed(40);
    viewed.view.SetZoom(c.zoom);
    viewed.view.ScrollTo({0, 0});
    viewed.view.MouseMove(0, c.from);
    EXPECT_EQ(viewed.view.Cursor(), c.cursor);
    viewed.Drag(c.from, c.to);
    const TShowedTable& layout = viewed.table.Layout();
    EXPECT_EQ(layout.Column(1).Width, c.width1);
    EXPECT_EQ(layout.Column(2).Width, c.width2);
    EXPECT_EQ(layout.RowHeight, c.rowHeight);
    EXPECT_EQ(layout.PageCount, c.pageCount);
    EXPECT_EQ(viewed.view.CurrentTool()->DragState(), 0);
  }
}

TEST(ReportView, PageStepsStayWithinThePages) {
  ViewedTable viewed(60);  // 47 rows a page: 2 pages
  TReportView& view = viewed.view;
  ASSERT_EQ(view.PageCount(), 2);
  const std::pair<PageStep, int> steps[] = {
      {PageStep::Next, 2}, {PageStep::Next, 2}, {PageStep::Previous, 1}, {PageStep::Previous, 1},
      {PageStep::Last, 2}, {PageStep::First, 1},
  };
  for (const auto& [step, page] : steps) {
    view.ShowPage(step);
    EXPECT_EQ(view.CurrentPage(), page);
  }
  view.ShowPage(3);
  view.ShowPage(0);
  EXPECT_EQ(view.CurrentPage(), 1);

  ViewedTable empty(0);
  empty.view.ShowPage(PageStep::Last);
  empty.view.ShowPage(PageStep::Next);
  EXPECT_EQ(empty.view.CurrentPage(), 0);
  TReportView detached;
  detached.ShowPage(PageStep::Next);
  EXPECT_EQ(detached.PageCount(), 0);
}

// A canvas that fails on the first text it is to draw.
class FailingCanvas : public RecordingCanvas {
 public:
  void TextOut(LogicalPoint, std::string_view) override { throw Error("打印失败"); }
};

// A printer of a page in 0.1 mm pixels whose jobs are recorded sheet by
// sheet; it can be turned and can fail while painting.
class RecordingPrinter : public PrinterInfo {
 public:
  RecordingPrinter(int32_t width, int32_t height, int32_t offset, bool failing = false)
      : width_(width), height_(height), offset_(offset) {
    if (failing) canvas_ = std::make_unique<FailingCanvas>();
  }

  bool HasPrinter() const override { return true; }
  PrinterPage Page() const override {
    const bool turned = orientation_ == PageOrientation::Landscape;
    return {turned ? height_ : width_, turned ? width_ : height_, offset_, offset_, 254, 254};
  }
  void SetOrientation(PageOrientation orientation) override { orientation_ = orientation; }
  PageOrientation Orientation() const override { return orientation_; }
  Canvas& BeginDoc(std::string_view) override {
    sheets.clear();
    canvas_->ClearRecord();
    return *canvas_;
  }
  void NewPage() override { EndSheet(); }
  void EndDoc() override {
    EndSheet();
    ended = true;
  }
  void Abort() override { aborted = true; }

  std::vector<std::string> sheets;  // each printed sheet's recording
  bool ended = false;
  bool aborted = false;

 private:
  void EndSheet() {
    sheets.push_back(canvas_->Text());
    canvas_->ClearRecord();
  }

  int32_t width_, height_, offset_;
  PageOrientation orientation_ = PageOrientation::Portrait;
  std::unique_ptr<RecordingCanvas> canvas_ = std::make_unique<RecordingCanvas>();
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ReportViewPrinting, PrintsTheRangeAtZoomOneAndShowsThePageAgain) {
  // A4 at 254 pixels an inch, offsets 5 mm: the printable page is
  // 2000 x 2820 and sits 50 pixels from the paper's top left.
  RecordingPrinter printer(2100, 2970, 50);
  PrinterScope scope(printer);
  ViewedTable viewed(150);
  ASSERT_EQ(viewed.table.PageExtent(), (PageExtentSize{2000, 2820}));
  const int pages = viewed.view.PageCount();
  ASSERT_GE(pages, 3);
  viewed.view.SetZoom(2);
  viewed.view.ShowPage(2);

  viewed.view.PrintPages(1, pages + 5);
  ASSERT_EQ(printer.sheets.size(), static_cast<size_t>(pages));
  for (int page = 1; page <= pages; ++page) {
    const std::string& sheet = printer.sheets[static_cast<size_t>(page - 1)];
    EXPECT_TRUE(Contains(sheet, "mapping window (0,0) (2540,2540) viewport (50,50) (2540,2540)"));
    EXPECT_TRUE(Contains(sheet, "第 " + std::to_string(page) + " 页共 " + std::to_string(pages) + " 页"));
  }
  EXPECT_TRUE(printer.ended);
  EXPECT_EQ(viewed.view.CurrentPage(), 2);
  EXPECT_FALSE(viewed.view.Printing());

  viewed.view.PrintPages(0, 0);  // the page shown
  ASSERT_EQ(printer.sheets.size(), 1u);
  EXPECT_TRUE(Contains(printer.sheets[0], "第 2 页共"));

  printer.ended = false;
  ViewedTable empty(0);
  empty.view.PrintPages(1, 1);
  empty.view.PrintPages(0, 0);
  EXPECT_FALSE(printer.ended);  // no job at all
}

TEST(ReportViewPrinting, APageThatFailsAbortsTheJob) {
  RecordingPrinter printer(2100, 2970, 50, /*failing=*/true);
  PrinterScope scope(printer);
  ViewedTable viewed(150);
  viewed.view.ShowPage(2);
  EXPECT_THROW(viewed.view.PrintPages(1, 3), Error);
  EXPECT_TRUE(printer.aborted);
  EXPECT_FALSE(printer.ended);
  EXPECT_EQ(viewed.view.CurrentPage(), 2);
  EXPECT_FALSE(viewed.view.Printing());
}

TEST(ReportViewPrinting, FollowsThePrinterTurnedToLandscape) {
  RecordingPrinter printer(2100, 2970, 50);
  PrinterScope scope(printer);
  ViewedTable viewed(150);
  const int portraitPages = viewed.view.PageCount();
  viewed.view.ShowPage(2);

  viewed.view.FollowPrinterSetup();  // nothing changed: the page stays
  EXPECT_EQ(viewed.view.CurrentPage(), 2);

  printer.SetOrientation(PageOrientation::Landscape);
  viewed.view.FollowPrinterSetup();
  EXPECT_EQ(viewed.table.GetOrientation(), 1);
  EXPECT_EQ(viewed.table.PageExtent(), (PageExtentSize{2870, 1950}));
  EXPECT_GT(viewed.view.PageCount(), portraitPages);
  EXPECT_EQ(viewed.view.CurrentPage(), 1);
  EXPECT_EQ(viewed.view.GetDeviceSize(), (DeviceSize{2870, 1950}));
}

}  // namespace
}  // namespace vornak
