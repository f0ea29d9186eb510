// TPrintPageView: a figures view that shows the document the way the
// printer prints it.  The drawing, at the view's print scale, is cut into
// the printable areas of sheets of the current printer's paper; the sheets
// lie side by side (row 1 at the bottom, as y grows upwards), white with
// their margins, separated by gaps, on the view's background.  Editing works
// as in the plain figures view: points are converted across the margins and
// gaps, and a point in them snaps to the nearest area edge.  Printing prints
// the current sheet; the print loop selects each sheet in turn.
//
// Units: the layout (sheets, margins, gaps) in 0.1 mm of paper; the
// document in its own logical units, S of them making 0.1 mm of paper
// (S the print scale).
//
// Host it like any graphic view (the window layer supplies the screen, the
// printer comes from CurrentPrinter()):
//   TPrintPageView view;  view.SetDocument(&doc);
//   view.Layout()                 the sheets as they are now
//   view.GetPageCount(), SelectPage(n), Print()   the sheets as pages
// A page setup the sheets cannot follow (areas outside 100..50,000, more
// than 10,000 sheets, no positive scale) shows an empty background and
// refuses to print with "页面设置无效".
#pragma once

#include <cstdint>
#include <string>

#include "drawing/figures_view.h"
#include "drawing/graphics_style.h"

namespace vornak {

// The sheet layout, in 0.1 mm unless stated.
struct PrintPageLayout {
  int32_t GapPixelsX = 200;  // printer pixels between sheets
  int32_t GapPixelsY = 200;
  int32_t PrinterWidth = 0;  // printer pixels: the physical page and offsets
  int32_t PrinterHeight = 0;
  int32_t PrinterOffsetX = 0;
  int32_t PrinterOffsetY = 0;
  int32_t PixelsPerInchX = 300;  // of the printer, or the fallback paper's
  int32_t PixelsPerInchY = 300;
  int32_t MarginTop = 130;  // the document's margins, rounded
  int32_t MarginBottom = 130;
  int32_t MarginLeft = 150;
  int32_t MarginRight = 130;
  int32_t PaperWidth = 0;  // the page converted
  int32_t PaperHeight = 0;
  int32_t PaperOffsetX = 0;
  int32_t PaperOffsetY = 0;
  int32_t AreaWidth = 0;  // printable area of a sheet
  int32_t AreaHeight = 0;
  int32_t GapX = 0;  // the gaps converted
  int32_t GapY = 0;
  int32_t PageColumns = 1;  // the sheet grid
  int32_t PageRows = 1;
  Extended Scale = 1;  // the view's print scale S
  std::string error;   // "页面设置无效" when the sheets cannot be laid out

  bool Valid() const { return error.empty(); }
  int32_t Sheets() const { return PageColumns * PageRows; }
};

// The paper of the "no printer" case: A4 at 300 pixels per inch.
inline constexpr int32_t kFallbackPaperPixelsX = 2481;
inline constexpr int32_t kFallbackPaperPixelsY = 3508;
inline constexpr int32_t kFallbackPixelsPerInch = 300;

class TPrintPageView : public TTxFigureSetView {
 public:
  // The sheets as they are now: printer (or fallback paper), margins and the
  // document's extent at the print scale.  Asks the current printer and
  // sets its orientation from the document's.
  PrintPageLayout Layout() const;

  // The sheet printed by a print of the current page, 1..GetPageCount().
  int CurrentSheet() const { return currentSheet_; }

  // ---- pages are sheets: columns x rows, numbered along each row from the
  // bottom row up; SelectPage only changes the current sheet.
  int GetPageCount() const override;
  int GetCurrentPage() const override;
  void PageHook(int) override {}
  void SelectPage(int page) override { currentSheet_ = page; }

  // ---- conversions across the sheets
  DevicePoint LogicalToViewPoint(LogicalPoint p) const override;
  LogicalPoint ViewToLogicalPoint(DevicePoint p) const override;
  DeviceRect LogicalToViewRect(const LogicalRect& r) const override;
  LogicalRect ViewToLogicalRect(const DeviceRect& r) const override;

  // The layout of all sheets in 0.1 mm (the scroll range follows it).
  ExtentSize GetContentSize() const override;
  void FitToWindow() override;
  void FitToWidth() override;

  // The background, then every sheet: white paper, the document clipped to
  // the sheet's area, the tool's feedback and the selection.
  void PaintContent(Canvas& canvas, const DeviceRect& clip) override;
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }

  // ---- printing the current sheet
  void CheckPrintable() const override;
  ViewMapping PrintMapping(const PrinterPage& page) const override;
  void PaintPrintedPage(Canvas& canvas, const PrinterPage& page) override;

 protected:
  // The layout in 0.1 mm of paper, y up, sheet (1, 1) at the bottom left.
  ViewMapping MappingAt(DevicePoint scroll) const override;

 private:
  // The mapping that paints the document into sheet (column, row) of the
  // layout mapping m.
  ViewMapping SheetMapping(const PrintPageLayout& lay, const ViewMapping& m, int column, int row) const;
  // The document's area of sheet (column, row), grown by one unit.
  LogicalRect SheetArea(const PrintPageLayout& lay, int column, int row) const;
  LogicalPoint Origin() const;

  int currentSheet_ = 1;
  Color background_ = 0x808080;
};

}  // namespace vornak
