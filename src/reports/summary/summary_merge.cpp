// Merging summary items.
#include "reports/summary/summary_merge.h"

#include <map>

#include "calc/calc_state.h"
#include "calc/result_texts.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "reports/summary/gs_data_item.h"
#include "reports/summary/summary_texts.h"

namespace vornak {

namespace {

// The weight as fixed-point text with six decimals, e.g. 12.5 becomes "12.500000"; every value
// cell of both summary rows uses it.
std::string WeightText(Extended weight) { return Format("%1.6f", {weight}); }

std::string FirstLine(const TCustomGsDataItemTj& child) {
  // Every summary row opens with this level-name cell. FinishedColumns takes the text before the
  // first "=" of the first row's first line as the table's first column.
  return std::string(summary_texts::kLevelName) + "=" + child.Dh();
}

// "C25", "箍筋A10", "A6.5".
std::string BarSizeColumn(const TGjtjbEntry& entry) {
  std::string name;
  // The stirrup prefix goes in only when the current calc settings set GjTjType and the entry's Yt
  // is nonzero; otherwise the column starts with the grade letter.
  if (CurrentCalcSettings().GjTjType && entry.Yt() != 0) name = result_texts::kStirrupColumn;
  const std::string_view letters = result_texts::kGradeLetters;
  const int32_t grade = entry.Gh();
  // Gh is 1-based into the letters, so a grade of 0, a negative grade or one past the last letter
  // adds no letter.
  if (grade >= 1 && grade <= static_cast<int32_t>(letters.size())) name += letters[grade - 1];
  // Zj is held in tenths of the shown diameter and is multiplied by 0.1 before printing.
  return name + FloatToStr(entry.Zj() * 0.1L);
}

TCustomGsDataItemTj* ParentItem(const TCustomGsDataItemTj& item) {
  // The parent is reached through two owners: item's owner must be a TGsLevelList, and that list's
  // owner must be a summary item. Any other chain yields null, which ends ReaggregateAncestors.
  auto* list = dynamic_cast<TGsLevelList*>(item.Owner());
  return list ? dynamic_cast<TCustomGsDataItemTj*>(list->Owner()) : nullptr;
}

}  // namespace

long double StatisticsWeight(const TGjtjbList& list) {
  Extended sum = 0;
  // Null entries are skipped, and an empty list sums to 0.
  for (int i = 0; i < list.Count(); ++i)
    if (const TGjtjbEntry* e = list.Entry(i)) sum += e->ZL();
  return sum;
}

long double StatisticsLossWeight(const TGjtjbList& list) {
  Extended sum = 0;
  for (int i = 0; i < list.Count(); ++i)
    if (const TGjtjbEntry* e = list.Entry(i)) sum += e->ShZL();
  return sum;
}

GjylbRowValues RowValuesOf(const TGjylbEntry& row) {
  // Every field is copied under its own name except Zj, which takes the row's TxZj.
  return {.Csh = row.Csh(), .Fxgcdh = row.Fxgcdh(), .Gjbh = row.Gjbh(), .Lx = row.Lx(), .Gh = row.Gh(),
          .Zj = row.TxZj(), .Gs = row.Gs(), .Gsxs = row.Gsxs(), .Djlx = row.Djlx(), .Djcd = row.Djcd(),
          .Dlcd = row.Dlcd(), .Gjtbh = row.Gjtbh(), .TxCs = row.TxCs(), .GjBz = row.GjBz(), .ZL = row.ZL(),
          .DjGs = row.DjGs(), .DjZL = row.DjZL(), .Bz = row.Bz()};
}

std::vector<std::string> BarSizeRow(const TCustomGsDataItemTj& child) {
  std::vector<std::string> lines{FirstLine(child)};
  const TGjtjbList& stats = child.Gjtjb();
  for (int i = 0; i < stats.Count(); ++i)
    if (const TGjtjbEntry* e = stats.Entry(i)) lines.push_back(BarSizeColumn(*e) + "=" + WeightText(e->ZL()));
  return lines;
}

std::vector<std::string> SubItemRow(const TCustomGsDataItemTj& child) {
  std::vector<std::string> names;
  std::vector<Extended> sums;
  // The map gives each name its index in names and sums, so output keeps first-seen order while
  // repeats add into the same slot.
  std::map<std::string, size_t> at;  // a name met before: its place
  for (int i = 0; i < child.ChildCount(); ++i) {
    const TCustomGsDataItemTj* grandchild = child.Child(i);
    if (!grandchild) continue;
    const Extended weight = StatisticsWeight(grandchild->Gjtjb());
    // The negated test drops zero, negative and NaN weights, so a grandchild without positive
    // weight gets no cell.
    if (!(weight > 0)) continue;
    // With no "=" in Dh, find returns npos and substr keeps the whole Dh.
    const std::string name = grandchild->Dh().substr(0, grandchild->Dh().find('='));
    // emplace leaves an existing key untouched, so added is false for a repeat and it->second is
    // the first place. Example: "A=1" at 2.0, "B" at 1.0 and "A=2" at 3.0 give "A=5.000000" and
    // then "B=1.000000".
    const auto [it, added] = at.emplace(name, names.size());
    if (added) {
      names.push_back(name);
      sums.push_back(weight);
    } else {
      sums[it->second] += weight;
    }
  }
  std::vector<std::string> lines{FirstLine(child)};
  for (size_t i = 0; i < names.size(); ++i) lines.push_back(names[i] + "=" + WeightText(sums[i]));
  return lines;
}

void MergeItem(TCustomGsDataItemTj& group, const TCustomGsDataItemTj& child) {
  // The lists are added to, not replaced, so a group accumulates across calls.
  group.AddGjtjb(child.Gjtjb());
  group.AddGjylb(child.Gjylb());
  group.AddDjtjb(child.Djtjb());
  group.AddGjTdeb(child.GjTdeb());
  // Each call appends one row per table, so a group merged from k children ends with k rows in
  // each.
  group.Gj2Db().AddRow(BarSizeRow(child));
  group.Gj3Db().AddRow(SubItemRow(child));
}

void ReaggregateGroup(TCustomGsDataItemTj& group) {
  // Everything is built in a separate item and swapped in at the end. If a merge throws, the group
  // keeps its old lists and totals.
  TGsDataItemTj fresh;
  Extended zlj = 0;
  Extended zlsh = 0;
  for (int i = 0; i < group.ChildCount(); ++i) {
    const TCustomGsDataItemTj* child = group.Child(i);
    if (!child) continue;
    // The totals are the children's stored ZLJ and ZLSh summed, not recomputed from their
    // statistics.
    zlj += child->ZLJ();
    zlsh += child->ZLSh();
    MergeItem(fresh, *child);
  }
  fresh.SetZLJ(zlj);
  fresh.SetZLSh(zlsh);
  // Finishing runs only after every child's row is in.
  fresh.Gj2Db().Finish();
  fresh.Gj3Db().Finish();
  group.SwapResults(fresh);
}

void ReaggregateAncestors(TCustomGsDataItemTj& item) {
  // The walk stops at the first missing parent or the first parent without children. A throw from
  // ReaggregateGroup ends it, leaving higher ancestors unchanged.
  for (TCustomGsDataItemTj* parent = ParentItem(item); parent && parent->ChildCount() > 0;
       parent = ParentItem(*parent)) {
    ReaggregateGroup(*parent);
  }
}

}  // namespace vornak
