// "限定类型" and the table schemes over the record and layout adapters.
#include "grid/grid_schemes.h"

#include <algorithm>

#include "grid/element_adapter.h"
#include "project/record_element.h"
#include "library/grid_definitions.h"
#include "persist/text/text_codec.h"

namespace vornak {

// Finds distinct templates by a linear SameText search over those already kept, and keeps the
// first spelling met: rows with "A1", "a1", "B2" give {"A1", "B2"}.
std::vector<std::string> RowTemplates(const ElementGridAdapter& adapter) {
  std::vector<std::string> templates;
  for (int row = 0; row < adapter.RowCount(); ++row) {
    const std::string& mbbh = adapter.Element(row).Mbbh();
    if (std::none_of(templates.begin(), templates.end(), [&](const std::string& t) { return SameText(t, mbbh); })) {
      templates.push_back(mbbh);
    }
  }
  return templates;
}

// The rows come out ascending because every row is checked in index order with the same case-blind
// comparison as RowTemplates.
std::vector<int> RowsOfTemplate(const ElementGridAdapter& adapter, std::string_view mbbh) {
  std::vector<int> rows;
  for (int row = 0; row < adapter.RowCount(); ++row) {
    if (SameText(adapter.Element(row).Mbbh(), mbbh)) rows.push_back(row);
  }
  return rows;
}

void ApplyScheme(GridAdapter& adapter, const TGjTkGridFieldDef& definition, std::string_view scheme,
                 std::vector<bool>& visible) {
  // resize keeps the existing flags, sets only the added columns to true, and cuts off flags
  // beyond the column count.
  visible.resize(adapter.ColumnCount(), true);
  std::vector<GridColumn> columns;
  for (int i = 0; i < adapter.ColumnCount(); ++i) {
    // The flag needs the explicit cast because vector<bool> yields a proxy reference, not a bool.
    columns.push_back({adapter.Columns()[i].field, adapter.Columns()[i].caption, static_cast<bool>(visible[i])});
  }
  ApplyGridScheme(definition, scheme, columns);
  // Captions and flags are copied back by the adapter's column index, so the columns built above
  // stay in adapter order.
  for (int i = 0; i < adapter.ColumnCount(); ++i) {
    adapter.SetCaption(i, columns[i].caption);
    visible[i] = columns[i].visible;
  }
}

}  // namespace vornak
