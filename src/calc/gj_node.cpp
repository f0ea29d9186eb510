// Result nodes: merging a child's lists into its parent, the summary rows.
#include "calc/gj_node.h"

#include <map>

#include "calc/ban_gj_node.h"
#include "calc/calc_state.h"
#include "calc/list_copy.h"
#include "calc/result_texts.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "project/gjsjk_item.h"

namespace vornak {

namespace {

namespace t = result_texts;

// Six decimals: 12.5 gives "12.500000".
std::string WeightText(Extended weight) { return Format("%1.6f", {weight}); }

// "C25", "箍筋A10", "A6.5": the column of a bar-statistics entry.
std::string BarSizeColumn(const TGjtjbEntry& entry) {
  std::string name;
  // The stirrup prefix is added only when the GjTjType setting is on and the entry's Yt is
  // nonzero.
  if (CurrentCalcSettings().GjTjType && entry.Yt() != 0) name = t::kStirrupColumn;
  const int32_t grade = entry.Gh();
  // Grade g in 1..size takes letter g-1. Any other grade adds no letter and leaves only the
  // diameter.
  if (grade >= 1 && grade <= static_cast<int32_t>(t::kGradeLetters.size())) {
    name += t::kGradeLetters[grade - 1];
  }
  // Zj is shown scaled by 0.1: grade 2 with Zj 250 gives the second grade letter followed by "25".
  return name + FloatToStr(entry.Zj() * 0.1L);
}

Extended StatisticsWeight(const TGjtjbList& list) {
  Extended sum = 0;
  for (int i = 0; i < list.Count(); ++i) {
    if (const TGjtjbEntry* entry = list.Entry(i)) sum += entry->ZL();
  }
  return sum;
}

std::string FirstLine(const TCustomGjNodeItem& child) { return child.LevelName() + "=" + child.GetDescription(); }

// The values of a row for AddRow.
GjylbRowValues ValuesOf(const TGjylbEntry& row) {
  return {.Csh = row.Csh(), .Fxgcdh = row.Fxgcdh(), .Gjbh = row.Gjbh(), .Lx = row.Lx(), .Gh = row.Gh(),
          .Zj = row.TxZj(), .Gs = row.Gs(), .Gsxs = row.Gsxs(), .Djlx = row.Djlx(), .Djcd = row.Djcd(),
          .Dlcd = row.Dlcd(), .Gjtbh = row.Gjtbh(), .TxCs = row.TxCs(), .GjBz = row.GjBz(), .ZL = row.ZL(),
          .DjGs = row.DjGs(), .DjZL = row.DjZL(), .Bz = row.Bz()};
}

// A part's node captioned and described by the text as it is.
std::unique_ptr<TCustomBanGjNodeItem> PartNode(const std::string& text, TPersistent* data) {
  auto node = std::make_unique<TCustomBanGjNodeItem>();
  {
    LockScope stored(*node);
    node->SetCaption(text);
  }
  node->SetDescription(text);
  node->SetData(data);
  return node;
}

}  // namespace

const ClassInfo& TCustomGjNodeItem::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomGjNodeItem, TCustomNodeItem>("TCustomGjNodeItem");
  return info;
}

TCustomGjNodeItem::TCustomGjNodeItem(TRvPersistent* owner) : TCustomNodeItem(owner) {}

TCustomGjNodeItem::~TCustomGjNodeItem() = default;

TGjsjkItem* TCustomGjNodeItem::Record() const { return dynamic_cast<TGjsjkItem*>(Data()); }

TCustomGjNodeItem* TCustomGjNodeItem::GjChild(int i) const {
  return Children() ? dynamic_cast<TCustomGjNodeItem*>(Children()->Nodes(i)) : nullptr;
}

void TCustomGjNodeItem::ClearLists() {
  Gjtjb_.Clear();
  Gjylb_.Clear();
  rowsStale_ = false;
  Djtjb_.Clear();
  GjTdeb_.Clear();
  BarSizeSummary_.Clear();
  SubNodeSummary_.Clear();
  summariesStale_ = false;
}

