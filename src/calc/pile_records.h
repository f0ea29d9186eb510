// Component records of kind 桩 (8) generated from the pile list: one record
// per segment that has a figure, its template's values filled from the
// pile tables (pile_tables.h); the templates' scripts then compute the bars.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "calc/pile_tables.h"

namespace vornak {

class TGjsjkDoc;
class TZgLrk;

// The kind code of pile records.
inline constexpr int32_t kPileKind = 8;
// The counts a pile list row may hold.
inline constexpr int32_t kMaxPileCount = 99999;

// One record to be made: its figure and its entered values in order
// ("d", "b", "L", "n", "m", "SfBz", "N1", "N2", "N3", "N4").
struct PileRecordPlan {
  std::string figure;
  std::vector<std::pair<std::string, std::string>> values;
};

// The records of a looked-up code, upper to lower; crack takes the primed
// bars N1′ and N2′ (maximum crack width 0.3 mm).
std::vector<PileRecordPlan> PlanPileRecords(const PileLookup& lookup, bool crack);

// The floor, class and crack option chosen in the dialog.
struct PileChoice {
  int32_t csh = 0;
  int32_t fxgcdh = 0;
  bool crack = false;
};

struct PileGenerationResult {
  int records = 0;                    // records added
  std::vector<std::string> failures;  // one message per skipped row, in list order
};

// Adds the records of every row of piles to doc, after one undo snapshot
// (none when no row gives a record).  A row whose code fails or whose count
// is outside 1..99999 is skipped; the skipped rows are shown together in one
// error message (CurrentPrompt) after the others are added.
PileGenerationResult GeneratePileRecords(TGjsjkDoc& doc, const TZgLrk& piles, const PileChoice& choice,
                                         const PileTables& tables, const std::string& tableFile);

}  // namespace vornak
