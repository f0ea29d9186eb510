// The cutting list: columns by the switches, rows grouped within a page,
// the page's weight, the shape cell.
#include "reports/tables/gjyl_table.h"

#include <array>

#include "calc/calc_state.h"
#include "calc/gjylb_list.h"
#include "persist/text/format.h"
#include "persist/text/rounding.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "reports/tables/bar_shape.h"
#include "reports/tables/rebar_table_texts.h"

namespace vornak {
namespace {

namespace texts = rebar_table_texts;

// One candidate column: its id, caption lines, width weight, alignment, and the switch in
// ReportFormatSwitches that must be set for it to appear.
struct ColumnDeclaration {
  CuttingListColumn id;
  std::vector<std::string> captions;
  int32_t weight;
  ColumnAlign align;
  bool ReportFormatSwitches::*formatSwitch;  // null: always there
};

// Built once on first call; the order here is the order of the columns on the page. ComponentCount
// shares byComponent with Component, so the two always appear together.
const std::vector<ColumnDeclaration>& Declarations() {
  using C = CuttingListColumn;
  using S = ReportFormatSwitches;
  static const std::vector<ColumnDeclaration> kColumns = {
      {C::Number, {"序号"}, 60, ColumnAlign::Centre, nullptr},
      {C::Floor, {"层号"}, 100, ColumnAlign::Centre, &S::byFloor},
      {C::Class, {"分项"}, 100, ColumnAlign::Centre, &S::byClass},
      {C::Component, {"构件编号"}, 150, ColumnAlign::Centre, &S::byComponent},
      {C::ComponentCount, {"个数"}, 60, ColumnAlign::Centre, &S::byComponent},
      {C::Grade, {"钢号", "直径"}, 80, ColumnAlign::Centre, nullptr},
      {C::CutLength, {"断料", "尺寸", "(cm)"}, 80, ColumnAlign::Right, nullptr},
      {C::Shape, {"型式"}, 380, ColumnAlign::Centre, nullptr},
      {C::Bars, {"总根数"}, 90, ColumnAlign::Right, nullptr},
      {C::TotalLength, {"总长度", "(米)"}, 110, ColumnAlign::Right, &S::totalLength},
      {C::Weight, {"总重量", "(kg)"}, 110, ColumnAlign::Right, nullptr},
      {C::Remark, {"备注"}, 130, ColumnAlign::Left, &S::byRemark},
      {C::Joints, {"搭接头", "(n*d)"}, 100, ColumnAlign::Centre, &S::joints},
  };
  return kColumns;
}

bool IsShown(const ColumnDeclaration& column) {
  // Reads the current switches on every call, so the answer follows the switches at that moment.
  return !column.formatSwitch || FormatSwitches().*column.formatSwitch;
}

// The grouping columns' texts last shown on the page: floor, class,
// component, component count.
struct GroupTexts {
  // Slot 0 floor, 1 class, 2 component, 3 component count, as the grouped calls in FillRows use
  // them.
  std::array<std::string, 4> last;
};

}  // namespace

std::vector<CuttingListColumn> CuttingListColumns() {
  std::vector<CuttingListColumn> columns;
  // Filters with IsShown just as DeclareColumns does, so both give the same columns while the
  // switches stay unchanged.
  for (const ColumnDeclaration& column : Declarations())
    if (IsShown(column)) columns.push_back(column.id);
  return columns;
}

const ClassInfo& TGjylTable::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjylTable, TCustomGjTable>("TGjylTable");
  return info;
}

TGjylTable::TGjylTable(TRvPersistent* owner) : TCustomGjTable(owner) {
  SetHeading(texts::kCuttingListHeading);
  SetDesignRowHeight(680);
  RebuildLayout();
}

void TGjylTable::SetList(const TGjylbList* list) {
  rows_ = list;
  Changed();
}

void TGjylTable::DeclareColumns(TShowedTable& layout) const {
  layout.CalcItem = texts::kCuttingListItem;
  // Rebuilt in step with AddColumn, so the row's i-th cell lands in the layout's i-th column.
  columns_.clear();
  for (const ColumnDeclaration& column : Declarations()) {
    if (!IsShown(column)) continue;
    layout.AddColumn(column.captions, column.weight, column.align);
    columns_.push_back(column.id);
  }
}

