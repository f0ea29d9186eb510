// The page layout view: its sheets without a printer, the sheet grid, the
// conversions across margins and gaps, painting two sheets, printing the
// current sheet, and page setups it refuses.
#include <gtest/gtest.h>

#include "drawing/drawing_services.h"
#include "drawing/print_page_view.h"
#include "drawing/recording_canvas.h"
#include "persist/text/errors.h"
#include "test_figures.h"

namespace vornak {
namespace {

using test::TTestFigure;
using test::TTestFiguresDoc;

// A document whose print scale the test chooses.
class TScaledDoc : public TTestFiguresDoc {
 public:
  Extended GetPrintScale(const TDocView*) const override { return scale; }
  Extended scale = 1;
};

// One pixel per 0.1 mm at zoom 1, as the recording views of the tests.
class TestPageView : public TPrintPageView {
 public:
  TestPageView() {
    SetPixelsPerInch(254, 254);
    SetClientSize(400, 300);
  }
};

// A printer of a fixed page whose sheets are recording canvases.
class PagePrinter : public PrinterInfo {
 public:
  explicit PagePrinter(PrinterPage page) : page_(page) {}
  bool HasPrinter() const override { return true; }
  PrinterPage Page() const override { return page_; }
  void SetOrientation(PageOrientation) override {}
  PageOrientation Orientation() const override { return PageOrientation::Portrait; }
  Canvas& BeginDoc(std::string_view) override {
    ++jobs;
    return canvas;
  }
  void NewPage() override { canvas.ClearRecord(); }
  void EndDoc() override {}
  void Abort() override {}
  RecordingCanvas canvas{254};
  int jobs = 0;

