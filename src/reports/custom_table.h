// TRVCustomTable: a table report.  A concrete table declares its columns and
// gives the rows of a page (the page model); the table lays them out on the
// printable page, pages them, paints a page through the canvas, and lets the
// report tool drag column boundaries and row lines.
//
// The road of a table: a change (rows assigned, page set-up) rebuilds the
// layout (FillLayout: DeclareColumns, design sizes, scale, Paginate:
// ComputeLayout, page count); BuildPage gives one page's captions, rows and
// total; PaintPage draws it; the exports (text_export.h, csv_export.h,
// xlsx_export.h) read every page through BuildPage.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "reports/report_page.h"
#include "reports/root_report.h"
#include "reports/showed_table.h"

namespace vornak {

// Reference units across the page's printable width without the margins.
inline constexpr int32_t kReferenceWidth = 10000;
// The printable width of the portrait page without a printer: row heights
// are scaled as on that page, whatever the page width.
inline constexpr int32_t kRowHeightReferencePage = 1941;
inline constexpr int32_t kDefaultDesignRowHeight = 270;
inline constexpr int32_t kDefaultMargin = 500;
// The gap between blocks of a table side by side, in reference units.
inline constexpr int32_t kDesignBlockGap = 700;
// A line is caught within this many units of the pointer (|distance| < 3).
inline constexpr int32_t kLineCatchDistance = 3;
// Columns and rows are never dragged to this size or smaller.
inline constexpr int32_t kSmallestDraggedSize = 5;

// Where the page header's texts sit, and their font heights (page units).
struct PageHeaderPlacement {
  int32_t headingFont = 0;  // the big title
  int32_t infoFont = 0;     // project, client, calculation item, page, author, date
  int32_t headingY = 0;
  int32_t infoY = 0;        // project name, client and calculation item
  int32_t pageNumberY = 0;
  int32_t authorY = 0;
  int32_t dateY = 0;
};

class TRVCustomTable : public TRVRootReport {
  VORNAK_CLASS(TRVCustomTable)
 public:
  // Lays out a table without columns or rows; a concrete table calls
  // RebuildLayout at the end of its own constructor.
  explicit TRVCustomTable(TRvPersistent* owner = nullptr);

  const TShowedTable& Layout() const { return layout_; }
  // Rows paginated: the entries, and the totals row when there is one.
  int64_t RowCount() const { return rowCount_; }
  // Page height and scale of the last pagination, kept for re-paginating
  // after a drag.
  Extended PageHeightUsed() const { return pageHeightUsed_; }
  Extended ScaleUsed() const { return scaleUsed_; }

  // Row height in reference units (default 270); a dragged row height is
  // kept here across rebuilds.  Values below 1 are ignored.
  int32_t DesignRowHeight() const { return designRowHeight_; }
  void SetDesignRowHeight(int32_t height);
  // Page margin in reference units (default 500); negative values are ignored.
  int32_t Margin() const { return margin_; }
  void SetMargin(int32_t margin);

  // ---- the page header
  const std::string& Heading() const { return heading_; }
  void SetHeading(std::string heading) { heading_ = std::move(heading); }
  const std::string& ProjectName() const { return projectName_; }
  void SetProjectName(std::string name) { projectName_ = std::move(name); }
  const std::string& Client() const { return client_; }
  void SetClient(std::string client) { client_ = std::move(client); }
  const std::string& Author() const { return author_; }
  void SetAuthor(std::string author) { author_ = std::move(author); }
  // The text after "计算项目:"; until set, the table's own default.  It
  // survives every rebuild of the layout.
  const std::string& CalcItem() const { return layout_.CalcItem; }
  void SetCalcItem(std::string text);
  // A warning line of the header ("部分构件未计算: 3 个构件"); none when
  // empty.  Painted under the heading on every page and written as the
  // first line of every export, so nothing incomplete leaves unmarked.
  const std::string& Notice() const { return notice_; }
  void SetNotice(std::string text);
  // The date after "打印日期:"; empty means today's (yyyy-mm-dd).
  void SetPrintDate(std::string date) { printDate_ = std::move(date); }
  std::string PrintDate() const;

  // ---- pages
  int GetPageCount() const override { return layout_.PageCount; }
  int GetCurrentPage() const override { return layout_.CurrentPage; }
  void PageHook(int count) override;
  // Shows page n when 0 < n <= PageCount and it is not shown already.
  void SelectPage(int page) override;
  // The model of page n (1 .. PageCount); any other n gives the captions
  // without rows.
  ReportPage BuildPage(int32_t page) const;
  // Every page from the first to the last, as the exports read them.
  void ForEachPage(const std::function<void(const ReportPage&)>& visit) const;
  // The name of the table's sheet in a spreadsheet; the heading by default.
  virtual std::string SheetName() const { return heading_; }