int64_t TGjylTable::EntryCount() const { return rows_ ? rows_->Count() : 0; }

void TGjylTable::FillRows(ReportPage& page, int64_t first, int64_t count) const {
  // Without rows or a project the page gets no rows.
  if (!rows_ || !HasProject()) return;
  // In a TGjProject the number column counts the list positions from 1; in other projects it shows
  // the entry's XhSm text.
  const bool numbered = dynamic_cast<const TGjProject*>(Project()) != nullptr;
  // Local to one call, so the first row of each page shows every grouping text.
  GroupTexts group;
  // The end is clipped to the list, and reserve takes at least zero when first lies beyond it.
  const int64_t end = std::min<int64_t>(first + count, rows_->Count());
  page.rows.reserve(static_cast<size_t>(std::max<int64_t>(end - first, 0)));
  for (int64_t k = first; k < end; ++k) {
    const TGjylbEntry& entry = *rows_->Row(static_cast<int>(k));
    ReportRow row;
    // Keeps the list position, which PageTotalOf and DrawShape read back later.
    row.index = k;
    row.cells.reserve(columns_.size());
    bool changed = false;
    // A grouping text is shown when it differs from the one last shown in
    // its column, or when an earlier grouping column of the row was shown.
    auto grouped = [&](size_t slot, const std::string& text, bool marks) -> ReportCell {
      // A repeated text gives a cell with empty text, the text kept in repeated. With floors 1, 1,
      // 2 and one class throughout, row two blanks floor and class; row three shows floor 2, which
      // sets changed, so its class is shown again.
      if (!changed && SameText(text, group.last[slot])) {
        ReportCell blank;
        blank.repeated = text;
        return blank;
      }
      group.last[slot] = text;
      if (marks) changed = true;
      return ReportCell::Text(text);
    };
    for (CuttingListColumn column : columns_) {
      using C = CuttingListColumn;
      switch (column) {
        case C::Number:
          row.cells.push_back(numbered ? IntegerCell(k + 1) : ReportCell::Text(entry.XhSm()));
          break;
        case C::Floor: row.cells.push_back(grouped(0, entry.ChSm(), true)); break;
        case C::Class: row.cells.push_back(grouped(1, entry.FxSm(), true)); break;
        case C::Component: row.cells.push_back(grouped(2, entry.Gjbh(), true)); break;
        case C::ComponentCount: {
          // Passes false, so a count never forces later columns to show; a shown count is replaced
          // by an integer cell, a blanked one kept as it is.
          ReportCell cell = grouped(3, std::to_string(entry.Gsxs()), false);
          row.cells.push_back(cell.text.empty() ? cell : IntegerCell(entry.Gsxs()));
          break;
        }
        case C::Grade:
          row.cells.push_back(ReportCell::Text(GradeText(entry.Gh(), entry.Zj10()), kGradeCellKind));
          break;
        // Integer division: a Dlcd of 1255 shows 125 under the cm caption.
        case C::CutLength: row.cells.push_back(IntegerCell(entry.Dlcd() / 10)); break;
        // Empty text; the shape kind sends the cell to DrawShape when drawn.
        case C::Shape: row.cells.push_back(ReportCell::Text({}, kShapeCellKind)); break;
        case C::Bars: row.cells.push_back(IntegerCell(entry.Gs())); break;
        case C::TotalLength:
          // Dlcd times bars times 0.001: 1255 with 4 bars gives 5.02 under the metre caption.
          row.cells.push_back(TwoDecimalsCell(static_cast<Extended>(entry.Dlcd()) * entry.Gs() * 0.001L));
          break;
        case C::Weight: row.cells.push_back(TwoDecimalsCell(entry.ZL())); break;
        case C::Remark: row.cells.push_back(ReportCell::Text(entry.Bz())); break;
        case C::Joints:
          // The joints text appears only for a positive joint count; otherwise the cell is empty.
          row.cells.push_back(entry.DjGs() > 0
                                  ? ReportCell::Text(Format(texts::kJointCount, {entry.DjGs(), entry.Djcd()}))
                                  : ReportCell{});
          break;
      }
    }
    page.rows.push_back(std::move(row));
  }
}