 private:
  PrinterPage page_;
};

struct PageViewTest : ::testing::Test {
  PageViewTest() {
    test::RegisterTestClasses();
    view.SetDocument(&doc);
  }
  // The document's extent: its sheet from (0, 0).
  void Extent(int32_t width, int32_t height) {
    doc.Set().sheet_ = {0, 0, width, height};
    doc.Set().UpdateSet();
  }
  TScaledDoc doc;
  TestPageView view;
};

TEST_F(PageViewTest, WithoutAPrinterTheSheetIsA4At300PixelsPerInch) {
  const struct {
    PageOrientation orientation;
    int32_t paperWidth, paperHeight, areaWidth, areaHeight;
  } cases[] = {{PageOrientation::Portrait, 2101, 2970, 1821, 2710},
               {PageOrientation::Landscape, 2970, 2101, 2690, 1841}};
  for (const auto& c : cases) {
    doc.SetOrientation(static_cast<uint8_t>(c.orientation));
    const PrintPageLayout lay = view.Layout();
    EXPECT_TRUE(lay.Valid());
    EXPECT_EQ(lay.PaperWidth, c.paperWidth);
    EXPECT_EQ(lay.PaperHeight, c.paperHeight);
    EXPECT_EQ(lay.GapX, 169);
    EXPECT_EQ(lay.GapY, 169);
    EXPECT_EQ(lay.AreaWidth, c.areaWidth);
    EXPECT_EQ(lay.AreaHeight, c.areaHeight);
  }
  // A printer whose page is unusable gives the same paper.
  PagePrinter tiny({5, 5, 0, 0, 600, 600});
  PrinterScope scope(tiny);
  EXPECT_EQ(view.Layout().PaperWidth, 2970);
}

// A rest of 1 % of an area or less needs no sheet of its own.
TEST_F(PageViewTest, SheetGridAllowsARestOfOnePerCent) {
  const struct {
    int32_t width, height;
    Extended scale;
    int columns, rows;
  } cases[] = {{1830, 100, 1, 1, 1},      // 1.005 areas wide
               {1858, 100, 1, 2, 1},      // 1.02
               {0, 0, 1, 1, 1},           // an empty drawing still shows a sheet
               {1821, 2711 * 2, 1, 1, 2}, // 2.0007 areas high
               {1821, 2740 * 2, 1, 1, 3}, // 2.022
               {1858, 100, 0.5, 1, 1}};   // the print scale shrinks it
  for (const auto& c : cases) {
    Extent(c.width, c.height);
    doc.scale = c.scale;
    const PrintPageLayout lay = view.Layout();
    EXPECT_EQ(lay.PageColumns, c.columns) << c.width;
    EXPECT_EQ(lay.PageRows, c.rows) << c.height;
    EXPECT_EQ(view.GetPageCount(), c.columns * c.rows);
  }
}

// The layout in 0.1 mm on screen: sheet 1's area starts at the margins
// (150, 130); sheet 2's 2101 + 169 further right.  Points left of or below
// the origin lie on the sheets before the first.
TEST_F(PageViewTest, PointsConvertAcrossTheSheets) {
  Extent(3000, 1000);  // 2 x 1 sheets, layout 4371 x 2970
  const struct {
    LogicalPoint logical;
    DevicePoint device;
  } cases[] = {{{0, 0}, {150, 2970 - 130}},
               {{1000, 500}, {1150, 2970 - 630}},
               {{1821 + 10, 0}, {2101 + 169 + 150 + 10, 2970 - 130}},
               {{-10, -10}, {-2270 + 150 + 1821 - 10, 2970 + 169 + 130 + 10}}};
  for (const auto& c : cases) {
    EXPECT_EQ(view.LogicalToViewPoint(c.logical), c.device) << c.logical.x << "," << c.logical.y;
    EXPECT_EQ(view.ViewToLogicalPoint(c.device), c.logical) << c.device.x << "," << c.device.y;
  }
  // The right margin of sheet 1, the gap and the left margin of sheet 2 all
  // give the two areas' common edge; below the areas, their lower edge.
  for (int32_t x : {2101 - 20, 2101 + 84, 2101 + 169 + 100}) {
    EXPECT_EQ(view.ViewToLogicalPoint({x, 2970 - 1000}), (LogicalPoint{1821, 1000 - 130})) << x;
  }
  EXPECT_EQ(view.ViewToLogicalPoint({500, 2970 - 60}), (LogicalPoint{350, 0}));
  // At print scale 2 a logical unit is 0.2 mm of paper.
  doc.scale = 2;
  EXPECT_EQ(view.LogicalToViewPoint({100, 0}), (DevicePoint{350, 2970 - 130}));
  EXPECT_EQ(view.ViewToLogicalPoint({350, 2970 - 130}), (LogicalPoint{100, 0}));
}

// Zooming keeps the point at the centre of the window where it is (the
// centre is found in the layout, not in the document's units).
TEST_F(PageViewTest, ZoomKeepsTheCentre) {
  Extent(3000, 1000);
  view.ScrollTo({1000, 1000});
  const LogicalPoint centre = view.ViewToLogicalPoint({200, 150});
  EXPECT_EQ(centre, (LogicalPoint{1050, 1690}));
  view.SetZoom(2);
  EXPECT_EQ(view.ScrollPos(), (DevicePoint{2200, 2150}));
  EXPECT_EQ(view.ViewToLogicalPoint({200, 150}), centre);
}

// Two sheets side by side: the background, then per sheet the white paper
// in the layout's mapping, the sheet's own mapping and its area as the clip,
// and the document painted into it (a figure across the edge in both).
TEST_F(PageViewTest, PaintsEachSheetWithItsMappingAndClip) {
  Extent(3000, 1000);
  doc.AddItem(std::make_unique<TTestFigure>(1800, 10, 40, 20), {}, &view);
  RecordingCanvas canvas(254);
  view.PaintContent(canvas, {0, 0, 5000, 3000});
  std::string painted;
  for (const std::string& line : canvas.Lines()) {
    if (line.starts_with("mapping") || line.starts_with("clip") || line.starts_with("fill") ||
        line.starts_with("rectangle")) {
      painted += line + "\n";
    }
  }
  // Sheet 2 is shifted by its left margin and sheet 1's right margin and
  // gap (150 + 130 + 169): the area's left edge 1821 lands at 2270 + 150.
  EXPECT_EQ(painted,
            "mapping window (0,0) (1,1) viewport (0,0) (1,1)\n"
            "clip none\n"
            "fill (0,0,5000,3000)\n"
            "mapping window (0,2970) (2540,-2540) viewport (0,0) (2540,2540)\n"
            "fill (0,0,2101,2970)\n"
            "mapping window (-150,2840) (2540,-2540) viewport (0,0) (2540,2540)\n"
            "clip (-1,-1,1822,2711)\n"
            "clip (-1,-1,1822,2711)\n"
            "fill (-1,-1,1822,2711)\n"
            "rectangle (1800,10,1840,30)\n"
            "mapping window (0,2970) (2540,-2540) viewport (0,0) (2540,2540)\n"
            "fill (2270,0,4371,2970)\n"
            "mapping window (-599,2840) (2540,-2540) viewport (0,0) (2540,2540)\n"
            "clip (1820,-1,3643,2711)\n"
            "clip (1820,-1,3643,2711)\n"
            "fill (1820,-1,3643,2711)\n"
            "rectangle (1800,10,1840,30)\n");
}

// Printing prints the selected sheet at its margins on the paper, clipped
// to its area.
TEST_F(PageViewTest, PrintsEachSheetAtItsMargins) {
  PagePrinter printer({2101, 2970, 0, 0, 254, 254});
  PrinterScope scope(printer);
  Extent(3000, 1000);
  view.SetPrintRange(2, 2);
  view.Print();
  const std::vector<std::string>& lines = printer.canvas.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "mapping window (1671,2840) (2540,-2540) viewport (0,0) (2540,2540)"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "clip (1820,-1,3643,2711)"), lines.end());
  EXPECT_EQ(view.CurrentSheet(), 2);
}

