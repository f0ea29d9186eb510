// CutPlanBook: the cutting optimisation of the rows a window shows: the
// rows and their project, the options (from the project's common
// parameters until changed), the planned groups and the 下料优化 table over
// them.  Planning waits until asked (Plan), as a window plans only the page
// it shows.  What the desktop page holds; Qt-free.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cutting/cut_groups.h"
#include "cutting/cut_plan_table.h"
#include "cutting/floor_plans.h"

namespace vornak {
class TGjCustomProject;
class TGjylbList;
}

namespace vornak::cutting {

class CutPlanBook {
 public:
  CutPlanBook();
  ~CutPlanBook();

  // The rows to plan and their project (neither owned; the caller keeps
  // them alive until the next SetRows, SetRows(nullptr, nullptr) lets go),
  // and the text after "计算项目:".  floors: the rows' node's floors
  // (FloorRowsOf, their rows kept alive alike), planned in turn instead
  // when offcuts are kept.  A project other than the last one gives the
  // options its common parameters say (ProjectOptionsError tells when they
  // could not be read and the defaults stand).  The plan is stale.
  void SetRows(const TGjCustomProject* project, const TGjylbList* rows, const std::string& item,
               std::vector<FloorRows> floors = {});
  const std::string& ProjectOptionsError() const { return optionsError_; }

  const CutOptions& Options() const { return options_; }
  // New options; the plan is stale.
  void SetOptions(CutOptions options);

  bool Stale() const { return stale_; }
  // Plans the rows' groups and shows them in the table.  Throws Error for
  // options that cannot be used; the old plan then stays.
  void Plan();
  // Every group planned, floor after floor when planned in turn.
  const std::vector<CutGroup>& Groups() const { return groups_; }
  // The groups together: new bars (a kept offcut cut again is none), waste.
  FloorsTotal Total() const { return GroupsTotalOf(groups_); }
  TCutPlanTable& Table() { return *table_; }
  // Pieces no bar could give, over all groups.
  int64_t UnplacedPieces() const;

 private:
  const TGjCustomProject* project_ = nullptr;  // not owned
  const TGjylbList* rows_ = nullptr;           // not owned
  std::vector<FloorRows> floors_;              // their rows not owned
  CutOptions options_;
  std::string optionsError_;
  bool stale_ = true;
  std::vector<CutGroup> groups_;
  std::unique_ptr<TCutPlanTable> table_;
};

}  // namespace vornak::cutting
