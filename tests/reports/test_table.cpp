// The engine's test table.
#include "test_table.h"

#include "persist/text/format.h"

namespace vornak::test {

// The layout is rebuilt from the options at construction, so the columns exist before any entries
// are set.
TTestTable::TTestTable(TestTableOptions options) : options_(std::move(options)) {
  SetHeading("测试表");
  RebuildLayout();
}

void TTestTable::SetEntries(const std::vector<TestEntry>* entries) {
  entries_ = entries;
  Changed();
}

// One column is added per entry of options_.weights. The first five take the declared captions and
// alignments. Any further columns are captioned 空 and centred.
void TTestTable::DeclareColumns(TShowedTable& layout) const {
  struct Declared {
    std::vector<std::string> captions;
    ColumnAlign align;
  };
  static const Declared kColumns[] = {
      {{"序号"}, ColumnAlign::Centre},
      {{"名称"}, ColumnAlign::Left},
      {{"备注"}, ColumnAlign::Left},
      {{"个数"}, ColumnAlign::Right},
      {{"重量", "(kg)"}, ColumnAlign::Right},
  };
  layout.CalcItem = "测试项目";
  for (size_t i = 0; i < options_.weights.size(); ++i) {
    if (i < std::size(kColumns)) {
      layout.AddColumn(kColumns[i].captions, options_.weights[i], kColumns[i].align);
    } else {
      layout.AddColumn({"空"}, options_.weights[i], ColumnAlign::Centre);
    }
  }
}

// Without entries the table has 0 rows.
int64_t TTestTable::EntryCount() const { return entries_ ? static_cast<int64_t>(entries_->size()) : 0; }

// The totals row needs the option and at least two entries, so one entry never gets a totals row.
bool TTestTable::HasTotalsRow() const { return options_.totalsRow && EntryCount() >= 2; }

// The index starts at 0, and the shown number is index + 1. Numeric cells carry both their text
// and their value with a format.
void TTestTable::FillEntry(int64_t index, ReportRow& row) const {
  const TestEntry& entry = (*entries_)[static_cast<size_t>(index)];
  row.cells = {
      ReportCell::Number(std::to_string(index + 1), static_cast<double>(index + 1), "0"),
      ReportCell::Text(entry.name),
      ReportCell::Text(entry.remark),
      ReportCell::Number(std::to_string(entry.count), static_cast<double>(entry.count), "0"),
      ReportCell::Number(Format(options_.weightFormat, {entry.weight}), entry.weight, "0.00"),
  };
}

// The sums run over every entry, not just the page's. The name and remark cells stay blank.
void TTestTable::FillTotalsRow(ReportRow& row) const {
  int64_t count = 0;
  double weight = 0;
  for (const TestEntry& entry : *entries_) {
    count += entry.count;
    weight += entry.weight;
  }
  row.cells = {
      ReportCell::Text("  总计:"),
      {},
      {},
      ReportCell::Number(std::to_string(count), static_cast<double>(count), "0"),
      ReportCell::Number(Format("%1.2f", {weight}), weight, "0.00"),
  };
}

// The weight is the sum of Cell(5)'s numbers over the page's rows, and cells without a number add
// 0.
std::optional<PageTotal> TTestTable::PageTotalOf(const ReportPage& page) const {
  if (!options_.pageTotals) return std::nullopt;
  double weight = 0;
  for (const ReportRow& row : page.rows) weight += row.Cell(5).number.value_or(0);
  return PageTotal{Format("本页小记(kg): %1.2f", {weight}), 5, weight, "0.00"};
}

// Entry i, counting from 1, has count i and weight 1.5 i. For example, n = 3 gives weights 1.5,
// 3.0 and 4.5, a total of 9.00.
std::vector<TestEntry> NumberedEntries(int64_t n) {
  std::vector<TestEntry> entries;
  for (int64_t i = 0; i < n; ++i)
    entries.push_back({"件" + std::to_string(i + 1), "", i + 1, 1.5 * static_cast<double>(i + 1)});
  return entries;
}

}  // namespace vornak::test
