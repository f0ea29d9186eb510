// TCustomGjTable: the base of the rebar tables, a table report bound to a
// project (for the page header and the library the rows' figures come from)
// and to one result list of a calculation.  It knows the grade cell: the
// grade letter drawn as its symbol, followed by the diameter.
#pragma once

#include <cstdint>
#include <string>

#include "reports/custom_table.h"

namespace vornak {

class TGjCustomProject;

// The cells a rebar table paints itself (ReportCell::kind).
inline constexpr uint8_t kGradeCellKind = 1;  // "B20": symbol of grade B, then 20
inline constexpr uint8_t kShapeCellKind = 2;  // a bar's figure (cutting list)

// The grade letter of grade 1..6 ("A" .. "E", "L"; nothing for another
// grade) and the diameter in general format: GradeText(2, 200) is "B20",
// GradeText(1, 65) "A6.5".
std::string GradeText(int32_t gh, int32_t zj10);

// Cells of numbers: an integer, and a real with two decimals ("%1.2f").
ReportCell IntegerCell(int64_t value);
ReportCell TwoDecimalsCell(Extended value);

class TCustomGjTable : public TRVCustomTable {
  VORNAK_CLASS(TCustomGjTable)
 public:
  explicit TCustomGjTable(TRvPersistent* owner = nullptr);

  // The project the rows belong to (not owned; the caller keeps it alive
  // while the table holds it).  Setting one takes the page header's
  // project name, client and author from its description.
  const TGjCustomProject* Project() const { return project_; }
  void SetProject(const TGjCustomProject* project);

 protected:
  // Rows are drawn only when the list and the project are set.
  bool HasProject() const { return project_ != nullptr; }

  // Nothing without the project; otherwise each entry and the totals row.
  void FillRows(ReportPage& page, int64_t first, int64_t count) const override;
  // Grade cells go to DrawGradeCell, the others to the engine's cell.
  void DrawCell(Canvas& canvas, const TShowedTable& layout, const ReportRow& row, int32_t column,
                int32_t rowInBlock, int32_t block) const override;
  // A text centred vertically in its cell, in the grade cell's font: the
  // smaller of half the caption row and three quarters of a row.  With
  // `symbol`, a leading grade letter is drawn as the grade's symbol.
  void DrawGradeCell(Canvas& canvas, const TShowedTable& layout, const std::string& text, int32_t column,
                     int32_t rowInBlock, int32_t block, bool symbol = true) const;

 private:
  const TGjCustomProject* project_ = nullptr;  // not owned
};

}  // namespace vornak
