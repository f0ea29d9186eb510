// Painting a table page: background, header texts, frame and grid,
// captions, cells and the page total, in page units with y downwards.
#include <algorithm>

#include "drawing/canvas.h"
#include "persist/text/format.h"
#include "persist/text/rounding.h"
#include "reports/cell_text.h"
#include "reports/custom_table.h"
#include "reports/report_texts.h"

namespace vornak {
namespace {

int32_t RoundToInt(Extended value) { return static_cast<int32_t>(Round(value)); }

constexpr Color kNoticeColor = 0x0000FF;  // red (0x00BBGGRR)

void UseFont(Canvas& canvas, int32_t height, Color color = kBlack) {
  Font font;
  font.name = report_texts::kFontName;
  font.height = height;
  font.color = color;
  canvas.SetFont(font);
}

// Text with a transparent background, its top at y, placed at x by `align`.
void TextAt(Canvas& canvas, int32_t x, int32_t y, TextAlignX align, std::string_view text) {
  canvas.SetBrush(Brush{kWhite, BrushStyle::Clear});
  canvas.SetTextAlign({align, TextAlignY::Top});
  canvas.TextOut({x, y}, text);
}

// Caption lines centred in the box from left to right, stacked in the
// vertical middle of the box from top, height high.
void DrawCaptionLines(Canvas& canvas, const std::vector<std::string>& lines, int32_t left, int32_t right,
                      int32_t top, int32_t height) {
  if (lines.empty()) return;
  const int32_t count = static_cast<int32_t>(lines.size());
  const int32_t fontHeight = count == 1 ? RoundToInt(height * 4 / 7.0L)
                                        : RoundToInt(static_cast<Extended>(height) / count * 7 / 8);
  UseFont(canvas, fontHeight);
  int32_t y = top + (height - count * fontHeight) / 2;
  for (const std::string& line : lines) {
    TextAt(canvas, left + (right - left) / 2, y, TextAlignX::Center, line);
    y += fontHeight;
  }
}

}  // namespace

int32_t TRVCustomTable::HeaderLeft() const { return RoundToInt(Margin() * Scale()); }
int32_t TRVCustomTable::HeaderCentre() const { return RoundToInt((Margin() + kReferenceWidth / 2) * Scale()); }
int32_t TRVCustomTable::HeaderRight() const { return RoundToInt((Margin() + kReferenceWidth) * Scale()); }

LogicalRect TRVCustomTable::CellRect(const TShowedTable& layout, int32_t column, int32_t row, int32_t block) {
  const int32_t x0 = layout.BlockX[static_cast<size_t>(block)];
  return {x0 + layout.ColX[static_cast<size_t>(column - 1)], layout.FirstRowY + (row - 1) * layout.RowHeight,
          x0 + layout.ColX[static_cast<size_t>(column)], layout.FirstRowY + row * layout.RowHeight};
}

void TRVCustomTable::FillBackground(Canvas& canvas) const {
  canvas.SetBrush(Brush{kWhite, BrushStyle::Solid});
  canvas.FillRect({0, 0, PageExtent().width, PageExtent().height});
}

void TRVCustomTable::PaintPage(Canvas& canvas, const ReportPage& page) const {
  FillBackground(canvas);
  canvas.SetPen(Pen{});
  DrawPageFrame(canvas, layout_, page);
  DrawRows(canvas, layout_, page);
  if (page.total) DrawPageTotal(canvas, layout_, *page.total);
}

PageHeaderPlacement TRVCustomTable::PlaceHeader(const TShowedTable& layout) const {
  const int32_t r = layout.RowHeight;
  const Extended margin = Margin() * Scale();
  const int32_t footer = r * layout.RowsPerBlock + layout.FirstRowY + r / 8;
  return {.headingFont = RoundToInt(r * 1.3L),
          .infoFont = RoundToInt(r * 0.75L),
          .headingY = RoundToInt(margin),
          .infoY = RoundToInt(margin + 2 * r),
          .pageNumberY = RoundToInt(margin + r),
          .authorY = footer,
          .dateY = footer + r};
}

void TRVCustomTable::DrawPageFrame(Canvas& canvas, const TShowedTable& layout, const ReportPage& page) const {
  DrawHeader(canvas, layout, page);
  DrawGrid(canvas, layout);
  DrawCaptions(canvas, layout, page);
}

void TRVCustomTable::DrawHeader(Canvas& canvas, const TShowedTable& layout, const ReportPage& page) const {
  const PageHeaderPlacement at = PlaceHeader(layout);
  UseFont(canvas, at.headingFont);
  TextAt(canvas, HeaderCentre(), at.headingY, TextAlignX::Center, Heading());
  UseFont(canvas, at.infoFont);
  TextAt(canvas, HeaderLeft(), at.infoY, TextAlignX::Left, report_texts::kProjectNameLabel + ProjectName());
  TextAt(canvas, HeaderCentre(), at.infoY, TextAlignX::Center, report_texts::kClientLabel + Client());
  TextAt(canvas, HeaderRight(), at.infoY, TextAlignX::Right, report_texts::kCalcItemLabel + layout.CalcItem);
  TextAt(canvas, HeaderRight(), at.pageNumberY, TextAlignX::Right,
         Format(report_texts::kPageNumber, {page.number, page.pageCount}));
  if (!Notice().empty()) {
    UseFont(canvas, at.infoFont, kNoticeColor);
    TextAt(canvas, HeaderLeft(), at.pageNumberY, TextAlignX::Left, Notice());
    UseFont(canvas, at.infoFont);
  }
  TextAt(canvas, HeaderLeft(), at.authorY, TextAlignX::Left, Format(report_texts::kAuthor, {Author()}));
  TextAt(canvas, HeaderLeft(), at.dateY, TextAlignX::Left, Format(report_texts::kPrintDate, {PrintDate()}));
}

// Each block: the outer frame, the line under the caption row, the row
// lines and the column lines.
void TRVCustomTable::DrawGrid(Canvas& canvas, const TShowedTable& layout) const {
  const int32_t bottom = layout.Bottom();
  canvas.SetBrush(Brush{kWhite, BrushStyle::Clear});
  for (int32_t x0 : layout.BlockX) {
    const int32_t right = x0 + layout.BlockWidth();
    canvas.Rectangle({x0, layout.Top, right, bottom});
    canvas.Line({x0, layout.FirstRowY}, {right, layout.FirstRowY});
    for (int32_t k = 1; k < layout.RowsPerBlock; ++k) {
      const int32_t y = layout.FirstRowY + k * layout.RowHeight;
      canvas.Line({x0, y}, {right, y});
    }
    for (int32_t i = 1; i < layout.ColCount(); ++i) {
      const int32_t x = x0 + layout.ColX[static_cast<size_t>(i)];
      canvas.Line({x, layout.Top}, {x, bottom});
    }
  }
}

void TRVCustomTable::DrawCaptions(Canvas& canvas, const TShowedTable& layout, const ReportPage& page) const {
  for (int32_t x0 : layout.BlockX) {
    for (int32_t i = 1; i <= layout.ColCount() && static_cast<size_t>(i) <= page.captions.size(); ++i) {
      DrawCaptionLines(canvas, page.captions[static_cast<size_t>(i - 1)], x0 + layout.ColX[static_cast<size_t>(i - 1)],
                       x0 + layout.ColX[static_cast<size_t>(i)], layout.Top, layout.HeadHeight);
    }
    for (const TReportSpan& span : layout.Spans) {
      const int32_t last = span.FirstColumn + span.ColumnCount - 1;
      if (span.FirstColumn < 1 || span.ColumnCount < 1 || last > layout.ColCount()) continue;
      const int32_t left = x0 + layout.ColX[static_cast<size_t>(span.FirstColumn - 1)];
      const int32_t right = x0 + layout.ColX[static_cast<size_t>(last)];
      canvas.SetBrush(Brush{kWhite, BrushStyle::Clear});
      canvas.Rectangle({left, span.Top, right, span.Top + span.Height});
      DrawCaptionLines(canvas, span.Captions, left, right, span.Top, span.Height);
    }
  }
}

// The rows' default font first ("Times New Roman", 8 points); row j of the
// page goes to block j div RowsPerBlock, row j mod RowsPerBlock + 1 of it.
void TRVCustomTable::DrawRows(Canvas& canvas, const TShowedTable& layout, const ReportPage& page) const {
  // Page units are 0.1 mm: 8 points are 8 * 254 / 72 of them.
  UseFont(canvas, -RoundToInt(report_texts::kRowFontPoints * 254 / 72.0L));
  const int32_t perBlock = std::max(layout.RowsPerBlock, 1);
  const size_t shown = std::min(page.rows.size(), static_cast<size_t>(std::max(layout.RowsPerPage, 0)));
  for (size_t j = 0; j < shown; ++j) {
    const int32_t block = static_cast<int32_t>(j) / perBlock;
    if (static_cast<size_t>(block) >= layout.BlockX.size()) break;
    for (int32_t c = 1; c <= layout.ColCount(); ++c)
      DrawCell(canvas, layout, page.rows[j], c, static_cast<int32_t>(j) % perBlock + 1, block);
  }
}

// The text, limited to the cell's width less its paddings, placed by the
// column's alignment and never left of the left padding; a column narrower
// than its paddings shows nothing.
void TRVCustomTable::DrawCell(Canvas& canvas, const TShowedTable& layout, const ReportRow& row, int32_t column,
                              int32_t rowInBlock, int32_t block) const {
  const std::string& text = row.Cell(column).text;
  if (text.empty()) return;
  const TReportColumn& format = layout.Column(column);
  const LogicalRect cell = CellRect(layout, column, rowInBlock, block);
  const int32_t inner = cell.Width() - 2 * format.HPad;
  if (inner <= 0 || cell.Height() - 2 * format.VPad <= 0) return;
  UseFont(canvas, RoundToInt(layout.RowHeight * 0.75L));
  const int32_t width = std::min(canvas.TextExtent(text).cx, inner);
  int32_t x = cell.left + format.HPad;
  if (format.Align == ColumnAlign::Right) x = std::max(x, cell.right - format.HPad - width);
  if (format.Align == ColumnAlign::Centre) x = std::max(x, cell.left + cell.Width() / 2 - width / 2);
  canvas.SetBrush(Brush{kWhite, BrushStyle::Clear});
  DrawTextInRect(canvas, {x, cell.top + format.VPad, cell.right - format.HPad, cell.bottom - format.VPad}, text);
}

void TRVCustomTable::DrawPageTotal(Canvas& canvas, const TShowedTable& layout, const PageTotal& total) const {
  UseFont(canvas, RoundToInt(layout.HeadHeight * 0.6L));
  const int32_t r = layout.RowHeight;
  TextAt(canvas, HeaderRight(), r * layout.RowsPerBlock + layout.FirstRowY + r / 8, TextAlignX::Right, total.text);
}

}  // namespace vornak