// Rows are copied unchanged only for an averaging node when all four format switches are on.
// Otherwise AddNamedRow receives the row's values with its floor and class texts.
void TCustomGjNodeItem::MergeRows(const TGjylbList& rows) const {
  const ReportFormatSwitches& s = FormatSwitches();
  const bool passThrough = Averaging_ && s.byFloor && s.byClass && s.byComponent && s.byRemark;
  for (int i = 0; i < rows.Count(); ++i) {
    const TGjylbEntry* row = rows.Row(i);
    if (!row) continue;
    if (passThrough) {
      // The copy is created with Gjylb_ as its owner, so this node owns every row it holds.
      auto copy = std::make_unique<TGjylbEntry>(&Gjylb_);
      row->AssignTo(*copy);
      Gjylb_.Add(std::move(copy));
    } else {
      Gjylb_.AddNamedRow(ValuesOf(*row), row->ChSm(), row->FxSm());
    }
  }
}

// This node's TotalWeight_ is increased by the child's total. The bar and joint entries are
// re-added with Zj scaled by 0.1, the same factor BarSizeColumn displays with. Entries with the
// same key are then handled by the lists' Add methods.
void TCustomGjNodeItem::MergeChild(const TCustomGjNodeItem& child) {
  TotalWeight_ += child.TotalWeight();
  for (int i = 0; i < child.Gjtjb().Count(); ++i) {
    if (const TGjtjbEntry* e = child.Gjtjb().Entry(i)) {
      Gjtjb_.Add(e->Lx(), e->Yt(), e->Gh(), e->Zj() * 0.1L, e->Cd(), e->GjBz(), e->ZL(), e->ShXs(), e->ShZL());
    }
  }
  // No rows are copied here: the cutting list is gathered from below on its next read.
  rowsStale_ = true;
  for (int i = 0; i < child.Djtjb().Count(); ++i) {
    if (const TDjtjbEntry* e = child.Djtjb().Entry(i)) {
      Djtjb_.Add(e->Gh(), e->Djfs(), e->Zj() * 0.1L, e->Djlx(), e->Djcd(), e->DjMc(), e->Gs(), e->ZL());
    }
  }
  for (int i = 0; i < child.GjTdeb().Count(); ++i) {
    if (const TGjTdeEntry* e = child.GjTdeb().Entry(i)) GjTdeb_.Add(e->Dedh(), e->DeMc(), e->ZL(), e->Dedw());
  }
  summariesStale_ = true;
}

// A leaf, a component or a non-averaging child gives its whole list. Reading that list may gather
// the child's own rows first. An averaging inner child is skipped through to its children, so rows
// are copied from the components and not node by node.
void TCustomGjNodeItem::GatherRows(const TCustomGjNodeItem& node) const {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const TCustomGjNodeItem* child = node.GjChild(i);
    if (!child) continue;
    if (child->ChildCount() == 0 || child->IsComponent() || !child->Averaging()) {
      MergeRows(child->Gjylb());
    } else {
      GatherRows(*child);
    }
  }
}

TGjylbList& TCustomGjNodeItem::GatheredRows() const {
  // The flag is cleared and the list emptied before gathering, so the gathered rows last until the
  // next MergeChild marks them stale.
  if (rowsStale_) {
    rowsStale_ = false;
    Gjylb_.Clear();
    GatherRows(*this);
  }
  return Gjylb_;
}

CalcNode& TCustomGjNodeItem::AddPartNode(const PartNodeInfo& part) {
  // An empty group falls back to the record's GjBh followed by "(" Srsm ")". Without a record the
  // group stays empty, and a child captioned "" serves as the group node.
  std::string group = part.group;
  if (group.empty()) {
    if (const TGjsjkItem* record = Record()) group = record->GjBh() + "(" + record->Srsm() + ")";
  }
  TCustomGjNodeItem* groupNode = nullptr;
  // The first child whose caption equals the group is reused, so parts of one group share a single
  // group node.
  for (int i = 0; i < ChildCount() && !groupNode; ++i) {
    TCustomGjNodeItem* child = GjChild(i);
    if (child && child->Caption() == group) groupNode = child;
  }
  // The static_cast relies on AddChild returning the node it was given.
  if (!groupNode) groupNode = static_cast<TCustomGjNodeItem*>(AddChild(PartNode(group, nullptr)));
  return *static_cast<TCustomGjNodeItem*>(groupNode->AddChild(PartNode(part.caption, part.data)));
}

