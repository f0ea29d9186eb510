// The results stored with a project for one node of its tree: the lists
// each component's element kept from its last calculation, gathered for
// the records below the node in tree order.  What both the project
// window's tables and `vornak-cli report` show of a node.
#pragma once

#include <memory>

#include "calc/djtjb_list.h"
#include "calc/gj_tdeb_list.h"
#include "calc/gjtjb_list.h"
#include "calc/gjylb_list.h"
#include "reports/tables/rebar_tables.h"

namespace vornak {

class TCustomNodeItem;

struct NodeResults {
  int records = 0;     // component records below the node
  int calculated = 0;  // those with stored results
  TGjylbList bars;     // rows appended in record order
  TGjtjbList weights;  // entries merged by their keys
  TDjtjbList joints;
  TGjTdebList quota;

  // The lists for the tables (no summaries: they are not stored).
  RebarResultLists Lists() const;
};

// The stored results of the records at and below node (a node of the
// project's tree, whose leaves carry the records as their data).
std::unique_ptr<NodeResults> GatherStoredResults(const TCustomNodeItem& node);

}  // namespace vornak
