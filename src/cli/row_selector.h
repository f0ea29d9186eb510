// The row that `calc --explain` explains: a row number of the node's cutting
// list (1 the first, as --rows prints them), or a component's path and a
// figure key, with the remark when the component has several rows of that
// figure ("1/柱/KZ1:001:角筋").
#pragma once

#include <string>
#include <string_view>

namespace vornak {
class TCustomGjNodeItem;
class TGjylbEntry;
}  // namespace vornak

namespace vornak::cli {

struct SelectedRow {
  const TGjylbEntry* row = nullptr;
  int number = 0;  // 1-based, in the list it was chosen from
};

// node: the calculated node; root: the project's tree.  Error (in the
// user's words) when the selector names no row or more than one.
SelectedRow SelectRow(TCustomGjNodeItem& root, const TCustomGjNodeItem& node, std::string_view selector);

}  // namespace vornak::cli
