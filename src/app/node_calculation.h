// Calculating a node of the project tree through the calculation run: every
// component record at and below it, completed and merged, with progress and
// a cancel.  The results of each component are stored with its element,
// where the tables and the project file find them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/calc_context.h"
#include "calc/calc_run.h"

namespace vornak {

class TCustomNodeItem;
class TGjProject;

// What a run reports to, and asks, its user: the window gives it a dialog.
using CalculationProgress = CalcProgress;

struct CalculationOutcome {
  bool cancelled = false;         // the lists are consistent; the cancelled component keeps its earlier results
  int components = 0;             // components calculated
  std::vector<AlarmLine> alarms;  // the alarm list of the run
};

// Calculates the records below node (a node of the project's tree) with the
// project's settings.  progress may be null.  Errors of a component other
// than a cancel become its alarm lines; the run goes on.
CalculationOutcome CalculateNode(TGjProject& project, const TCustomNodeItem& node, CalculationProgress* progress,
                                 uint64_t maxScriptSteps = CalcContext::kDefaultScriptSteps);

}  // namespace vornak
