// TGjylTable: the cutting list (配筋表), one row per cutting-list row of a
// result node: number, floor, class, component and its count, grade, cut
// length in cm, the bar's figure, bars, total length, weight, remark and
// joints.  The report-format switches 分层, 分项, 分构件, 备注, 总长度 and
// 搭接头 decide which columns exist; repeated floor, class and component
// texts are shown once per page; every page ends with its weight.
#pragma once

#include <cstdint>
#include <vector>

#include "reports/tables/custom_gj_table.h"

namespace vornak {

class BarShapeSource;
class TGjylbList;

// The columns of the cutting list, in their order.
enum class CuttingListColumn : uint8_t {
  Number, Floor, Class, Component, ComponentCount, Grade, CutLength, Shape, Bars, TotalLength, Weight, Remark,
  Joints,
};

// The columns the current report-format switches give.
std::vector<CuttingListColumn> CuttingListColumns();

class TGjylTable : public TCustomGjTable {
  VORNAK_CLASS(TGjylTable)
 public:
  explicit TGjylTable(TRvPersistent* owner = nullptr);

  // The rows (not owned).  Setting a list, also the one held, counts the
  // rows and lays the table out anew, so rows changed by a recalculation
  // are never shown with stale pages.
  const TGjylbList* Rows() const { return rows_; }
  void SetList(const TGjylbList* list);
  // What draws the bars' figures (not owned); without one the shape cells
  // stay empty.
  void SetShapeSource(const BarShapeSource* source) { shapeSource_ = source; }

 protected:
  void DeclareColumns(TShowedTable& layout) const override;
  int32_t DesignHeadHeight() const override { return 400; }
  int64_t EntryCount() const override;
  void FillRows(ReportPage& page, int64_t first, int64_t count) const override;
  std::optional<PageTotal> PageTotalOf(const ReportPage& page) const override;
  // The frame two caption rows below the margin; the caption row keeps its
  // design height.
  void PlaceFrame(TShowedTable& layout, Extended scale) const override;
  PageHeaderPlacement PlaceHeader(const TShowedTable& layout) const override;
  // Every cell in the grade cell's font, centred vertically; the shape
  // cell draws the bar's figure.
  void DrawCell(Canvas& canvas, const TShowedTable& layout, const ReportRow& row, int32_t column,
                int32_t rowInBlock, int32_t block) const override;

 private:
  void DrawShape(Canvas& canvas, const TShowedTable& layout, int64_t index, int32_t column, int32_t rowInBlock,
                 int32_t block) const;

  const TGjylbList* rows_ = nullptr;               // not owned
  const BarShapeSource* shapeSource_ = nullptr;    // not owned
  mutable std::vector<CuttingListColumn> columns_;  // as last declared
};

}  // namespace vornak