  // ---- painting and lines
  void RebuildLayout() override;
  void RenderPage(Canvas& canvas) override { PaintPage(canvas, BuildPage(layout_.CurrentPage)); }
  // Background, header, frame and captions, the rows, the page total.
  void PaintPage(Canvas& canvas, const ReportPage& page) const;
  ReportLine LineAtPoint(LogicalPoint p) const override;
  std::optional<LineReach> ColumnLineSpan(int32_t x) const override;
  std::optional<LineReach> RowLineSpan(int32_t y) const override;
  LogicalRect DragLine(LogicalPoint from, LogicalPoint to, ReportLine which) override;
  LogicalRect DragArea() const override;

  // The rectangle of column c, row r (both 1-based) of block b (0-based).
  static LogicalRect CellRect(const TShowedTable& layout, int32_t column, int32_t row, int32_t block);

 protected:
  // ---- what a concrete table declares
  // Its columns (TShowedTable::AddColumn) and the default CalcItem.
  virtual void DeclareColumns(TShowedTable&) const {}
  // The caption row's height in reference units: 1.5 rows unless the
  // table says otherwise.
  virtual int32_t DesignHeadHeight() const;
  virtual int64_t EntryCount() const { return 0; }
  // Whether a totals row follows the entries; a table without one gets no
  // page for it.
  virtual bool HasTotalsRow() const { return false; }
  // The cells of entry `index` (0-based).
  virtual void FillEntry(int64_t, ReportRow&) const {}
  virtual void FillTotalsRow(ReportRow&) const {}
  // The rows first .. first + count - 1 of a page: each entry, then the
  // totals row.  A table that groups rows within a page overrides this.
  virtual void FillRows(ReportPage& page, int64_t first, int64_t count) const;
  // The page's total, printed under the frame; none by default.
  virtual std::optional<PageTotal> PageTotalOf(const ReportPage&) const { return std::nullopt; }

  // ---- layout (table_layout.cpp)
  // A fresh layout for the current page extent and rows: the declared
  // columns and design sizes, scaled and paginated.
  void FillLayout(TShowedTable& layout);
  void Paginate(TShowedTable& layout, int64_t rowCount, Extended pageHeight, Extended scale);
  void ComputeLayout(TShowedTable& layout, Extended pageHeight, Extended scale) const;
  // Left, Top, HeadHeight and FirstRowY; the base puts the frame three rows
  // below the margin and makes the caption row one and a half rows high.
  virtual void PlaceFrame(TShowedTable& layout, Extended scale) const;
  Extended ReferenceWidth() const { return 2 * static_cast<Extended>(margin_) + kReferenceWidth; }

  // ---- painting (table_painting.cpp)
  virtual PageHeaderPlacement PlaceHeader(const TShowedTable& layout) const;
  // Header texts, frame, grid, captions and spanning captions.
  virtual void DrawPageFrame(Canvas& canvas, const TShowedTable& layout, const ReportPage& page) const;
  // The text of column c of a row in row r (1-based) of block b.
  virtual void DrawCell(Canvas& canvas, const TShowedTable& layout, const ReportRow& row, int32_t column,
                        int32_t rowInBlock, int32_t block) const;
  virtual void DrawPageTotal(Canvas& canvas, const TShowedTable& layout, const PageTotal& total) const;
  void FillBackground(Canvas& canvas) const;
  // x positions of the header: the margin's left, the centre and the right end.
  int32_t HeaderLeft() const;
  int32_t HeaderCentre() const;
  int32_t HeaderRight() const;
  // The parts of the page frame, for tables that draw their own.
  void DrawHeader(Canvas& canvas, const TShowedTable& layout, const ReportPage& page) const;
  void DrawGrid(Canvas& canvas, const TShowedTable& layout) const;
  void DrawCaptions(Canvas& canvas, const TShowedTable& layout, const ReportPage& page) const;

 private:
  void DrawRows(Canvas& canvas, const TShowedTable& layout, const ReportPage& page) const;
  bool DragColumn(TShowedTable& layout, int32_t x, int32_t dx) const;
  bool DragRow(TShowedTable& layout, int32_t y, int32_t dy);

  TShowedTable layout_;
  int64_t rowCount_ = 0;
  Extended pageHeightUsed_ = 0;
  Extended scaleUsed_ = 0;
  int32_t designRowHeight_ = kDefaultDesignRowHeight;
  int32_t margin_ = kDefaultMargin;
  std::string heading_;
  std::string projectName_;
  std::string client_;
  std::string author_;
  std::optional<std::string> calcItem_;  // set by the window; the table's default otherwise
  std::string notice_;                   // the header's warning line
  std::string printDate_;
};

}  // namespace vornak
