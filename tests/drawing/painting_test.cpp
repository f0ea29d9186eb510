// Painting a figures view and printing a document through a recording canvas.
#include <gtest/gtest.h>

#include "drawing/drawing_services.h"
#include "drawing/recording_canvas.h"
#include "persist/text/errors.h"
#include "test_figures.h"

namespace vornak {
namespace {

using test::TRecordingView;
using test::TTestFigure;
using test::TTestFiguresDoc;

// Linear search for an exact, whole-line match in the recorded output.
bool Has(const RecordingCanvas& canvas, const std::string& line) {
  for (const std::string& l : canvas.Lines()) {
    if (l == line) return true;
  }
  return false;
}

// Each figure is recorded as "rectangle (x,y,x+w,y+h)": a becomes (10,10,30,30) and b becomes
// (100,100,120,120).
struct PaintFixture : ::testing::Test {
  void SetUp() override {
    test::RegisterTestClasses();
    view.SetDocument(&doc);
    a = doc.AddItem(std::make_unique<TTestFigure>(10, 10, 20, 20), {}, &view);
    b = doc.AddItem(std::make_unique<TTestFigure>(100, 100, 20, 20), {}, &view);
  }
  TTestFiguresDoc doc;
  TRecordingView view;
  TDocItem* a = nullptr;
  TDocItem* b = nullptr;
};

TEST_F(PaintFixture, ViewPaintsBackgroundFiguresBottomUpAndSelection) {
  view.Select(b, false);
  RecordingCanvas canvas;
  view.PaintContent(canvas, {0, 0, 400, 300});
  const auto& lines = canvas.Lines();
  // Returns lines.size() for a missing line; the ASSERTs that follow make sure both rectangles are
  // present before any order is compared.
  auto at = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  ASSERT_TRUE(Has(canvas, "rectangle (10,10,30,30)"));
  ASSERT_TRUE(Has(canvas, "rectangle (100,100,120,120)"));
  // Position 0 (b, added last) is painted last, on top; then its outline.
  EXPECT_LT(at("rectangle (10,10,30,30)"), at("rectangle (100,100,120,120)"));
  EXPECT_LT(at("rectangle (100,100,120,120)"), at("invert (100,100,120,120)"));
  // Only the selected figure gets an inverted outline.
  EXPECT_FALSE(Has(canvas, "invert (10,10,30,30)"));
  EXPECT_LT(at("mapping window (0,1000) (2540,-2540) viewport (0,0) (2540,2540)"),
            at("rectangle (10,10,30,30)"));
}

// The marker is a square ±7 around the locating point (500, 500), which gives 493..507 on both
// axes.
TEST_F(PaintFixture, SnapMarkerIsInvertedAroundThePointer) {
  doc.Set().locating_ = {{500, 500}};
  doc.SetSnapMode(1);
  doc.SetMousePos({0, 0});
  RecordingCanvas canvas;
  view.PaintContent(canvas, {0, 0, 400, 300});
  EXPECT_TRUE(Has(canvas, "invert (493,493,507,507)"));
}

// A printer whose sheets are recording canvases.
class RecordingPrinter : public PrinterInfo {
 public:
  bool HasPrinter() const override { return true; }
  PrinterPage Page() const override { return {2100, 2970, 0, 0, 254, 254}; }
  void SetOrientation(PageOrientation) override {}
  PageOrientation Orientation() const override { return PageOrientation::Portrait; }
  // Every sheet of every job draws onto the same recording canvas.
  Canvas& BeginDoc(std::string_view) override {
    ++jobs;
    return canvas;
  }
  void NewPage() override {
    // Throwing here lets a test fail at the start of the second sheet.
    if (failNewPage) throw Error("打印机出错");
    ++newPages;
  }
  void EndDoc() override { ++ends; }
  void Abort() override { ++aborts; }
  RecordingCanvas canvas{254};
  int jobs = 0, newPages = 0, ends = 0, aborts = 0;
  bool failNewPage = false;
};

class TPagedDoc : public TTestFiguresDoc {
 public:
  // Three pages. SelectPage records each call, so the tests can compare which pages were printed.
  int GetPageCount() const override { return 3; }
  int GetCurrentPage() const override { return current; }
  void SelectPage(int page) override {
    current = page;
    selected.push_back(page);
  }
  int current = 1;
  std::vector<int> selected;
};

// A paged document whose painting fails on one page.
class TFailingPagedDoc : public TPagedDoc {
 public:
  // The page that fails is matched against the current page. Pages start at 1 and current starts
  // at 1, so failingPage 0 never fails.
  void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) override {
    if (current == failingPage) throw Error("页面画不出来");
    TPagedDoc::Paint(canvas, view, clip);
  }
  int failingPage = 0;
};

// For 1..3, every page is selected and a new page starts between them (2). For 2..9, the range
// stops at page 3. A 0..0 range prints the current page without selecting one. For 3..2, nothing
// is selected. In every case the job ends exactly once.
TEST(Printing, RangesOfPages) {
  test::RegisterTestClasses();
  const struct {
    int from, to;
    std::vector<int> selected;
    int newPages;
  } cases[] = {{1, 3, {1, 2, 3}, 2}, {2, 9, {2, 3}, 1}, {0, 0, {}, 0}, {3, 2, {}, 0}};
  for (const auto& c : cases) {
    RecordingPrinter printer;
    PrinterScope scope(printer);
    TPagedDoc doc;
    TRecordingView view;
    view.SetDocument(&doc);
    view.SetPrintRange(c.from, c.to);
    view.Print();
    EXPECT_EQ(doc.selected, c.selected) << c.from << ".." << c.to;
    EXPECT_EQ(printer.newPages, c.newPages) << c.from << ".." << c.to;
    EXPECT_EQ(printer.ends, 1);
    EXPECT_EQ(printer.aborts, 0);
    EXPECT_FALSE(view.Printing());
  }
}

// In each case the job is aborted exactly once and never ended, and the view leaves its printing
// state even though the error escapes.
TEST(Printing, AFailureWhilePrintingAbortsTheJob) {
  test::RegisterTestClasses();
  const struct {
    const char* name;
    int from, to, failingPage;
    bool failNewPage;
    std::vector<int> selected;
  } cases[] = {
      {"painting the second page", 1, 3, 2, false, {1, 2}},
      {"painting the current page", 0, 0, 1, false, {}},
      {"starting the second sheet", 1, 3, 0, true, {1}},
  };
  for (const auto& c : cases) {
    RecordingPrinter printer;
    printer.failNewPage = c.failNewPage;
    PrinterScope scope(printer);
    TFailingPagedDoc doc;
    doc.failingPage = c.failingPage;
    TRecordingView view;
    view.SetDocument(&doc);
    view.SetPrintRange(c.from, c.to);
    EXPECT_THROW(view.Print(), Error) << c.name;
    EXPECT_EQ(doc.selected, c.selected) << c.name;
    EXPECT_EQ(printer.aborts, 1) << c.name;
    EXPECT_EQ(printer.ends, 0) << c.name;
    EXPECT_FALSE(view.Printing()) << c.name;
  }
}

// Without a PrinterScope the document is still printed, through the recording printer here. The
// background fill that the screen view paints is absent on paper.
TEST(Printing, PrintedPagesHaveNoBackgroundAndThePrintMapping) {
  test::RegisterTestClasses();
  RecordingPrinter printer;
  PrinterScope scope(printer);
  TTestFiguresDoc doc;
  TRecordingView view;
  view.SetDocument(&doc);
  doc.AddItem(std::make_unique<TTestFigure>(1, 2, 3, 4), {}, &view);
  view.Print();
  EXPECT_FALSE(Has(printer.canvas, "fill (0,0,1000,1000)"));
  EXPECT_TRUE(Has(printer.canvas, "rectangle (1,2,4,6)"));
  // Scale 1 (kind 28): window origin (-150, 2970 - 130).
  EXPECT_TRUE(Has(printer.canvas, "mapping window (-150,2840) (2540,-2540) viewport (0,0) (2540,2540)"));
}

// No printer scope is set. Print must let the error through and still clear its printing state.
TEST(Printing, WithoutAPrinterTheErrorReachesTheCaller) {
  test::RegisterTestClasses();
  TTestFiguresDoc doc;
  TRecordingView view;
  view.SetDocument(&doc);
  EXPECT_THROW(view.Print(), Error);
  EXPECT_FALSE(view.Printing());
}

}  // namespace
}  // namespace vornak
