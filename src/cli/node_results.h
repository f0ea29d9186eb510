// The results stored with a project for one node of its tree: the lists
// each component's element kept from its last calculation, gathered for
// the records below the node in tree order.  A node is named by a path of
// its levels' captions or descriptions ("第一层/柱"); the empty path is
// the whole project.
#pragma once

#include <memory>
#include <string>

#include "calc/djtjb_list.h"
#include "calc/gj_tdeb_list.h"
#include "calc/gjtjb_list.h"
#include "calc/gjylb_list.h"

namespace vornak {
class TGjProject;
}

namespace vornak::cli {

struct NodeResults {
  std::string description;  // the node's levels' descriptions, joined by blanks
  int records = 0;           // component records below the node
  int calculated = 0;        // those with stored results
  TGjylbList bars;           // rows appended in record order
  TGjtjbList weights;        // entries merged by their keys
  TDjtjbList joints;
  TGjTdebList quota;
};

// Throws Error when no node has the path.
std::unique_ptr<NodeResults> GatherStoredResults(TGjProject& project, const std::string& path);

}  // namespace vornak::cli
