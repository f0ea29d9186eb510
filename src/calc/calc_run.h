// The calculation run: a result node and everything below it calculated
// (or reloaded from the elements' stored results), then its ancestors
// re-aggregated.
//
//   Calculate(node)          settings copied, alarm list cleared
//     Process(node, mode)    leaves: calculate + complete, or reload
//                            inner nodes: children first, then merge them
//     Reaggregate(ancestors) parent upwards, from all their children
//
// Progress and cancel go through CalcProgress, the only way into a running
// calculation; nothing else may change the project while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "calc/calc_context.h"

namespace vornak {

class TCustomGjNodeItem;
class TGjCustomProject;
class TGjsjkItem;

// Component records a run calculates (not owned).
using RecordSet = std::unordered_set<const TGjsjkItem*>;

enum class CalcMode {
  Calculate,      // leaves run their scripts and are completed
  Reload,         // leaves take their element's stored results
  AggregateOnly,  // only the total weights are summed again
};

// What a run reports to, and asks, its user (the desktop gives it a
// dialog, the command line a progress line).
class CalcProgress {
 public:
  virtual ~CalcProgress() = default;
  // The run begins with this many components ("正在计算,请等待...").
  virtual void Begin(int components) = 0;
  // A component begins: "构件: " and its text.
  virtual void Step(const std::string& label) = 0;
  // Asked before each component and while scripts run: true cancels.
  virtual bool CancelRequested() = 0;
  virtual void End() = 0;
};

struct CalcRunResult {
  bool cancelled = false;         // the user cancelled; the lists are consistent
  int components = 0;             // components calculated or reloaded
  std::vector<AlarmLine> alarms;  // the alarm list of the run
};

// Runs node in mode with the project's settings, the project current for
// the run (project may be null: defaults).  progress may be null;
// maxScriptSteps bounds each script (CalcContext).  Errors of a component other than a
// cancel become its alarm lines; the run goes on.
CalcRunResult RunCalculation(TCustomGjNodeItem& node, TGjCustomProject* project, CalcMode mode,
                             CalcProgress* progress = nullptr,
                             uint64_t maxScriptSteps = CalcContext::kDefaultScriptSteps);

// As RunCalculation, but in the mode Calculate only the leaves whose record
// is in chosen are calculated, the others below node reload their stored
// results (chosen null: every leaf is calculated).  A leaf calculated,
// also one whose errors became alarm lines, counts as calculated for its
// record (TGjsjkItem::SetCalculated).
CalcRunResult RunCalculationOf(TCustomGjNodeItem& node, TGjCustomProject* project, CalcMode mode,
                               const RecordSet* chosen, CalcProgress* progress = nullptr,
                               uint64_t maxScriptSteps = CalcContext::kDefaultScriptSteps);

// The component records below node (its leaves with a record); with
// chosen, only those in it.
int CountComponents(const TCustomGjNodeItem& node);
int CountComponents(const TCustomGjNodeItem& node, const RecordSet& chosen);

}  // namespace vornak