std::optional<PageTotal> TGjylTable::PageTotalOf(const ReportPage& page) const {
  // Page number 0 gets no total.
  if (!rows_ || !HasProject() || page.number == 0) return std::nullopt;
  Extended total = 0;
  // The weights are read from the list through each row's index, not from the cells' texts.
  for (const ReportRow& row : page.rows) total += rows_->Row(static_cast<int>(row.index))->ZL();
  int32_t weightColumn = 0;
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i] == CuttingListColumn::Weight) weightColumn = static_cast<int32_t>(i) + 1;
  return PageTotal{Format(texts::kPageTotal, {total}), weightColumn, static_cast<double>(total), "0.00"};
}

void TGjylTable::PlaceFrame(TShowedTable& layout, Extended scale) const {
  // The margin is scaled; Top leaves two head heights below it for the caption rows.
  const Extended margin = Margin() * scale;
  layout.Left = static_cast<int32_t>(Round(margin));
  layout.Top = static_cast<int32_t>(Round(margin + 2 * layout.HeadHeight));
  // The first row starts one head height below the frame's top.
  layout.FirstRowY = layout.Top + layout.HeadHeight;
}

PageHeaderPlacement TGjylTable::PlaceHeader(const TShowedTable& layout) const {
  const int32_t r = layout.RowHeight;
  const int32_t hh = layout.HeadHeight;
  const Extended margin = Margin() * Scale();
  // Just below the last row of the block, plus an eighth of a row height.
  const int32_t footer = r * layout.RowsPerBlock + layout.FirstRowY + r / 8;
  return {.headingFont = hh,
          .infoFont = static_cast<int32_t>(Round(hh * 0.5L)),
          .headingY = static_cast<int32_t>(Round(margin)),
          .infoY = static_cast<int32_t>(Round(margin + 4 * hh / 3.0L)),
          .pageNumberY = static_cast<int32_t>(Round(margin + 2 * hh / 3.0L)),
          .authorY = footer,
          .dateY = footer + hh / 2 + 1};
}

void TGjylTable::DrawCell(Canvas& canvas, const TShowedTable& layout, const ReportRow& row, int32_t column,
                          int32_t rowInBlock, int32_t block) const {
  const ReportCell& cell = row.Cell(column);
  // Shape cells go to DrawShape; all others go through DrawGradeCell, with the grade flag set only
  // for grade-kind cells.
  if (cell.kind == kShapeCellKind) return DrawShape(canvas, layout, row.index, column, rowInBlock, block);
  DrawGradeCell(canvas, layout, cell.text, column, rowInBlock, block, cell.kind == kGradeCellKind);
}

void TGjylTable::DrawShape(Canvas& canvas, const TShowedTable& layout, int64_t index, int32_t column,
                           int32_t rowInBlock, int32_t block) const {
  // An index outside the list, or a missing source or list, draws nothing.
  if (!shapeSource_ || !rows_ || index < 0 || index >= rows_->Count()) return;
  // The figure is built anew on each draw.
  std::unique_ptr<BarShape> shape = shapeSource_->ShapeOf(Project(), *rows_->Row(static_cast<int>(index)));
  if (!shape) return;
  const TReportColumn& format = layout.Column(column);
  const LogicalRect cell = CellRect(layout, column, rowInBlock, block);
  // The cell shrunk by the column's horizontal and vertical padding on each side.
  const LogicalRect inner{cell.left + format.HPad, cell.top + format.VPad, cell.right - format.HPad,
                          cell.bottom - format.VPad};
  // When PlaceShape finds no placement nothing is drawn.
  if (std::optional<ShapePlacement> placement = PlaceShape(shape->Bounds(), inner, format.Align))
    shape->Paint(canvas, *placement);
}

}  // namespace vornak
