// RunBudget: what a host allows one run of a script program (steps, time,
// bytes held by values, a cancel request), and the two counters that hold a
// run to it.  A runaway script (「While True do ;」, or 「A := [A, S]」 in a loop)
// ends with an EScriptRunError in the system's words instead of running or
// growing without end.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace vornak {

struct RunBudget {
  // Steps the run may take: a step is a jump back (one turn of a loop) or a
  // call of a script routine, what every endless run repeats.  0: no limit.
  uint64_t maxSteps = 0;
  // Bytes that texts and arrays may hold beyond what they held when the run
  // started (headers included).  0: no limit.
  uint64_t maxBytes = 0;
  // Asked when the run starts and every kPollSteps steps: true ends the run
  // with EScriptCancelled.  The calculation's cancel button.
  std::function<bool()> cancelled{};
  // Seconds the run may take, looked at every kPollSteps steps.  0: no limit.
  double maxSeconds = 0;

  // Often enough for a prompt cancel (a step of a calculation script takes
  // well under a microsecond), seldom enough to cost nothing.
  static constexpr int64_t kPollSteps = 4096;
};

// Counts the steps of one run against its budget.  Cheap: a step is one
// decrement and a test; the rest of the budget is looked at every
// kPollSteps steps, and only when it asks for it.
class StepCounter {
 public:
  StepCounter() = default;  // no limit, nothing to ask
  // Asks budget.cancelled once; throws EScriptCancelled when it says so.
  // The budget must outlive the counter.
  explicit StepCounter(const RunBudget& budget);

  // One step.  Throws EScriptRunError "脚本运行步数超过限制(N步)" past
  // maxSteps, "脚本运行时间超过限制(N秒)" past maxSeconds, and
  // EScriptCancelled when the host cancels.
  void Step() {
    if (--fuel_ < 0) Refuel();
  }

 private:
  void Refuel();
  int64_t Take();  // the next steps handed out
  void Poll() const;

  const RunBudget* budget_ = nullptr;
  int64_t fuel_ = INT64_MAX;  // steps left before Refuel
  uint64_t left_ = 0;         // steps of the budget not yet handed out
  std::chrono::steady_clock::time_point start_;
};

// While alive, holds the texts and arrays of all values to the budget's
// maxBytes beyond what they hold now (a tighter limit already in force
// stays): making a text or array past it throws EScriptRunError
// "脚本数据占用内存超过限制(N字节)".  Scopes nest; the limit is lifted
// when the outermost ends.
class ByteLimitScope {
 public:
  explicit ByteLimitScope(const RunBudget& budget);
  ~ByteLimitScope();
  ByteLimitScope(const ByteLimitScope&) = delete;
  ByteLimitScope& operator=(const ByteLimitScope&) = delete;

 private:
  uint64_t previousCeiling_;
  uint64_t previousBudget_;
};

}  // namespace vornak
