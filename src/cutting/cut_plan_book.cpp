// The cutting optimisation of a window's rows.
#include "cutting/cut_plan_book.h"

#include "cutting/cut_settings.h"
#include "persist/text/errors.h"
#include "project/gj_project.h"

namespace vornak::cutting {

CutPlanBook::CutPlanBook() : options_(DefaultCutOptions()), table_(std::make_unique<TCutPlanTable>()) {}

CutPlanBook::~CutPlanBook() { table_->SetGroups(nullptr); }

void CutPlanBook::SetRows(const TGjCustomProject* project, const TGjylbList* rows, const std::string& item,
                          std::vector<FloorRows> floors) {
  if (project != project_) {
    optionsError_.clear();
    try {
      options_ = project ? CutOptionsFromCysz(project->SysData().Cysz().Lines()) : DefaultCutOptions();
    } catch (const Error& e) {
      options_ = DefaultCutOptions();
      optionsError_ = e.what();
    }
  }
  project_ = project;
  rows_ = rows;
  floors_ = std::move(floors);
  // The old groups go from the table before their rows may.
  groups_.clear();
  table_->SetGroups(nullptr);
  table_->SetProject(project);
  table_->SetCalcItem(item);
  stale_ = true;
}

void CutPlanBook::SetOptions(CutOptions options) {
  options_ = std::move(options);
  stale_ = true;
}

void CutPlanBook::Plan() {
  std::vector<CutGroup> groups;
  std::vector<TCutPlanTable::FloorHeading> headings;
  std::vector<FloorPlan> floors = options_.keepOffcuts ? FloorPlansOf(floors_) : std::vector<FloorPlan>{};
  if (!floors.empty()) {
    KeptOffcuts kept;
    PlanFloors(floors, options_, kept);
    for (FloorPlan& floor : floors) {
      headings.push_back({groups.size(), floor.path});
      for (CutGroup& group : floor.groups) groups.push_back(std::move(group));
    }
  } else {
    if (rows_) groups = GroupsOfRows(*rows_);
    PlanGroups(groups, options_);
  }
  table_->SetGroups(nullptr);
  groups_ = std::move(groups);
  table_->SetGroups(&groups_, std::move(headings));
  stale_ = false;
}

int64_t CutPlanBook::UnplacedPieces() const {
  int64_t count = 0;
  for (const CutGroup& group : groups_)
    for (const CutPiece& piece : group.plan.unplaced) count += piece.count;
  return count;
}

}  // namespace vornak::cutting
