// A small calculated result for the rebar tables' tests: a project with its
// description, and the four lists and a summary of a node filled directly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/calc_state.h"
#include "calc/djtjb_list.h"
#include "calc/gj_tdeb_list.h"
#include "calc/gjtjb_list.h"
#include "calc/gjylb_list.h"
#include "project/gj_project.h"
#include "reports/report_page.h"
#include "reports/tables/summary_rows.h"

namespace vornak::test {

// A summary whose rows are lists of name=value lines, as a summary list's
// entries hold them.
class SummaryLines : public SummaryRows {
 public:
  SummaryLines(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows)
      : columns_(std::move(columns)), rows_(std::move(rows)) {}
  std::vector<std::string> ColumnNames() const override { return columns_; }
  int64_t RowCount() const override { return static_cast<int64_t>(rows_.size()); }
  std::optional<std::string> Value(int64_t row, std::string_view column) const override {
    if (row < 0 || row >= RowCount()) return std::nullopt;
    return LineValue(rows_[static_cast<size_t>(row)], column);
  }

 private:
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> rows_;
};

// A cutting-list row as the tables read it.
struct BarRow {
  std::string floor{}, cls{}, component{};
  int32_t componentCount = 1;
  int32_t gh = 2;
  int32_t zj10 = 200;
  int32_t dlcd = 0;
  int32_t gs = 0;
  double zl = 0;
  std::string remark{};
  int32_t djgs = 0;
  int32_t djcd = 0;
};

// Restores the report-format switches when it goes.
class SwitchesScope {
 public:
  SwitchesScope() : saved_(FormatSwitches()) {}
  ~SwitchesScope() { FormatSwitches() = saved_; }

 private:
  ReportFormatSwitches saved_;
};

struct TablesFixture {
  TablesFixture();

  TGjProject project;
  TGjylbList bars;
  TGjtjbList weights;
  TDjtjbList joints;
  TGjTdebList quota;
  SummaryLines summary1;
  SummaryLines summary2;
};

// Appends rows to a cutting list (the rows keep these texts as they are).
void AddBarRows(TGjylbList& list, const std::vector<BarRow>& rows);

// The page's cell texts, one string per row, cells joined by "|".
std::vector<std::string> RowTexts(const ReportPage& page);

std::string ReadFileBytes(const std::string& path);

}  // namespace vornak::test
