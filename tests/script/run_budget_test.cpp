// The run budget: steps counted alike by both loops, bytes held by values,
// cancelling, and the budget reaching the runner through the host.
#include <gtest/gtest.h>

#include <string>

#include "persist/text/text_codec.h"
#include "script/hal_comp.h"
#include "script/hal_runner.h"
#include "script/run_budget.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

enum class Loop { Fast, Stepwise };

// Runs a fresh compilation of the script on one loop under the budget;
// returns the error message, or "" when the run ends.
std::string RunUnder(const std::string& utf8, Loop loop, RunBudget budget) {
  THalRuner runner(Utf8ToGbk(utf8));
  runner.SetCompileOnly(true);
  runner.CompileAndRun();
  runner.Program()->SetBudget(std::move(budget));
  try {
    if (loop == Loop::Fast) runner.Program()->Run();
    else runner.Program()->RunStepwise();
    return "";
  } catch (const EScriptRunError& e) {
    return e.what();
  }
}

RunBudget Steps(uint64_t steps) { return RunBudget{.maxSteps = steps}; }

struct StepCase {
  const char* name;
  const char* script;
  uint64_t steps;  // that the script takes
  friend void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }
};

// A turn of a loop is a step, and so is a call of a script routine; a
// forward jump is not.
const StepCase kStepCases[] = {
    {"ForLoop", "Var I, S: Integer; begin For I := 1 To 10 do S := S + I end.", 10},
    {"ForLoopDownToWithAnIf",
     "Var I, S: Integer; begin For I := 10 DownTo 1 do If I > 5 then S := S + I else S := S - 1 end.", 10},
    {"WhileLoop", "Var I: Integer; begin I := 0; While I < 7 do I := I + 1 end.", 7},
    {"RepeatLoop", "Var I: Integer; begin I := 0; Repeat I := I + 1 Until I >= 7 end.", 6},
    {"NestedLoops", "Var I, J, S: Integer; begin For I := 1 To 3 do For J := 1 To 4 do S := S + J end.", 15},
    {"GotoBack", "Label L; Var I: Integer; begin I := 0; L: I := I + 1; If I < 5 then Goto L end.", 4},
    {"RoutineCalls",
     "Var A: Integer; function F(N: Integer): Integer; begin If N > 0 then Result := 1 + F(N - 1) else "
     "Result := 0 end;\nbegin A := F(5) end.",
     6},
};

