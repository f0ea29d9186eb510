// The results a node of a project's tree shows in its tables: the node of
// a result tree built for the project, run over the results stored with
// the records below it (the calculation's own reload, so repeat factors,
// the report-format switches and the summaries come out as a calculation
// gives them); the records needing calculation either calculated first or
// counted, so that the tables can say "部分构件未计算".
// What both the project window's tables and `vornak-cli report` show.
#pragma once

#include <memory>
#include <vector>

#include "calc/calc_context.h"
#include "calc/calc_run.h"
#include "calc/gj_node.h"
#include "reports/tables/gj2db_summary.h"
#include "reports/tables/rebar_tables.h"

namespace vornak {

class TCustomNodeItem;
class TGjProject;
class TGjsjkItem;

// What to do with the records below the node that need calculation.
enum class MissingResults : uint8_t {
  ShowNone,   // they show no rows and are counted as pending (the window, before "计算")
  Calculate,  // they are calculated (the project's library and the system library must be loaded)
};

struct NodeResults {
  std::unique_ptr<TCustomGjNodeItem> tree;  // the project's result tree
  TCustomGjNodeItem* node = nullptr;        // the node in it
  int records = 0;                          // component records below the node
  int calculated = 0;                       // those calculated for the tables
  int pending = 0;                          // those still needing calculation
  std::vector<AlarmLine> alarms;            // the alarm lines of that calculation

  // The node's six lists for the tables.
  RebarResultLists Lists() const;

 private:
  friend std::unique_ptr<NodeResults> LoadNodeResults(TGjProject&, const TCustomNodeItem&, MissingResults);
  std::unique_ptr<Gj2DbSummary> bySize_;
  std::unique_ptr<Gj2DbSummary> bySubNode_;
};

// The result node at the place node has in the project's tree (a tree the
// project's BuildTree made, its root alone in its list), or null when the
// trees differ.
TCustomGjNodeItem* ResultNodeAt(TCustomGjNodeItem& root, const TCustomNodeItem& node);

// The results of node (a node of the project's tree); null when the result
// tree has no node at its place.  Calculating changes the records' stored
// results in memory (the file only when it is saved).
std::unique_ptr<NodeResults> LoadNodeResults(TGjProject& project, const TCustomNodeItem& node,
                                             MissingResults missing);

// "计算" on node (a node of the project's tree) for the records given, as
// RecordsNeedingCalculation lists them: those below node are calculated,
// the others below it reload their stored results, the ancestors are
// re-aggregated.  records empty: every record below node is calculated.
// progress may be null.
CalcRunResult CalculateNodeRecords(TGjProject& project, const TCustomNodeItem& node,
                                   const std::vector<TGjsjkItem*>& records, CalcProgress* progress = nullptr,
                                   uint64_t maxScriptSteps = CalcContext::kDefaultScriptSteps);

// The tables' notice for pending records: "部分构件未计算: N 个构件", or
// empty when N is 0.
std::string PendingNotice(int pending);

}  // namespace vornak
