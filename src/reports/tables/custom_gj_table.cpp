// The rebar tables' base: project, grade texts and the grade cell.
#include "reports/tables/custom_gj_table.h"

#include <algorithm>

#include "calc/bar_spec.h"
#include "drawing/canvas.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "persist/text/rounding.h"
#include "project/gj_project.h"
#include "reports/cell_text.h"
#include "reports/report_texts.h"
#include "reports/tables/grade_symbol.h"
#include "reports/tables/rebar_table_texts.h"

namespace vornak {
namespace {

int32_t RoundToInt(Extended value) { return static_cast<int32_t>(Round(value)); }

}  // namespace

std::string GradeText(int32_t gh, int32_t zj10) {
  std::string text;
  if (char letter = GradeLetter(gh)) text += letter;
  return text + FloatToStr(zj10 * 0.1L);
}

ReportCell IntegerCell(int64_t value) {
  return ReportCell::Number(std::to_string(value), static_cast<double>(value), "0");
}

ReportCell TwoDecimalsCell(Extended value) {
  return ReportCell::Number(Format(rebar_table_texts::kTwoDecimals, {value}), static_cast<double>(value), "0.00");
}

const ClassInfo& TCustomGjTable::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomGjTable, TRVCustomTable>("TCustomGjTable");
  return info;
}

TCustomGjTable::TCustomGjTable(TRvPersistent* owner) : TRVCustomTable(owner) {}

void TCustomGjTable::SetProject(const TGjCustomProject* project) {
  project_ = project;
  if (project) {
    const TProjectDescription& description = project->SysData().Gcsm();
    SetProjectName(description.GcMc());
    SetClient(description.Jsdw());
    SetAuthor(description.Sgdw());
  }
  Changed();
}

void TCustomGjTable::FillRows(ReportPage& page, int64_t first, int64_t count) const {
  if (project_) TRVCustomTable::FillRows(page, first, count);
}

void TCustomGjTable::DrawCell(Canvas& canvas, const TShowedTable& layout, const ReportRow& row, int32_t column,
                              int32_t rowInBlock, int32_t block) const {
  const ReportCell& cell = row.Cell(column);
  if (cell.kind == kGradeCellKind) {
    DrawGradeCell(canvas, layout, cell.text, column, rowInBlock, block);
  } else {
    TRVCustomTable::DrawCell(canvas, layout, row, column, rowInBlock, block);
  }
}

// The text's rectangle reaches from its x to the right padding; it is the
// text's height + 4 high, or the cell's inner height when the text is wider
// than the cell's inner width, and sits in the vertical middle of the cell.
void TCustomGjTable::DrawGradeCell(Canvas& canvas, const TShowedTable& layout, const std::string& text,
                                   int32_t column, int32_t rowInBlock, int32_t block, bool symbol) const {
  if (text.empty()) return;
  const TReportColumn& format = layout.Column(column);
  const LogicalRect cell = CellRect(layout, column, rowInBlock, block);
  const int32_t innerWidth = cell.Width() - 2 * format.HPad;
  const int32_t innerHeight = cell.Height() - 2 * format.VPad;
  if (innerWidth <= 0 || innerHeight <= 0) return;
  Font font;
  font.name = report_texts::kFontName;
  font.height = std::min(RoundToInt(layout.HeadHeight * 0.5L), RoundToInt(layout.RowHeight * 0.75L));
  canvas.SetFont(font);
  const TextSize size = canvas.TextExtent(text);
  const bool tooWide = size.cx > innerWidth;
  const int32_t width = tooWide ? innerWidth : size.cx;
  const int32_t height = tooWide ? innerHeight : size.cy + 4;
  int32_t x = cell.left + format.HPad;
  if (format.Align == ColumnAlign::Right) x = std::max(x, cell.right - format.HPad - width);
  if (format.Align == ColumnAlign::Centre) x = std::max(x, cell.left + cell.Width() / 2 - width / 2);
  const int32_t top = cell.top + (cell.Height() - height) / 2;
  LogicalRect rect{x, top, cell.right - format.HPad, top + height};
  canvas.SetBrush(Brush{kWhite, BrushStyle::Clear});
  const std::optional<GradeSymbol> grade = symbol ? GradeSymbolOf(text.front()) : std::nullopt;
  if (!grade) return DrawTextInRect(canvas, rect, text);
  const int32_t f = std::max(height - 4, 1);
  const LogicalRect box{rect.left, rect.top, rect.left + 2 * f / 3 + 2, rect.top + f};
  DrawGradeSymbol(canvas, *grade, box);
  rect.left = box.right;
  DrawTextInRect(canvas, rect, std::string_view(text).substr(1));
}

}  // namespace vornak
