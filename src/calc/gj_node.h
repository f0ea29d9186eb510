// TCustomGjNodeItem: a result node of the calculation, one per node of the
// project tree (floors, classes, component numbers, components).  A
// component's node receives the rows its calculation saves; an inner node
// aggregates its children's lists and builds the two summary tables.
//
// Every node owns all of its rows: a parent holds copies of its children's
// rows, never the rows themselves, so recalculating a child in any order
// leaves no parent holding a freed row.  An inner node gathers its cutting
// list from the components below it, and builds its two summary tables from
// its children, when they are first asked for after a merge: a run copies
// no rows and writes no summary up the tree that nobody reads.
//
// A component's node may have part nodes below it (a graphic slab's groups
// and drawn bars, TCustomBanGjNodeItem): it is still a component, whose own
// rows are those its completion gathered from its parts; the nodes above
// take those rows, never the parts' rows.
#pragma once

#include <string>

#include "calc/calc_node.h"
#include "calc/djtjb_list.h"
#include "calc/gj2db_list.h"
#include "calc/gj_tdeb_list.h"
#include "calc/gjtjb_list.h"
#include "calc/gjylb_list.h"
#include "persist/object/node_item.h"

namespace vornak {

class TGjsjkItem;

class TCustomGjNodeItem : public TCustomNodeItem, public CalcNode {
  VORNAK_CLASS(TCustomGjNodeItem)
 public:
  explicit TCustomGjNodeItem(TRvPersistent* owner = nullptr);
  ~TCustomGjNodeItem() override;

  // ---- The lists (owned)
  TGjtjbList& Gjtjb() { return Gjtjb_; }
  const TGjtjbList& Gjtjb() const { return Gjtjb_; }
  // An inner node's list is gathered here when it is stale (one thread).
  TGjylbList& Gjylb() { return GatheredRows(); }
  const TGjylbList& Gjylb() const { return GatheredRows(); }
  TDjtjbList& Djtjb() { return Djtjb_; }
  const TDjtjbList& Djtjb() const { return Djtjb_; }
  TGjTdebList& GjTdeb() { return GjTdeb_; }
  const TGjTdebList& GjTdeb() const { return GjTdeb_; }
  // Summary by bar size: one row per child, a column per grade
  // and diameter.  Built here when stale (one thread), finished.
  TGj2DbList& BarSizeSummary() { return BuiltSummaries(), BarSizeSummary_; }
  const TGj2DbList& BarSizeSummary() const { return BuiltSummaries(), BarSizeSummary_; }
  // Summary by sub-node: one row per child, a column per grandchild.
  TGj2DbList& SubNodeSummary() { return BuiltSummaries(), SubNodeSummary_; }
  const TGj2DbList& SubNodeSummary() const { return BuiltSummaries(), SubNodeSummary_; }

  // Total weight of the node's rows including repeat counts, kg.
  Extended TotalWeight() const { return TotalWeight_; }
  void SetTotalWeight(Extended value) { TotalWeight_ = value; }
  // Whether a parent takes this node's rows over unchanged when the format
  // switches allow it (true; false for the parts of a graphic slab).
  bool Averaging() const { return Averaging_; }
  void SetAveraging(bool value) { Averaging_ = value; }
  // The name of the node's level in its parent's summaries: "层号", "分项",
  // "构件编号" or "类型".
  const std::string& LevelName() const { return LevelName_; }
  void SetLevelName(const std::string& value) { LevelName_ = value; }

  // The component record of a component's node (Data), else null.
  TGjsjkItem* Record() const;
  // A component's node, with or without part nodes below it.
  bool IsComponent() const { return Record() != nullptr; }
  // The parts' nodes go (a component is calculated or reloaded anew).
  void RemovePartNodes() { ClearChildren(); }
  // The i-th child as a result node (null for another class).
  TCustomGjNodeItem* GjChild(int i) const;
  int ChildCount() const { return Children() ? Children()->Count() : 0; }

  // Empties the six lists; the total weight stays.
  void ClearLists();
  // Adds the child's weight and merges its lists into this node's (the
  // cutting list and the summary tables, with a row per child, when next
  // asked for).
  void MergeChild(const TCustomGjNodeItem& child);
  // Rebuilds the lists and the total weight from the children as they are
  // (nothing is calculated).
  void Reaggregate();
  // The four lists := copies of the given ones; the total weight := the sum
  // of the rows' weights.
  void LoadLists(const TGjylbList& rows, const TGjtjbList& bars, const TDjtjbList& joints, const TGjTdebList& quota);

  // ---- CalcNode: a component's calculation adds here
  void AddBar(const GjylbRowValues& row) override { Gjylb_.AddRow(row); }
  void AddStirrup(const GjylbRowValues& row) override { Gjylb_.AddStirrupRow(row); }
  void AddJoint(const JointValues& j) override {
    Djtjb_.Add(j.Gh, j.Djfs, j.Zj, j.Djlx, j.Djcd, j.DjMc, j.Gs, j.ZL);
  }
  // A new TCustomBanGjNodeItem below the group node of part.group, which is
  // found by caption among the children or added; an empty group is the
  // component's number followed by "(" its remark ")".
  CalcNode& AddPartNode(const PartNodeInfo& part) override;

  // Copies the node fields, the lists and the children.
  void AssignTo(TPersistent& dest) const override;

 private:
  void MergeRows(const TGjylbList& rows) const;
  // The rows of the components below, in tree order, merged as the parents
  // on the way would merge them: a component's or a part's own list is
  // taken as a whole, so is the list of a node that merges row by row.
  void GatherRows(const TCustomGjNodeItem& node) const;
  TGjylbList& GatheredRows() const;
  // Both summary tables from the children's rows, finished, when stale.
  void BuiltSummaries() const;

  TGjtjbList Gjtjb_;           // 钢筋统计 bar statistics
  mutable TGjylbList Gjylb_;   // 料单 cutting list
  mutable bool rowsStale_ = false;  // Gjylb_ is to be gathered from below
  TDjtjbList Djtjb_;           // 搭接统计 joint statistics
  TGjTdebList GjTdeb_;         // 套定额 quota quantities
  mutable TGj2DbList BarSizeSummary_;  // 统计表1 by grade and diameter
  mutable TGj2DbList SubNodeSummary_;  // 统计表2 by sub-node
  mutable bool summariesStale_ = false;  // both are to be built from the children
  Extended TotalWeight_ = 0;   // 总重量 kg
  bool Averaging_ = true;      // rows pass up unchanged when the switches allow
  std::string LevelName_;      // 层号, 分项, 构件编号 or 类型
};

// The summary rows of a child (the rows MergeChild adds): its level name
// "=" its description, then by bar size one "column=weight" line
// per bar-statistics entry, or by sub-node one "caption=weight" line per
// grandchild with weight.  Weights as Format("%1.6f").
std::vector<std::string> BarSizeSummaryRow(const TCustomGjNodeItem& child);
std::vector<std::string> SubNodeSummaryRow(const TCustomGjNodeItem& child);

}  // namespace vornak
