// The cutting plan as plain text.
#include "cutting/cut_plan_text.h"

#include "cutting/cut_plan_table.h"
#include "cutting/cut_settings.h"
#include "cutting/cutting_texts.h"
#include "persist/text/persist_texts.h"
#include "reports/tables/custom_gj_table.h"

namespace vornak::cutting {
namespace {

int64_t PieceCount(const CutGroup& group) {
  int64_t count = 0;
  for (const CutPiece& piece : group.demand) count += piece.count;
  return count;
}

std::string GroupText(const CutGroup& group) {
  const CutPlan& plan = group.plan;
  std::string text = GradeText(group.gh, group.zj10) + "  " +
                     FormatMessage(texts::kPiecesLine, std::to_string(PieceCount(group)).c_str()) + "  " +
                     texts::kStockUsed + " " + StockText(plan.stock) + "  " + WasteText(plan);
  if (plan.lowerBound) text += "  " + BoundText(plan);
  text += "\n";
  for (const CutPattern& p : plan.patterns) {
    text += "  " + std::string(p.fromOffcut ? texts::kOffcutStock : "") + std::to_string(p.stockLength) + " = " +
            PiecesText(p.pieces) + "  " + texts::kOffcutStock + " " + std::to_string(p.offcut) + "  ×" +
            std::to_string(p.times) + "\n";
  }
  for (const std::string& message : plan.messages) text += "  " + std::string(texts::kUnplaced) + ": " + message + "\n";
  if (!plan.keptOffcuts.empty()) {
    std::string kept;
    for (const CutPiece& piece : plan.keptOffcuts)
      kept += " " + std::to_string(piece.length) + "×" + std::to_string(piece.count);
    text += "  " + std::string(texts::kKeptOffcuts) + kept + "\n";
  }
  return text;
}

std::string HeadText(const CutOptions& options, const std::string& item) {
  return std::string(texts::kItem) + ": " + item + "\n" +
         FormatMessage(texts::kSettingsLine, StockListText(options.stock).c_str(), std::to_string(options.kerf).c_str(),
                       std::to_string(options.minOffcut).c_str(), options.keepOffcuts ? "是" : "否") +
         "\n";
}

std::string FloorText(const FloorPlan& floor) {
  std::string text = "\n" + FormatMessage(texts::kFloorLine, floor.path.c_str()) + "\n";
  for (size_t i = 0; i < floor.groups.size(); ++i) text += (i > 0 ? "\n" : "") + GroupText(floor.groups[i]);
  const FloorsTotal total = GroupsTotalOf(floor.groups);
  return text + FormatMessage(texts::kFloorTotalsLine, std::to_string(total.boughtBars).c_str(),
                              std::to_string(total.offcutsUsed).c_str()) +
         "  " + WasteText(TotalOf(floor.groups)) + "\n";
}

std::string LeftText(const KeptOffcuts& left) {
  std::string text;
  for (const auto& [key, pieces] : left) {
    if (pieces.empty()) continue;
    text += (text.empty() ? " " : "  ") + GradeText(key.first, key.second);
    for (const CutPiece& piece : pieces) text += " " + std::to_string(piece.length) + "×" + std::to_string(piece.count);
  }
  return text.empty() ? std::string(" ") + texts::kNone : text;
}

}  // namespace

std::string FloorPlansText(const std::vector<FloorPlan>& floors, const CutOptions& options, const std::string& item,
                           const KeptOffcuts& left) {
  std::string text = HeadText(options, item);
  for (const FloorPlan& floor : floors) text += FloorText(floor);
  const FloorsTotal total = FloorsTotalOf(floors);
  std::string bought;
  for (const auto& [length, bars] : total.bought)
    bought += (bought.empty() ? "" : " ") + std::to_string(length) + "×" + std::to_string(bars);
  text += "\n" + FormatMessage(texts::kTotalsLine, std::to_string(total.boughtBars).c_str()) + "  " +
          WasteText(total.sum) + "\n";
  text += "  " + FormatMessage(texts::kBoughtLine, bought.empty() ? texts::kNone : bought.c_str()) + "\n";
  text += "  " + FormatMessage(texts::kOffcutsUsedLine, std::to_string(total.offcutsUsed).c_str()) + "\n";
  return text + "  " + texts::kOffcutsLeft + LeftText(left) + "\n";
}

std::string CutPlanText(const std::vector<CutGroup>& groups, const CutOptions& options, const std::string& item) {
  std::string text = HeadText(options, item);
  for (const CutGroup& group : groups) text += "\n" + GroupText(group);
  const CutPlan total = TotalOf(groups);
  text += "\n" + FormatMessage(texts::kTotalsLine, std::to_string(total.bars).c_str()) + "  " + WasteText(total) + "\n";
  return text;
}

}  // namespace vornak::cutting