void TCustomGjNodeItem::BuiltSummaries() const {
  // Each child gives one row in each table. Finish is called only after all rows are added.
  if (!summariesStale_) return;
  summariesStale_ = false;
  BarSizeSummary_.Clear();
  SubNodeSummary_.Clear();
  for (int i = 0; i < ChildCount(); ++i) {
    if (const TCustomGjNodeItem* child = GjChild(i)) {
      BarSizeSummary_.AddRow(BarSizeSummaryRow(*child));
      SubNodeSummary_.AddRow(SubNodeSummaryRow(*child));
    }
  }
  BarSizeSummary_.Finish();
  SubNodeSummary_.Finish();
}

// ClearLists keeps the total weight, so it is reset here. With no result children, the lists stay
// empty and are not marked stale.
void TCustomGjNodeItem::Reaggregate() {
  ClearLists();
  TotalWeight_ = 0;
  for (int i = 0; i < ChildCount(); ++i) {
    if (const TCustomGjNodeItem* child = GjChild(i)) MergeChild(*child);
  }
}

void TCustomGjNodeItem::LoadLists(const TGjylbList& rows, const TGjtjbList& bars, const TDjtjbList& joints,
                                  const TGjTdebList& quota) {
  // The copies replace the lists. The total weight comes from the cutting rows only, not from the
  // bar statistics.
  ClearLists();
  CopyEntries<TGjylbEntry>(rows, Gjylb_);
  rowsStale_ = false;
  CopyEntries<TGjtjbEntry>(bars, Gjtjb_);
  CopyEntries<TDjtjbEntry>(joints, Djtjb_);
  CopyEntries<TGjTdeEntry>(quota, GjTdeb_);
  TotalWeight_ = 0;
  for (int i = 0; i < Gjylb_.Count(); ++i) {
    if (const TGjylbEntry* row = Gjylb_.Row(i)) TotalWeight_ += row->ZL();
  }
}

// The getters used here build any stale rows and summaries first, so the target receives completed
// lists and both of its flags are set false.
void TCustomGjNodeItem::AssignTo(TPersistent& dest) const {
  TCustomNodeItem::AssignTo(dest);
  auto* target = dynamic_cast<TCustomGjNodeItem*>(&dest);
  if (!target) return;
  Gjtjb_.AssignTo(target->Gjtjb_);
  Gjylb().AssignTo(target->Gjylb_);
  target->rowsStale_ = false;
  Djtjb_.AssignTo(target->Djtjb_);
  GjTdeb_.AssignTo(target->GjTdeb_);
  BarSizeSummary().AssignTo(target->BarSizeSummary_);
  SubNodeSummary().AssignTo(target->SubNodeSummary_);
  target->summariesStale_ = false;
  target->TotalWeight_ = TotalWeight_;
  target->Averaging_ = Averaging_;
  target->LevelName_ = LevelName_;
}

std::vector<std::string> BarSizeSummaryRow(const TCustomGjNodeItem& child) {
  std::vector<std::string> lines{FirstLine(child)};
  const TGjtjbList& stats = child.Gjtjb();
  for (int i = 0; i < stats.Count(); ++i) {
    if (const TGjtjbEntry* e = stats.Entry(i)) lines.push_back(BarSizeColumn(*e) + "=" + WeightText(e->ZL()));
  }
  return lines;
}

// Grandchildren whose weight is not above zero are skipped. The caption comes from the
// description, or from the caption when the description is empty, cut at the first "=".
// Grandchildren with the same caption share one line, and their weights are summed.
std::vector<std::string> SubNodeSummaryRow(const TCustomGjNodeItem& child) {
  std::vector<std::string> lines{FirstLine(child)};
  std::map<std::string, size_t> at;  // a caption met before: its line
  std::vector<Extended> sums;
  for (int i = 0; i < child.ChildCount(); ++i) {
    const TCustomGjNodeItem* grandchild = child.GjChild(i);
    if (!grandchild) continue;
    const Extended weight = StatisticsWeight(grandchild->Gjtjb());
    if (!(weight > 0)) continue;
    std::string caption = grandchild->GetDescription();
    if (caption.empty()) caption = grandchild->Caption();
    caption = caption.substr(0, caption.find('='));
    const auto [it, added] = at.emplace(caption, lines.size());
    if (added) {
      lines.push_back(caption);
      sums.push_back(weight);
    } else {
      sums[it->second - 1] += weight;
    }
  }
  for (size_t i = 1; i < lines.size(); ++i) lines[i] += "=" + WeightText(sums[i - 1]);
  return lines;
}

}  // namespace vornak