// Page setups the sheets cannot follow: nothing but the background, no
// pages, and printing refused before a job starts.
TEST_F(PageViewTest, RefusesPageSetupsItCannotLayOut) {
  const struct {
    const char* name;
    Extended margins;  // left and right
    PrinterPage page;
    int32_t width, height;
    Extended scale;
  } cases[] = {
      {"an area below 10 mm", 1001, {}, 100, 100, 1},
      {"an area above 5 m", 150, {600000, 600000, 0, 0, 254, 254}, 100, 100, 1},
      {"more than 10,000 sheets", 150, {}, 1821 * 101, 2710 * 100, 1},
      {"no positive scale", 150, {}, 100, 100, 0},
  };
  for (const auto& c : cases) {
    PagePrinter printer(c.page);
    PrinterScope scope(printer);
    doc.SetMarginLeft(c.margins);
    doc.SetMarginRight(c.margins);
    Extent(c.width, c.height);
    doc.scale = c.scale;
    EXPECT_EQ(view.Layout().error, "页面设置无效") << c.name;
    EXPECT_EQ(view.GetPageCount(), 0) << c.name;
    RecordingCanvas canvas(254);
    view.PaintContent(canvas, {0, 0, 400, 300});
    EXPECT_EQ(canvas.Lines().back(), "fill (0,0,400,300)") << c.name;
    EXPECT_THROW(view.Print(), Error) << c.name;
    EXPECT_EQ(printer.jobs, 0) << c.name;
  }
  // 100 x 100 sheets are still laid out.
  doc.SetMarginLeft(150);
  doc.SetMarginRight(130);
  doc.scale = 1;
  Extent(1821 * 100, 2710 * 100);
  EXPECT_EQ(view.GetPageCount(), 10000);
}

}  // namespace
}  // namespace vornak
