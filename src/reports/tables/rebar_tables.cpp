// The six tables together.
#include "reports/tables/rebar_tables.h"

#include "persist/text/text_codec.h"
#include "reports/tables/rebar_table_texts.h"

namespace vornak {

namespace texts = rebar_table_texts;

const std::array<RebarTableName, 6> kRebarTableNames = {{
    {RebarTableKind::CuttingList, texts::kCuttingListPage, "bars"},
    {RebarTableKind::Weights, texts::kWeightPage, "weights"},
    {RebarTableKind::Summary1, texts::kSummary1Page, "summary1"},
    {RebarTableKind::Summary2, texts::kSummary2Page, "summary2"},
    {RebarTableKind::Joints, texts::kJointPage, "joints"},
    {RebarTableKind::Quota, texts::kQuotaPage, "quota"},
}};

std::optional<RebarTableKind> RebarTableNamed(std::string_view name) {
  for (const RebarTableName& each : kRebarTableNames)
    if (name == each.page || SameText(name, each.alias)) return each.kind;
  return std::nullopt;
}

RebarTables::RebarTables() { bars_.SetShapeSource(&shapes_); }

void RebarTables::Show(const TGjCustomProject* project, const RebarResultLists& lists,
                       std::optional<std::string> calcItem, const std::string& notice) {
  bars_.SetList(lists.bars);
  weights_.SetList(lists.weights);
  summary1_.SetList(lists.summary1);
  summary2_.SetList(lists.summary2);
  joints_.SetList(lists.joints);
  quota_.SetList(lists.quota);
  for (const RebarTableName& each : kRebarTableNames) {
    TCustomGjTable& table = Table(each.kind);
    table.SetProject(project);
    if (calcItem) table.SetCalcItem(*calcItem);
    table.SetNotice(notice);
  }
}

TCustomGjTable& RebarTables::Table(RebarTableKind kind) {
  switch (kind) {
    case RebarTableKind::CuttingList: return bars_;
    case RebarTableKind::Weights: return weights_;
    case RebarTableKind::Summary1: return summary1_;
    case RebarTableKind::Summary2: return summary2_;
    case RebarTableKind::Joints: return joints_;
    case RebarTableKind::Quota: return quota_;
  }
  return bars_;
}

}  // namespace vornak
