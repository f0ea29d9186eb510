// Building a summary item's lists from its children: a child's lists merged
// into a group, a child's row of each summary table, and a group rebuilt
// from its children as they are.
#pragma once

#include <string>
#include <vector>

namespace vornak {

class TCustomGsDataItemTj;
class TGjylbEntry;
class TGjtjbList;
struct GjylbRowValues;

// The row of a child in the table by bar size: "分项=" its Dh, then per
// bar-statistics entry its column ("箍筋" first for a stirrup entry when
// stirrups are counted apart, the grade letter, the diameter) "=" the
// weight as "%1.6f".
std::vector<std::string> BarSizeRow(const TCustomGsDataItemTj& child);
// The row of a child in the table by sub-item: "分项=" its Dh, then per
// child of the child with weight its Dh up to the first "=", "=" the weight;
// a name met twice adds up.
std::vector<std::string> SubItemRow(const TCustomGsDataItemTj& child);

// Merges child into group: the statistics, joints and quota added up, the
// rows copied, one row in each summary table.  The totals and the tables'
// finishing are the caller's.
void MergeItem(TCustomGsDataItemTj& group, const TCustomGsDataItemTj& child);

// The group's lists and totals rebuilt from its children as they are
// (nothing recalculated), both tables finished.  Built apart and swapped
// in: when a sum leaves the range of the counts (Error) the group keeps
// what it had.
void ReaggregateGroup(TCustomGsDataItemTj& group);

// Every summary item above item, from its parent upwards, rebuilt from its
// children (throws as ReaggregateGroup).
void ReaggregateAncestors(TCustomGsDataItemTj& item);

// The values of a row for the cutting list's adds.
GjylbRowValues RowValuesOf(const TGjylbEntry& row);

// Sum of the entries' weights, and of their weights with losses, kg.
long double StatisticsWeight(const TGjtjbList& list);
long double StatisticsLossWeight(const TGjtjbList& list);

}  // namespace vornak
