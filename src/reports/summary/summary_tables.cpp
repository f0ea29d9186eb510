// Summary items in the rebar tables.
#include "reports/summary/summary_tables.h"

#include <algorithm>

#include "calc/gj2db_list.h"
#include "calc/result_texts.h"
#include "persist/text/text_codec.h"
#include "reports/summary/gs_data_item.h"

namespace vornak {

namespace {

// The text before the first "=", or the whole line when there is none.
std::string_view NameOf(std::string_view line) { return line.substr(0, line.find('=')); }

}  // namespace

std::vector<std::string> FinishedColumns(const TGj2DbList& list) {
  // An empty table, a null first row, or a first row without lines gives no columns.
  if (list.Count() == 0 || !list.Row(0) || list.Row(0)->Data().Count() == 0) return {};
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) {
    const TGj2DbEntry* row = list.Row(i);
    if (!row) continue;
    const auto& lines = row->Data().Lines();
    // Starting at 1 skips each row's level-name cell. Total cells are left out so that total
    // appears once, at the end.
    for (size_t j = 1; j < lines.size(); ++j) {
      const std::string_view name = NameOf(lines[j]);
      if (CompareText(name, result_texts::kTotal) != 0) names.emplace_back(name);
    }
  }
  // Sorting and uniqueness both use CompareText, so names it treats as equal merge into one
  // column. Rows "C25, A10" and "A10, B12" give level, A10, B12, C25, total.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  names.erase(std::unique(names.begin(), names.end(),
                          [](const std::string& a, const std::string& b) { return CompareText(a, b) == 0; }),
              names.end());
  // The first column's name comes from the first row's first line.
  std::vector<std::string> columns{std::string(NameOf(list.Row(0)->Data().Strings(0)))};
  columns.insert(columns.end(), names.begin(), names.end());
  columns.emplace_back(result_texts::kTotal);
  return columns;
}

FinishedSummary::FinishedSummary(const TGj2DbList& list) : list_(list), columns_(FinishedColumns(list)) {}

int64_t FinishedSummary::RowCount() const { return list_.Count(); }

std::optional<std::string> FinishedSummary::Value(int64_t row, std::string_view column) const {
  // A row out of range or a null entry gives no value.
  if (row < 0 || row >= RowCount()) return std::nullopt;
  const TGj2DbEntry* entry = list_.Row(static_cast<int>(row));
  if (!entry) return std::nullopt;
  return LineValue(entry->Data().Lines(), column);
}

// Both summaries gather their columns here from the item's current Gj2Db and Gj3Db, and they hold
// references into item, which must outlive this object.
SummaryItemLists::SummaryItemLists(const TCustomGsDataItemTj& item)
    : item_(item), bySize_(item.Gj2Db()), bySubItem_(item.Gj3Db()) {}

RebarResultLists SummaryItemLists::Lists() const {
  // The pointers point into item and stay valid only while it lives.
  return {.bars = &item_.Gjylb(),
          .weights = &item_.Gjtjb(),
          .summary1 = &bySize_,
          .summary2 = &bySubItem_,
          .joints = &item_.Djtjb(),
          .quota = &item_.GjTdeb()};
}

}  // namespace vornak
