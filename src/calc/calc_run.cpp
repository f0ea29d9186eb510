// The calculation run over a tree of result nodes.
#include "calc/calc_run.h"

#include <optional>

#include "calc/component_completion.h"
#include "calc/gj_node.h"
#include "calc/gjsj_element.h"
#include "calc/result_texts.h"
#include "project/current_project.h"
#include "project/gjsjk_item.h"

namespace vornak {

namespace {

TCustomGjNodeItem* ParentOf(const TCustomGjNodeItem& node) {
  return dynamic_cast<TCustomGjNodeItem*>(node.ParentNode());
}

TCustomGjsjElement* ElementOf(const TGjsjkItem& record) {
  return dynamic_cast<TCustomGjsjElement*>(&record.ZElement());
}

// One run: processes a subtree and remembers the inner nodes it is inside,
// so that a cancel can rebuild them from what was finished.
class Run {
 public:
  Run(CalcContext& context, CalcMode mode, CalcProgress* progress, const RecordSet* chosen)
      : context_(context), mode_(mode), progress_(progress), chosen_(chosen) {}

  void Process(TCustomGjNodeItem& node) {
    if (TGjsjkItem* record = node.Record()) return ProcessLeaf(node, *record);
    const bool merge = mode_ != CalcMode::AggregateOnly;
    if (merge) node.ClearLists();
    node.SetTotalWeight(0);
    open_.push_back(&node);  // left in place by a cancel
    for (int i = 0; i < node.ChildCount(); ++i) {
      TCustomGjNodeItem* child = node.GjChild(i);
      if (!child) continue;
      Process(*child);
      if (merge) {
        node.MergeChild(*child);
      } else {
        node.SetTotalWeight(node.TotalWeight() + child->TotalWeight());
      }
    }
    open_.pop_back();
  }

  // After a cancel: the nodes the run was inside, innermost first, rebuilt
  // from their children as they now are.
  void ReaggregateOpenNodes() {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) (*it)->Reaggregate();
    open_.clear();
  }

  int components() const { return components_; }

 private:
  void ProcessLeaf(TCustomGjNodeItem& node, TGjsjkItem& record) {
    TCustomGjsjElement* element = ElementOf(record);
    if (mode_ == CalcMode::AggregateOnly || !element) return;
    if (mode_ == CalcMode::Calculate && chosen_ && !chosen_->contains(&record)) return Reload(node, *element);
    context_.CheckCancelled();
    if (progress_) progress_->Step(std::string(result_texts::kProgressComponent) + record.KeyText());
    ++components_;
    if (mode_ == CalcMode::Reload) return Reload(node, *element);
    node.ClearLists();
    node.SetTotalWeight(0);
    node.RemovePartNodes();  // the calculation makes them anew
    context_.BeginComponent();
    try {
      element->Calculate(&node);
      CompleteComponent(node, record, *element, context_);
      record.SetCalculated();
    } catch (const ECalcCancelled&) {
      Reload(node, *element);  // the results it had before this run
      throw;
    } catch (const Error& e) {
      // A component that cannot be completed keeps no half results.
      context_.AddAlarm(&record, std::string(" ") + e.what());
      node.ClearLists();
      node.SetTotalWeight(0);
      node.RemovePartNodes();
      element->ClearResults();
      record.SetCalculated();  // its alarm lines say why it has no rows
    }
  }

  // The stored results have no parts: part nodes left from a calculation
  // would not add up to them.
  static void Reload(TCustomGjNodeItem& node, const TCustomGjsjElement& element) {
    node.RemovePartNodes();
    node.LoadLists(element.Gjylb(), element.Gjtjb(), element.Djtjb(), element.GjTdeb());
  }

  CalcContext& context_;
  CalcMode mode_;
  CalcProgress* progress_;
  const RecordSet* chosen_;  // null: every leaf
  std::vector<TCustomGjNodeItem*> open_;
  int components_ = 0;
};

}  // namespace

int CountComponents(const TCustomGjNodeItem& node) {
  if (node.IsComponent()) return 1;
  int count = 0;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const TCustomGjNodeItem* child = node.GjChild(i)) count += CountComponents(*child);
  }
  return count;
}

int CountComponents(const TCustomGjNodeItem& node, const RecordSet& chosen) {
  if (TGjsjkItem* record = node.Record()) return chosen.contains(record) ? 1 : 0;
  int count = 0;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const TCustomGjNodeItem* child = node.GjChild(i)) count += CountComponents(*child, chosen);
  }
  return count;
}

CalcRunResult RunCalculation(TCustomGjNodeItem& node, TGjCustomProject* project, CalcMode mode,
                             CalcProgress* progress, uint64_t maxScriptSteps) {
  return RunCalculationOf(node, project, mode, nullptr, progress, maxScriptSteps);
}

CalcRunResult RunCalculationOf(TCustomGjNodeItem& node, TGjCustomProject* project, CalcMode mode,
                               const RecordSet* chosen, CalcProgress* progress, uint64_t maxScriptSteps) {
  std::optional<CurrentProjectScope> current;
  if (project) current.emplace(project);
  CalcContext context(project);
  context.maxScriptSteps = maxScriptSteps;
  context.rememberLookups = true;
  CalcRunScope scope(context);
  context.cancelled = [progress] { return progress && progress->CancelRequested(); };
  if (progress) progress->Begin(chosen && mode == CalcMode::Calculate ? CountComponents(node, *chosen)
                                                                      : CountComponents(node));

  CalcRunResult result;
  Run run(context, mode, progress, chosen);
  try {
    run.Process(node);
  } catch (const ECalcCancelled&) {
    result.cancelled = true;
    run.ReaggregateOpenNodes();
  }
  for (TCustomGjNodeItem* up = ParentOf(node); up; up = ParentOf(*up)) {
    if (mode == CalcMode::AggregateOnly) {
      Extended sum = 0;
      for (int i = 0; i < up->ChildCount(); ++i) {
        if (const TCustomGjNodeItem* child = up->GjChild(i)) sum += child->TotalWeight();
      }
      up->SetTotalWeight(sum);
    } else {
      up->Reaggregate();
    }
  }
  if (progress) progress->End();
  result.components = run.components();
  result.alarms = std::move(context.alarms);
  return result;
}

}  // namespace vornak
