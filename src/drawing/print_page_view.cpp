// The page layout view: sheet set-up, conversions, painting and printing.
#include "drawing/print_page_view.h"

#include <algorithm>
#include <cmath>

#include "drawing/canvas.h"
#include "drawing/doc_item.h"
#include "drawing/doc_tool.h"
#include "drawing/document.h"
#include "drawing/drawing_services.h"
#include "drawing/drawing_texts.h"
#include "persist/text/errors.h"

namespace vornak {

namespace {

// Bounds for the printable area along each axis, in 0.1 mm of paper.
constexpr int32_t kMinArea = 100;       // 1 cm
constexpr int32_t kMaxArea = 50000;     // 5 m
// Upper bound on columns x rows; a larger layout is reported as invalid.
constexpr Extended kMaxSheets = 10000;

// Sheets needed along one axis: whole areas, plus one for a rest above 1 %.
Extended SheetsAlong(Extended scaled, Extended area) {
  // For example, scaled 2500 with area 1820 gives q ≈ 1.37: one whole sheet plus one for the rest,
  // 2. Scaled 1830 gives q ≈ 1.005, whose rest is below 1 %, so 1. An extent of 0 still gets one
  // sheet.
  const Extended q = scaled / area;
  const Extended whole = std::trunc(q);
  return std::max<Extended>(1, whole + (q - whole > 0.01L ? 1 : 0));
}

// A layout coordinate (0.1 mm of paper) back to the print-scaled document
// coordinate: the area of the sheet it lies on, or the nearest edge of an
// area when it lies in the margins and gaps around it.
Extended FromLayout(Extended v, int32_t paper, int32_t gap, int32_t before, int32_t area) {
  // The pitch is one paper plus one gap. With paper 2100, gap 50, left margin 150 and area 1820, v
  // = 4100 lies on sheet 1 at 4100 - 2150 - 150 = 1800, giving 1820 + 1800 = 3620. v = 2200 falls
  // in the margin, clamps to 0 and gives 1820.
  const Extended pitch = paper + gap;
  const Extended sheet = std::floor(v / pitch);
  const Extended within = std::clamp<Extended>(v - sheet * pitch - before, 0, area);
  return sheet * area + within;
}

// A print-scaled document coordinate to the layout: the floor of the sheet
// index (points left of or below the origin lie on sheets before the first).
Extended ToLayout(Extended scaled, int32_t area, int32_t before, int32_t across) {
  // `across` is gap + both margins, the part of each pitch outside the area. Continuing the
  // example with across 50 + 150 + 130 = 330: 3620 + 150 + floor(3620 / 1820) x 330 = 4100. Scaled
  // -10 gives -10 + 150 - 330 = -190.
  return scaled + before + std::floor(scaled / area) * across;
}

}  // namespace

PrintPageLayout TPrintPageView::Layout() const {
  PrintPageLayout lay;
  PrinterInfo& printer = CurrentPrinter();
  const bool landscape = document_ && document_->Page().IsLandscape();
  if (printer.HasPrinter()) {
    // The orientation is set before the page is read, so the printer's sizes and offsets follow
    // the document's orientation.
    if (document_) printer.SetOrientation(document_->Page().Orientation());
    const PrinterPage page = printer.Page();
    lay.PrinterWidth = page.width, lay.PrinterHeight = page.height;
    lay.PrinterOffsetX = page.offsetX, lay.PrinterOffsetY = page.offsetY;
    // A resolution below 10 is ignored and the layout's default resolution stays.
    if (page.pixelsPerInchX >= 10) lay.PixelsPerInchX = page.pixelsPerInchX;
    if (page.pixelsPerInchY >= 10) lay.PixelsPerInchY = page.pixelsPerInchY;
  }
  if (lay.PrinterWidth < 10 || lay.PrinterHeight < 10) {
    // No usable printer page: A4 at its own resolution.
    lay.PrinterWidth = landscape ? kFallbackPaperPixelsY : kFallbackPaperPixelsX;
    lay.PrinterHeight = landscape ? kFallbackPaperPixelsX : kFallbackPaperPixelsY;
    lay.PrinterOffsetX = 140, lay.PrinterOffsetY = 130;
    lay.PixelsPerInchX = lay.PixelsPerInchY = kFallbackPixelsPerInch;
  }
  if (document_) {
    // Margins are rounded to whole 0.1 mm so that the layout works in integers.
    lay.MarginTop = static_cast<int32_t>(std::lround(document_->MarginTop()));
    lay.MarginBottom = static_cast<int32_t>(std::lround(document_->MarginBottom()));
    lay.MarginLeft = static_cast<int32_t>(std::lround(document_->MarginLeft()));
    lay.MarginRight = static_cast<int32_t>(std::lround(document_->MarginRight()));
  }
  lay.PaperWidth = PixelsToTenthMm(lay.PrinterWidth, lay.PixelsPerInchX);
  lay.PaperHeight = PixelsToTenthMm(lay.PrinterHeight, lay.PixelsPerInchY);
  lay.PaperOffsetX = PixelsToTenthMm(lay.PrinterOffsetX, lay.PixelsPerInchX);
  lay.PaperOffsetY = PixelsToTenthMm(lay.PrinterOffsetY, lay.PixelsPerInchY);
  lay.GapX = PixelsToTenthMm(lay.GapPixelsX, lay.PixelsPerInchX);
  lay.GapY = PixelsToTenthMm(lay.GapPixelsY, lay.PixelsPerInchY);
  // The printable area is the paper minus the margins along each axis.
  lay.AreaWidth = lay.PaperWidth - lay.MarginLeft - lay.MarginRight;
  lay.AreaHeight = lay.PaperHeight - lay.MarginTop - lay.MarginBottom;
  lay.Scale = GetPrintScale();

  // Every invalid result is returned with one column and one row. This keeps the sheet arithmetic
  // of the printing code free of a zero divisor.
  const auto invalid = [&lay] {
    lay.error = drawing_texts::kInvalidPageSetup;
    lay.PageColumns = lay.PageRows = 1;
    return lay;
  };
  const auto inRange = [](int32_t area) { return area >= kMinArea && area <= kMaxArea; };
  // Each axis must hold between 1 cm and 5 m of area.
  if (!inRange(lay.AreaWidth) || !inRange(lay.AreaHeight)) return invalid();
  // Written as !(Scale > 0) so that a NaN scale fails as well.
  if (!(lay.Scale > 0) || !std::isfinite(lay.Scale)) return invalid();
  const ExtentSize extent = document_ ? document_->GetExtent(this) : ExtentSize{};
  // A negative extent counts as 0, which still gives one sheet.
  const Extended columns = SheetsAlong(lay.Scale * std::max<Extended>(extent.cx, 0), lay.AreaWidth);
  const Extended rows = SheetsAlong(lay.Scale * std::max<Extended>(extent.cy, 0), lay.AreaHeight);
  // An infinite sheet count, or more than 10000 sheets, is rejected. After this check both counts
  // fit int32_t.
  if (!std::isfinite(columns) || !std::isfinite(rows) || columns * rows > kMaxSheets) return invalid();
  lay.PageColumns = static_cast<int32_t>(columns);
  lay.PageRows = static_cast<int32_t>(rows);
  return lay;
}

LogicalPoint TPrintPageView::Origin() const { return document_ ? document_->GetOrigin() : LogicalPoint{}; }

int TPrintPageView::GetPageCount() const {
  const PrintPageLayout lay = Layout();
  // An invalid layout has no pages to print.
  return lay.Valid() ? lay.Sheets() : 0;
}

int TPrintPageView::GetCurrentPage() const { return currentSheet_; }

// ---- the screen mapping and the conversions

ViewMapping TPrintPageView::MappingAt(DevicePoint scroll) const {
  const PrintPageLayout lay = Layout();
  // Without a valid layout the view behaves as the plain figure view.
  if (!lay.Valid()) return TTxFigureSetView::MappingAt(scroll);
  ViewMapping m;
  m.windowOriginX = 0;
  // The window origin is put at the top of the whole layout, the top of the upper sheet row,
  // because logical y grows upwards. For example, 2 rows of 2970 with gap 50 give 2970 + 3020 =
  // 5990.
  m.windowOriginY = lay.PaperHeight + Extended(lay.PageRows - 1) * (lay.PaperHeight + lay.GapY);
  m.viewportExtentX = PixelsPerInchX() * Zoom() * 10;
  m.viewportExtentY = PixelsPerInchY() * Zoom() * 10;
  m.viewportOriginX = -scroll.x;
  m.viewportOriginY = -scroll.y;
  return m;
}

ExtentSize TPrintPageView::GetContentSize() const {
  const PrintPageLayout lay = Layout();
  if (!lay.Valid()) return TTxFigureSetView::GetContentSize();
  // For example, 2 columns of 2100 with gap 50 give 2100 + 2150 = 4250.
  return {lay.PaperWidth + Extended(lay.PageColumns - 1) * (lay.PaperWidth + lay.GapX),
          lay.PaperHeight + Extended(lay.PageRows - 1) * (lay.PaperHeight + lay.GapY)};
}

// The layout is already in paper units: it fills the pixels at the zoom
// that maps its 0.1 mm onto the screen's.
void TPrintPageView::FitToWindow() {
  const ExtentSize content = GetContentSize();
  if (content.cx <= 0 || content.cy <= 0) return;
  // ClientWidth x 254 / ppi is the client width in 0.1 mm at zoom 1. For example, 1000 px at 96
  // ppi is about 2646, and with content 4250 the zoom is about 0.62. The smaller zoom of the two
  // axes is taken, so both axes fit.
  SetZoom(std::min(ClientWidth() * 254 / PixelsPerInchX() / content.cx,
                   ClientHeight() * 254 / PixelsPerInchY() / content.cy));
}

void TPrintPageView::FitToWidth() {
  const ExtentSize content = GetContentSize();
  // Only the width is fitted; a content width of 0 or less leaves the zoom unchanged.
  if (content.cx > 0) SetZoom(ClientWidth() * 254 / PixelsPerInchX() / content.cx);
}

DevicePoint TPrintPageView::LogicalToViewPoint(LogicalPoint p) const {
  const PrintPageLayout lay = Layout();
  if (!lay.Valid()) return TTxFigureSetView::LogicalToViewPoint(p);
  const LogicalPoint o = Origin();
  // The point is taken relative to the document origin, then print-scaled and rounded before it is
  // placed on its sheet.
  const Extended x = std::round(lay.Scale * (p.x - o.x));
  const Extended y = std::round(lay.Scale * (p.y - o.y));
  const Extended lx = ToLayout(x, lay.AreaWidth, lay.MarginLeft, lay.GapX + lay.MarginLeft + lay.MarginRight);
  // Sheets are placed from their bottom margin, because y grows upwards. The vertical `across`
  // uses the top and bottom margins and the gap.
  const Extended ly = ToLayout(y, lay.AreaHeight, lay.MarginBottom, lay.GapY + lay.MarginTop + lay.MarginBottom);
  return MappingAt(ScrollPos()).ToDevice(LogicalPoint{RoundDevice(lx), RoundDevice(ly)});
}

LogicalPoint TPrintPageView::ViewToLogicalPoint(DevicePoint p) const {
  const PrintPageLayout lay = Layout();
  if (!lay.Valid()) return TTxFigureSetView::ViewToLogicalPoint(p);
  // Points in margins or gaps snap to the nearest edge of an area. Removing the scale and adding
  // the origin undoes LogicalToViewPoint.
  const LogicalPoint at = MappingAt(ScrollPos()).ToLogical(p);
  const Extended x = FromLayout(at.x, lay.PaperWidth, lay.GapX, lay.MarginLeft, lay.AreaWidth);
  const Extended y = FromLayout(at.y, lay.PaperHeight, lay.GapY, lay.MarginBottom, lay.AreaHeight);
  const LogicalPoint o = Origin();
  return {RoundDevice(x / lay.Scale) + o.x, RoundDevice(y / lay.Scale) + o.y};
}

DeviceRect TPrintPageView::LogicalToViewRect(const LogicalRect& r) const {
  const DevicePoint a = LogicalToViewPoint({r.left, r.top});
  const DevicePoint b = LogicalToViewPoint({r.right, r.bottom});
  // Normalised because the y axis flips between logical and device space, which swaps top and
  // bottom.
  return DeviceRect{a.x, a.y, b.x, b.y}.Normalized();
}

LogicalRect TPrintPageView::ViewToLogicalRect(const DeviceRect& r) const {
  const LogicalPoint a = ViewToLogicalPoint({r.left, r.top});
  const LogicalPoint b = ViewToLogicalPoint({r.right, r.bottom});
  // Normalised for the same flip, going the other way.
  return LogicalRect{a.x, a.y, b.x, b.y}.Normalized();
}

// ---- painting

ViewMapping TPrintPageView::SheetMapping(const PrintPageLayout& lay, const ViewMapping& m, int column,
                                         int row) const {
  // Layout = S x (document - origin) + shift: the same mapping with the
  // viewport scaled by S and the window origin moved back by shift / S.
  const Extended shiftX = lay.MarginLeft + Extended(column - 1) * (lay.MarginLeft + lay.MarginRight + lay.GapX);
  // The shift for sheet (column, row) is the one that ToLayout adds for a zero-based sheet index
  // of column - 1 and row - 1.
  const Extended shiftY = lay.MarginBottom + Extended(row - 1) * (lay.MarginTop + lay.MarginBottom + lay.GapY);
  const LogicalPoint o = Origin();
  ViewMapping sheet = m;
  sheet.viewportExtentX = m.viewportExtentX * lay.Scale;
  sheet.viewportExtentY = m.viewportExtentY * lay.Scale;
  sheet.windowOriginX = o.x + (m.windowOriginX - shiftX) / lay.Scale;
  sheet.windowOriginY = o.y + (m.windowOriginY - shiftY) / lay.Scale;
  return sheet;
}

LogicalRect TPrintPageView::SheetArea(const PrintPageLayout& lay, int column, int row) const {
  const LogicalPoint o = Origin();
  const Extended s = lay.Scale;
  // This is the document rectangle that a sheet shows. For example, with scale 1, area 1820 and
  // column 2, x runs from o.x + 1820 to o.x + 3640, and the inflation widens that to 1819 to 3641.
  return LogicalRect{o.x + RoundDevice((column - 1) * Extended(lay.AreaWidth) / s),
                     o.y + RoundDevice((row - 1) * Extended(lay.AreaHeight) / s),
                     o.x + RoundDevice(column * Extended(lay.AreaWidth) / s),
                     o.y + RoundDevice(row * Extended(lay.AreaHeight) / s)}
      .Inflated(1, 1);
}

void TPrintPageView::PaintContent(Canvas& canvas, const DeviceRect& clip) {
  // The background is filled in device pixels over the whole clip, before the sheets are drawn on
  // top of it.
  canvas.SetMapping(CanvasState::IdentityMapping());
  canvas.SetClipRect(std::nullopt);
  canvas.SetBrush({.color = background_});
  canvas.FillRect(clip);
  const PrintPageLayout lay = Layout();
  // Without a document or a valid layout, only the background is painted.
  if (!document_ || !lay.Valid()) return;
  const ViewMapping m = Mapping();
  for (int c = 1; c <= lay.PageColumns; ++c) {
    for (int r = 1; r <= lay.PageRows; ++r) {
      // Row 1 starts at y 0 and lies at the bottom of the layout, because logical y grows upwards.
      const int32_t x0 = (c - 1) * (lay.PaperWidth + lay.GapX), y0 = (r - 1) * (lay.PaperHeight + lay.GapY);
      const LogicalRect paper{x0, y0, x0 + lay.PaperWidth, y0 + lay.PaperHeight};
      // Sheets whose paper lies outside the clip are skipped.
      if (!m.ToDevice(paper).Touches(clip.Normalized())) continue;
      CanvasStateSaver saved(canvas);
      canvas.SetMapping(m);
      canvas.SetBrush({.color = kWhite});
      canvas.FillRect(paper);
      const ViewMapping sheet = SheetMapping(lay, m, c, r);
      canvas.SetMapping(sheet);
      const LogicalRect area = SheetArea(lay, c, r);
      // Painting is limited to the sheet's own document area and to the part of the clip on that
      // sheet.
      canvas.SetClipRect(area);
      canvas.IntersectClipRect(sheet.ToLogical(clip));
      document_->Paint(canvas, *this, area);
      // Printed output gets only the document. The tool and the selection are drawn on screen
      // only.
      if (Printing()) continue;
      if (currentTool_ && currentTool_->Active()) {
        // A tool's paint error is handled silently here, so a failing tool does not stop the sheet
        // from painting.
        CallTool([&] { currentTool_->Paint(canvas, *this, clip); }, ToolError::Silent);
      }
      if (!ShowsSelection()) continue;
      for (TDocItem* item : selection_) {
        item->PaintOutline(canvas, *this, area);
        item->PaintHandles(canvas, 1, *this);
      }
    }
  }
}

// ---- printing

void TPrintPageView::CheckPrintable() const {
  const PrintPageLayout lay = Layout();
  // Printing is refused with the layout's own error text.
  if (!lay.Valid()) throw Error(lay.error);
}

// The current sheet's area on the paper at its margins; the printer draws
// from the paper's corner.
ViewMapping TPrintPageView::PrintMapping(const PrinterPage& page) const {
  const PrintPageLayout lay = Layout();
  const int sheets = std::max(lay.Sheets(), 1);
  const int n = std::clamp(currentSheet_, 1, sheets);
  // Sheets are numbered row by row. For example, with 3 columns, sheet 5 is column 2, row 2. The
  // sheet number is clamped first, so a stale currentSheet_ still names an existing sheet.
  const int column = (n - 1) % lay.PageColumns + 1, row = (n - 1) / lay.PageColumns + 1;
  // An invalid layout prints at scale 1.
  const Extended s = lay.Valid() ? lay.Scale : 1;
  const LogicalPoint o = Origin();
  ViewMapping m;
  m.viewportExtentX = (page.pixelsPerInchX >= 10 ? page.pixelsPerInchX : lay.PixelsPerInchX) * s * 10;
  m.viewportExtentY = (page.pixelsPerInchY >= 10 ? page.pixelsPerInchY : lay.PixelsPerInchY) * s * 10;
  // The area's left edge in the document lands one left margin in from the paper's corner.
  m.windowOriginX = o.x + ((column - 1) * Extended(lay.AreaWidth) - lay.MarginLeft) / s;
  // The window origin is the document point at the top of the paper. For example, with scale 1,
  // area height 2710, paper 2970, bottom margin 130 and row 1, it is o.y + 2840: the area's top at
  // 2710 plus the top margin of 130.
  m.windowOriginY = o.y + ((row - 1) * Extended(lay.AreaHeight) + lay.PaperHeight - lay.MarginBottom) / s;
  return m;
}

void TPrintPageView::PaintPrintedPage(Canvas& canvas, const PrinterPage& page) {
  const PrintPageLayout lay = Layout();
  const int n = std::clamp(currentSheet_, 1, std::max(lay.Sheets(), 1));
  // The sheet is chosen the same way as in PrintMapping, so the clip and the mapping describe the
  // same area.
  const LogicalRect area = SheetArea(lay, (n - 1) % lay.PageColumns + 1, (n - 1) / lay.PageColumns + 1);
  canvas.SetMapping(PrintMapping(page));
  canvas.SetClipRect(area);
  document_->Paint(canvas, *this, area);
}

}  // namespace vornak
