// TRVRootReport: a document that shows printed pages of a report at their
// paper size.  It owns no items; it knows the printable page extent, paints
// the current page and answers the report tool's questions about the lines
// under the pointer.
#pragma once

#include <cstdint>
#include <optional>

#include "drawing/document.h"

namespace vornak {

class Canvas;

// The line under a point; the numbers are the report tool's drag states.
enum class ReportLine : uint8_t { None = 0, Row = 2, Column = 3 };

// The printable page in page units (0.1 mm).
struct PageExtentSize {
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const PageExtentSize&, const PageExtentSize&) = default;
};

// The printable page without a printer, portrait and landscape.
inline constexpr PageExtentSize kNoPrinterPortraitExtent{1941, 2775};
inline constexpr PageExtentSize kNoPrinterLandscapeExtent{2825, 1891};

// The reach of a line the tool may drag: from..to along the line.
struct LineReach {
  int32_t from = 0;
  int32_t to = 0;
  friend bool operator==(const LineReach&, const LineReach&) = default;
};

class TRVRootReport : public TDocument {
  VORNAK_CLASS(TRVRootReport)
 public:
  // Computes the page extent and registers the table tool (TReportTool),
  // the scroll and the zoom tool, in this order.
  explicit TRVRootReport(TRvPersistent* owner = nullptr);

  // Page units per reference unit (1/10000 of the table width plus the
  // margins); set by the table's layout.
  Extended Scale() const { return scale_; }
  const PageExtentSize& PageExtent() const { return pageExtent_; }
  // The current printer's printable page, less 5 mm at the bottom, turned to
  // the document's orientation; the no-printer page without a printer or
  // when the printer's page leaves nothing.
  void ComputePageExtent();

  // ---- TDocument
  ExtentSize GetExtent(const TDocView* view) const override;
  // The page set-up changed: new page extent, new layout.
  void PaintHook() override { NotifyChanged(); }
  // A change of the document (page set-up, rows): new page extent, new
  // layout, then the usual notification.
  void NotifyChanged() override;
  void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) override;

  // ---- what tables answer (the root report draws nothing and finds no line)
  // Builds the layout anew for the current page extent.
  virtual void RebuildLayout() {}
  virtual void RenderPage(Canvas&) {}
  virtual ReportLine LineAtPoint(LogicalPoint) const { return ReportLine::None; }
  // The vertical reach of the column boundary within 2 units of x.
  virtual std::optional<LineReach> ColumnLineSpan(int32_t) const { return std::nullopt; }
  // The horizontal reach of the row line within 2 units of y.
  virtual std::optional<LineReach> RowLineSpan(int32_t) const { return std::nullopt; }
  // Moves the line of kind `which` (None: either) grabbed at `from` to `to`;
  // returns the area to repaint.
  virtual LogicalRect DragLine(LogicalPoint, LogicalPoint, ReportLine) { return {}; }
  // The area a drag repaints: the blocks from the page top to the frame's bottom.
  virtual LogicalRect DragArea() const { return {}; }

 protected:
  Extended scale_ = 0;

 private:
  PageExtentSize pageExtent_;
};

}  // namespace vornak
