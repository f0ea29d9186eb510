// Small results for the summary tests: statistics and rows built by hand,
// project items with them, a source that answers from a table of files.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "project/gj_project.h"
#include "reports/summary/gs_data_item.h"
#include "reports/summary/summary_source.h"

namespace vornak::test {

// A bar row of grade gh and diameter zj: count gs, component count gsxs,
// weight zl, joints djgs.
GjylbRowValues Row(int32_t gh, Extended zj, int32_t gs, int32_t gsxs, Extended zl, int32_t djgs = 0);

// A project item holding one row per (grade, diameter, weight) given, with
// its statistics entry, a joint entry and a quota entry.
struct Bar {
  int32_t gh;
  Extended zj;
  Extended zl;  // kg
};
std::unique_ptr<TGsDataItemPrj> ProjectItem(const std::string& dh, std::initializer_list<Bar> bars);

// Answers CalcDoc with a copy of the item registered for the file; a file
// without one fails.  GetPrjData answers the project registered, else an
// empty one.
class TableSource : public SummarySource {
 public:
  std::map<std::filesystem::path, std::unique_ptr<TGsDataItemPrj>> answers;
  std::map<std::filesystem::path, TGjProject*> projects;
  int calls = 0;

  std::unique_ptr<TGsDataItemPrj> CalcDoc(const std::filesystem::path& file) override;
  const TGjProject& GetPrjData(const std::filesystem::path& file) override;

 private:
  TGjProject empty_;
};

// Registers the summary classes once for every test.
class SummaryTest : public ::testing::Test {
 protected:
  SummaryTest() { RegisterSummaryClasses(); }
};

}  // namespace vornak::test
