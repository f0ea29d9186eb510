// TTestTable: a small table of the report engine for its tests and
// benchmark: numbered entries with a name, a remark, a count and a weight,
// optionally a totals row and page totals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/custom_table.h"

namespace vornak::test {

struct TestEntry {
  std::string name;
  std::string remark;
  int64_t count = 0;
  double weight = 0;  // kg
};

struct TestTableOptions {
  // Column weights, one column each: number, name, remark, count, weight;
  // more weights add columns that stay empty, fewer drop the last ones.
  std::vector<int32_t> weights{300, 1200, 2500, 700, 300};
  bool totalsRow = false;   // "  总计:" after at least two entries
  bool pageTotals = false;  // "本页小记(kg): ..." under every page
  const char* weightFormat = "%1.2f";
};

class TTestTable : public TRVCustomTable {
 public:
  explicit TTestTable(TestTableOptions options = {});

  // The entries are not owned; setting the list the table holds counts
  // its rows again.
  void SetEntries(const std::vector<TestEntry>* entries);

 protected:
  void DeclareColumns(TShowedTable& layout) const override;
  int64_t EntryCount() const override;
  bool HasTotalsRow() const override;
  void FillEntry(int64_t index, ReportRow& row) const override;
  void FillTotalsRow(ReportRow& row) const override;
  std::optional<PageTotal> PageTotalOf(const ReportPage& page) const override;

 private:
  TestTableOptions options_;
  const std::vector<TestEntry>* entries_ = nullptr;  // not owned
};

// n entries "件1", "件2" ... with count i + 1 and weight 1.5 (i + 1).
std::vector<TestEntry> NumberedEntries(int64_t n);

}  // namespace vornak::test
