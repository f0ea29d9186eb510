// Generating pile records.
#include "calc/pile_records.h"

#include <memory>

#include "calc/pile_list.h"
#include "calc/pile_texts.h"
#include "persist/object/user_prompt.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "persist/text/integer_text.h"
#include "persist/text/text_codec.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"

namespace vornak {
namespace {

struct PlannedRow {
  const TZgLrkEntry* entry;
  std::vector<PileRecordPlan> records;
};

TGjCustomProject* ProjectOf(TGjsjkDoc& doc) {
  for (TRvPersistent* owner = doc.Owner(); owner; owner = owner->Owner()) {
    if (auto* project = dynamic_cast<TGjCustomProject*>(owner)) return project;
  }
  return GetCurrentProject();
}

std::unique_ptr<TGjsjkItem> MakeRecord(const std::string& code, int32_t count, const PileRecordPlan& plan,
                                       const PileChoice& choice) {
  auto record = std::make_unique<TGjsjkItem>();
  record->SetCsh(choice.csh);
  record->SetFxgcdh(choice.fxgcdh);
  record->SetGjBh(code);
  record->SetSrsm(plan.figure);
  record->SetXtgs(count);
  record->SetBhchd(0);
  record->SetDjcd(0);
  record->SetDjlx(0);
  record->SetKzLx(0);
  record->SetLx(kPileKind);
  record->ZElement().SetMbbh(plan.figure);
  record->ZElement().InitInput();
  for (const auto& [name, value] : plan.values) record->ZElement().SetInputValue(name, value);
  return record;
}

}  // namespace

std::vector<PileRecordPlan> PlanPileRecords(const PileLookup& lookup, bool crack) {
  std::vector<PileRecordPlan> plans;
  const std::array<int32_t, 3> lengths = {lookup.code.upper, lookup.code.middle, lookup.code.lower};
  for (size_t i = 0; i < lookup.figures.size(); ++i) {
    if (lookup.figures[i].empty()) continue;
    const PileBarRow* row = lookup.rows[i];
    const PileBarRow none;
    const PileBarRow& bars = row ? *row : none;
    plans.push_back({lookup.figures[i],
                     {{"d", IntToStr(lookup.code.section)},
                      {"b", IntToStr(lookup.b)},
                      {"L", IntToStr(lengths[i])},
                      {"n", IntToStr(lookup.n)},
                      {"m", FloatToStr(lookup.m)},
                      {"SfBz", IntToStr(lookup.code.variant)},
                      {"N1", crack ? bars.n1Crack : bars.n1},
                      {"N2", crack ? bars.n2Crack : bars.n2},
                      {"N3", bars.n3},
                      {"N4", bars.n4}}});
  }
  return plans;
}

PileGenerationResult GeneratePileRecords(TGjsjkDoc& doc, const TZgLrk& piles, const PileChoice& choice,
                                         const PileTables& tables, const std::string& tableFile) {
  PileGenerationResult result;
  std::vector<PlannedRow> planned;
  for (int i = 0; i < piles.Count(); ++i) {
    const TZgLrkEntry* entry = piles.Entry(i);
    if (!entry) continue;
    if (entry->Gs() < 1 || entry->Gs() > kMaxPileCount) {
      result.failures.push_back(Format(pile_texts::kBadCount, {entry->Bh(), IntToStr(entry->Gs())}));
      continue;
    }
    PileLookupResult found = LookUp(entry->Bh(), tables, tableFile);
    if (!found.lookup) {
      result.failures.push_back(found.error);
      continue;
    }
    planned.push_back({entry, PlanPileRecords(*found.lookup, choice.crack)});
  }
  bool any = false;
  for (const PlannedRow& row : planned) any = any || !row.records.empty();
  if (any) {
    CurrentProjectScope current(ProjectOf(doc));  // the records find their templates in the project
    doc.SaveUndo();
    for (const PlannedRow& row : planned) {
      for (const PileRecordPlan& plan : row.records) {
        doc.AddItem(MakeRecord(std::string(TrimBlanks(row.entry->Bh())), row.entry->Gs(), plan, choice), {}, nullptr);
        ++result.records;
      }
    }
  }
  if (!result.failures.empty()) {
    std::string listed;
    for (const std::string& failure : result.failures) listed += (listed.empty() ? "" : "\n") + failure;
    CurrentPrompt().ShowError(Format(pile_texts::kFailedRows, {listed}));
  }
  return result;
}

}  // namespace vornak