class StepBudget : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepBudget, BothLoopsStopPastTheSameStep) {
  const StepCase& c = GetParam();
  for (Loop loop : {Loop::Fast, Loop::Stepwise}) {
    SCOPED_TRACE(loop == Loop::Fast ? "Run" : "RunStepwise");
    EXPECT_EQ(RunUnder(c.script, loop, Steps(c.steps)), "");
    EXPECT_EQ(RunUnder(c.script, loop, Steps(c.steps - 1)),
              "脚本运行步数超过限制(" + std::to_string(c.steps - 1) + "步)");
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StepBudget, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunBudget, EndsAnEndlessLoopByStepsOrByTime) {
  for (Loop loop : {Loop::Fast, Loop::Stepwise}) {
    EXPECT_EQ(RunUnder("begin While True do ; end.", loop, Steps(1'000'000)), "脚本运行步数超过限制(1000000步)");
    EXPECT_EQ(RunUnder("begin Repeat Until False end.", loop, RunBudget{.maxSeconds = 0.05}),
              "脚本运行时间超过限制(0.05秒)");
  }
}

RunBudget Bytes(uint64_t bytes) { return RunBudget{.maxBytes = bytes}; }

// Each value is capped on its own; the budget bounds what they hold
// together, where they are made, even without a loop.
TEST(RunBudget, BoundsTheBytesThatValuesHold) {
  const char* kGrowingArray =
      "Var A: Integer; I: Integer; S: String; begin S := 'x'; I := 0; "
      "While True do begin A := [A, S + IntToStr(I)]; I := I + 1 end end.";
  std::string doubling = "Var S: String; begin S := '0123456789abcdef';";
  for (int i = 0; i < 22; ++i) doubling += " S := S + S;";  // 64 MB at the end
  doubling += " end.";
  for (Loop loop : {Loop::Fast, Loop::Stepwise}) {
    EXPECT_EQ(RunUnder(kGrowingArray, loop, Bytes(1 << 20)), "脚本数据占用内存超过限制(1048576字节)");
    EXPECT_EQ(RunUnder(doubling, loop, Bytes(1 << 20)), "脚本数据占用内存超过限制(1048576字节)");
    EXPECT_EQ(RunUnder(doubling, loop, Bytes(256 << 20)), "");
  }
}

// What values held before the run does not count; when the run ends,
// however it ends, the limit is lifted.
TEST(RunBudget, CountsWhatTheRunAddsAndLiftsTheLimitAfterwards) {
  const Variant before = Variant::Text(std::string(2 << 20, 'x'));
  THalRuner runner(Utf8ToGbk("Var S: String; begin S := 'abc'; While Length(S) < 100000 do S := S + S end."));
  runner.SetBudget(Bytes(1 << 20));
  EXPECT_NO_THROW(runner.CompileAndRun());
  THalRuner failing(Utf8ToGbk("Var S: String; begin S := 'abc'; While True do S := S + S end."));
  failing.SetBudget(Bytes(1 << 20));
  EXPECT_THROW(failing.CompileAndRun(), EScriptRunError);
  EXPECT_NO_THROW(Variant::Text(std::string(4 << 20, 'y')));
  EXPECT_EQ(ScriptValueMemory().ceiling, UINT64_MAX);
}

TEST(RunBudget, ByteLimitsNestAndTheTighterHolds) {
  const uint64_t held = ScriptValueMemory().held;
  {
    const ByteLimitScope outer(Bytes(1000));
    {
      const ByteLimitScope inner(Bytes(1 << 20));  // looser: the outer limit stays
      EXPECT_EQ(ScriptValueMemory().ceiling, held + 1000);
      EXPECT_THROW(Variant::Text(std::string(2000, 'x')), EScriptRunError);
    }
    {
      const ByteLimitScope inner(Bytes(100));
      EXPECT_EQ(ScriptValueMemory().ceiling, held + 100);
    }
    EXPECT_EQ(ScriptValueMemory().ceiling, held + 1000);
    EXPECT_NO_THROW(Variant::Text(std::string(500, 'x')));
  }
  EXPECT_EQ(ScriptValueMemory().ceiling, UINT64_MAX);
  EXPECT_EQ(ScriptValueMemory().held, held);  // every byte made is given back
}

// The host is asked when the run starts and every kPollSteps steps.
TEST(RunBudget, TheHostCancels) {
  for (Loop loop : {Loop::Fast, Loop::Stepwise}) {
    int asked = 0;
    RunBudget budget;
    budget.cancelled = [&asked] { return ++asked == 3; };
    THalRuner runner(Utf8ToGbk("Var I: Integer; begin I := 0; While True do I := I + 1 end."));
    runner.SetKeepIdents(true);
    runner.SetCompileOnly(true);
    runner.CompileAndRun();
    runner.Program()->SetBudget(budget);
    try {
      if (loop == Loop::Fast) runner.Program()->Run();
      else runner.Program()->RunStepwise();
      ADD_FAILURE() << "the run was not cancelled";
    } catch (const EScriptCancelled& e) {
      EXPECT_STREQ(e.what(), "脚本运行已取消");
    }
    EXPECT_EQ(asked, 3);  // the third time, at step 2 * kPollSteps + 1
    EXPECT_EQ(runner.Program()->Slot(runner.Idents()->Find("I")->Slot).ToInteger(), 2 * RunBudget::kPollSteps + 1);
  }
}

TEST(RunBudget, ACancelledRunDoesNotStart) {
  THalComp host;
  host.SetScript({"begin", "Result := 1;", "end."});
  host.SetBudget(RunBudget{.cancelled = [] { return true; }});
  InternalVar().SetResult(Variant(int32_t{0}));
  host.Compile();
  EXPECT_THROW(host.Run(), EScriptCancelled);
  EXPECT_EQ(InternalVar().Result().ToInteger(), 0);
}

std::string RunMessage(THalComp& host) {
  try {
    host.Compile();
    host.Run();
    return "";
  } catch (const EScriptRunError& e) {
    return e.what();
  }
}

// Set before or after the first Compile, and kept across a new text.
TEST(RunBudget, ReachesTheRunnerThroughTheHost) {
  THalComp host;
  host.SetBudget(Steps(100));
  host.SetScript({"begin", "While True do ;", "end."});
  EXPECT_EQ(RunMessage(host), "脚本运行步数超过限制(100步)");
  host.SetBudget(Steps(50));
  EXPECT_EQ(RunMessage(host), "脚本运行步数超过限制(50步)");
  host.SetScript({"Var I: Integer;", "begin", "For I := 1 To 100 do ;", "end."});
  EXPECT_EQ(RunMessage(host), "脚本运行步数超过限制(50步)");
  host.SetBudget({});
  EXPECT_EQ(RunMessage(host), "");
}

}  // namespace
}  // namespace vornak
