// Calculating a node of the project tree: every component record at and
// below it, with progress and a cancel through CalculationProgress.  The
// results of each component are stored with its element, where the
// tables and the project file find them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/calc_context.h"

namespace vornak {

class TCustomNodeItem;
class TGjProject;

// What a run reports to, and asks, its user (the window gives it a dialog).
class CalculationProgress {
 public:
  virtual ~CalculationProgress() = default;
  // The run begins with this many components.
  virtual void Begin(int components) = 0;
  // A component begins: "构件: " and its text.
  virtual void Step(const std::string& label) = 0;
  // Asked before each component and while scripts run: true cancels.
  virtual bool CancelRequested() = 0;
  virtual void End() = 0;
};

struct CalculationOutcome {
  bool cancelled = false;         // a cancelled component keeps its earlier results
  int components = 0;             // components calculated
  std::vector<AlarmLine> alarms;  // the alarm list of the run
};

// Calculates the records below node with the project's settings, the
// project current for the run.  progress may be null.  Errors of a
// component other than a cancel become its alarm lines; the run goes on.
CalculationOutcome CalculateNode(TGjProject& project, const TCustomNodeItem& node, CalculationProgress* progress,
                                 uint64_t maxScriptSteps = CalcContext::kDefaultScriptSteps);

}  // namespace vornak
