// The step counter and the byte limit of a run's budget.
#include "script/run_budget.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "script/script_errors.h"
#include "script/script_texts.h"
#include "script/variant.h"

namespace vornak {

StepCounter::StepCounter(const RunBudget& budget) : budget_(&budget), left_(budget.maxSteps) {
  if (budget.maxSeconds > 0) start_ = std::chrono::steady_clock::now();
  if (budget.cancelled && budget.cancelled()) throw EScriptCancelled(script_texts::kRunCancelled);
  fuel_ = Take();
}

// Without a limit or anything to look at, the steps never run out; else
// they are handed out kPollSteps at a time.
int64_t StepCounter::Take() {
  const bool limited = budget_->maxSteps > 0;
  if (!limited && !budget_->cancelled && budget_->maxSeconds <= 0) return INT64_MAX;
  int64_t steps = RunBudget::kPollSteps;
  if (limited) steps = static_cast<int64_t>(std::min<uint64_t>(left_, RunBudget::kPollSteps));
  if (limited) left_ -= static_cast<uint64_t>(steps);
  return steps;
}

void StepCounter::Poll() const {
  if (budget_->cancelled && budget_->cancelled()) throw EScriptCancelled(script_texts::kRunCancelled);
  if (budget_->maxSeconds > 0) {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
    if (spent.count() > budget_->maxSeconds) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%g", budget_->maxSeconds);
      throw EScriptRunError(ScriptMessage(script_texts::kTimeBudgetSpent, seconds));
    }
  }
}

// The step that found no fuel left: look at the budget, then hand out more
// steps (this one among them), or end the run.
void StepCounter::Refuel() {
  if (budget_ == nullptr) {  // no budget: nothing runs out
    fuel_ = INT64_MAX;
    return;
  }
  Poll();
  if (budget_->maxSteps > 0 && left_ == 0)
    throw EScriptRunError(ScriptMessage(script_texts::kStepBudgetSpent, std::to_string(budget_->maxSteps)));
  fuel_ = Take() - 1;
}

ByteLimitScope::ByteLimitScope(const RunBudget& budget) {
  ValueMemory& memory = ScriptValueMemory();
  previousCeiling_ = memory.ceiling;
  previousBudget_ = memory.budget;
  if (budget.maxBytes == 0) return;
  const uint64_t ceiling = memory.held + std::min(budget.maxBytes, UINT64_MAX - memory.held);
  if (ceiling < memory.ceiling) {
    memory.ceiling = ceiling;
    memory.budget = budget.maxBytes;
  }
}

ByteLimitScope::~ByteLimitScope() {
  ValueMemory& memory = ScriptValueMemory();
  memory.ceiling = previousCeiling_;
  memory.budget = previousBudget_;
}

}  // namespace vornak
