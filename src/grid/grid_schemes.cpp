// "限定类型" and the table schemes over the record adapter.
#include "grid/grid_schemes.h"

#include <algorithm>

#include "grid/record_adapter.h"
#include "library/grid_definitions.h"
#include "persist/text/text_codec.h"
#include "project/gjsjk_item.h"

namespace vornak {

std::vector<std::string> RowTemplates(const RecordGridAdapter& adapter) {
  std::vector<std::string> templates;
  for (int row = 0; row < adapter.RowCount(); ++row) {
    const std::string& mbbh = adapter.Record(row).ZElement().Mbbh();
    if (std::none_of(templates.begin(), templates.end(), [&](const std::string& t) { return SameText(t, mbbh); })) {
      templates.push_back(mbbh);
    }
  }
  return templates;
}

std::vector<TGjsjkItem*> RecordsOfTemplate(const RecordGridAdapter& adapter, std::string_view mbbh) {
  std::vector<TGjsjkItem*> records;
  for (int row = 0; row < adapter.RowCount(); ++row) {
    if (SameText(adapter.Record(row).ZElement().Mbbh(), mbbh)) records.push_back(&adapter.Record(row));
  }
  return records;
}

void ApplyScheme(RecordGridAdapter& adapter, const TGjTkGridFieldDef& definition, std::string_view scheme,
                 std::vector<bool>& visible) {
  visible.resize(adapter.ColumnCount(), true);
  std::vector<GridColumn> columns;
  for (int i = 0; i < adapter.ColumnCount(); ++i) {
    columns.push_back({adapter.Columns()[i].field, adapter.Columns()[i].caption, static_cast<bool>(visible[i])});
  }
  ApplyGridScheme(definition, scheme, columns);
  for (int i = 0; i < adapter.ColumnCount(); ++i) {
    adapter.SetCaption(i, columns[i].caption);
    visible[i] = columns[i].visible;
  }
}

}  // namespace vornak
