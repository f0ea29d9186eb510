// The results a node of a project's tree shows in its tables: the node of
// a result tree built for the project, run over the results stored with
// the records below it (the calculation's own reload, so repeat factors,
// the report-format switches and the summaries come out as a calculation
// gives them), or calculated when none of those records holds results.
// What both the project window's tables and `vornak-cli report` show.
#pragma once

#include <memory>
#include <vector>

#include "calc/calc_context.h"
#include "calc/gj_node.h"
#include "reports/tables/gj2db_summary.h"
#include "reports/tables/rebar_tables.h"

namespace vornak {

class TCustomNodeItem;
class TGjProject;

// What to do when no record below the node holds stored results.
enum class MissingResults : uint8_t {
  ShowNone,   // the tables stay empty (the window, before "计算")
  Calculate,  // the records are calculated (the project's library and the system library must be loaded)
};

struct NodeResults {
  std::unique_ptr<TCustomGjNodeItem> tree;  // the project's result tree
  TCustomGjNodeItem* node = nullptr;        // the node in it
  int records = 0;                          // component records below the node
  int stored = 0;                           // those holding stored results
  bool calculated = false;                  // they were calculated for the tables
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
// tree has no node at its place.
std::unique_ptr<NodeResults> LoadNodeResults(TGjProject& project, const TCustomNodeItem& node,
                                             MissingResults missing);

}  // namespace vornak
