// Slot liveness against the textbook fixed point: instruction by instruction,
// sweeping the whole program until nothing changes.  The two must agree on
// random scripts and on control flow made of Goto chains, loops nested by
// Gotos, recursion and dead code.
#include <gtest/gtest.h>

#include <bitset>
#include <string>
#include <vector>

#include "random_script.h"
#include "script/bin_prog.h"
#include "script/slot_liveness.h"
#include "script_transcript.h"

namespace vornak {
namespace {

using SlotSet = std::bitset<kSlotCount>;

// The live sets before every instruction start (and the end) by sweeping to
// a fixed point, and the set after an instruction from them.
class ReferenceLiveness {
 public:
  explicit ReferenceLiveness(const ProgramView& program) : program_(program), before_(program.code.size() + 1) {
    for (size_t i = 0; i < program.code.size(); i = NextInstruction(program, i)) {
      starts_.push_back(i);
      if (program.code[i].op == opCall) returnPoints_.push_back(NextInstruction(program, i));
    }
    for (bool changed = true; changed;) {
      changed = false;
      for (size_t i : starts_) {
        std::vector<int32_t> uses, defs;
        AddSlotEffect(program, i, uses, defs);
        SlotSet live = After(i);
        for (int32_t slot : defs) live.reset(static_cast<size_t>(slot));
        for (int32_t slot : uses) live.set(static_cast<size_t>(slot));
        changed = changed || live != before_[i];
        before_[i] = live;
      }
    }
  }

  const std::vector<size_t>& Starts() const { return starts_; }
  const SlotSet& Before(size_t i) const { return before_[i]; }
  SlotSet After(size_t i) const {
    const Instruction& ins = program_.code[i];
    auto at = [this](int32_t label) {
      return before_[static_cast<size_t>(program_.labels[static_cast<size_t>(label)])];
    };
    const size_t next = NextInstruction(program_, i);
    switch (ins.op) {
      case opJump: case opCall: return at(ins.a);
      case opJumpIfFalse: return at(ins.b) | before_[next];
      case opHalt: return {};
      case opReturn: {
        SlotSet live;
        for (size_t point : returnPoints_) live |= before_[point];
        return live;
      }
      default: return before_[next];
    }
  }

 private:
  const ProgramView& program_;
  std::vector<size_t> starts_, returnPoints_;
  std::vector<SlotSet> before_;
};

std::vector<bool> AllSlots() { return std::vector<bool>(kSlotCount, true); }

// The slots that are not the script's variables, as the translation tracks them.
std::vector<bool> Temporaries(const test::CompiledScript& script) {
  std::vector<bool> tracked(kSlotCount, true);
  for (int32_t slot : script.variables) tracked[static_cast<size_t>(slot)] = false;
  return tracked;
}

// Every tracked slot live where the reference says (exactly, or at least
// when the analysis fell back), and every other slot live everywhere.
::testing::AssertionResult Agrees(const test::CompiledScript& script, const std::vector<bool>& tracked,
                                  size_t visitsPerNode = SlotLiveness::kVisitsPerNode) {
  const TBinProg program(script.form, script.variables);
  const ProgramView view = program.View();
  const ReferenceLiveness reference(view);
  const SlotLiveness live(view, tracked, visitsPerNode);
  std::vector<size_t> points = reference.Starts();
  points.push_back(view.code.size());
  for (size_t i : points)
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
      const auto s = static_cast<size_t>(slot);
      const bool atEnd = i == view.code.size();
      const bool before = tracked[s] ? reference.Before(i)[s] : true;
      const bool after = atEnd ? false : tracked[s] ? reference.After(i)[s] : true;
      const bool exact = !live.FellBack();
      if (live.Before(i, slot) != before && (exact || before))
        return ::testing::AssertionFailure() << "slot " << slot << " before instruction " << i << ": " << !before;
      if (!atEnd && live.After(i, slot) != after && (exact || after))
        return ::testing::AssertionFailure() << "slot " << slot << " after instruction " << i << ": " << !after;
    }
  return ::testing::AssertionSuccess();
}

TEST(SlotLiveness, AgreesWithTheFixedPointOnRandomScripts) {
  for (uint32_t index = 0; index < 150; ++index) {
    const test::CompiledScript script = test::CompileScript(test::MakeRandomScript(20261212, index).text);
    ASSERT_TRUE(Agrees(script, AllSlots())) << "script " << index;
    ASSERT_TRUE(Agrees(script, Temporaries(script))) << "script " << index;
  }
}

// Chains of labels, as text.
std::string Labels(const char* prefix, int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) text += std::string(k > 1 ? ", " : "") + prefix + std::to_string(k);
  return text;
}

std::string BackwardChain(int count) {
  std::string body = "Goto L" + std::to_string(count) + "; L1: Goto E; ";
  for (int k = 2; k <= count; ++k) body += "L" + std::to_string(k) + ": Goto L" + std::to_string(k - 1) + "; ";
  return body;
}

// Loop k runs from its head Hk to the jump back in Lk+1; its exit Lk is
// the jump back of loop k - 1.
std::string LoopsNestedByGotos(int count) {
  std::string body;
  for (int k = 1; k <= count; ++k)
    body += "H" + std::to_string(k) + ": If X > 0 then Goto L" + std::to_string(k) + "; ";
  body += "X := X - 1; Goto H" + std::to_string(count) + "; ";
  for (int k = count; k >= 2; --k) body += "L" + std::to_string(k) + ": Goto H" + std::to_string(k - 1) + "; ";
  return body + "L1: Goto E; ";
}

struct FlowCase {
  const char* name;
  std::string text;
  friend void PrintTo(const FlowCase& c, std::ostream* out) { *out << c.name; }
};

// The body of F runs while "1 +" waits in a temporary: it is live all
// through F, however F's jumps run.
std::string CalledWhileATemporaryWaits(const std::string& labels, const std::string& body) {
  return "Var X, Y: Integer;\nfunction F: Integer;\nLabel E, " + labels + ";\nbegin " + body +
         "E: Result := Y end;\nbegin X := 1 + F() + 2 * F() end.";
}

const FlowCase kFlowCases[] = {
    {"BackwardChain", CalledWhileATemporaryWaits(Labels("L", 60), BackwardChain(60))},
    {"LoopsNestedByGotos",
     CalledWhileATemporaryWaits(Labels("L", 40) + ", " + Labels("H", 40), LoopsNestedByGotos(40))},
    {"Recursion",
     "Var A: Integer; function F(N: Integer): Integer; begin If N > 0 then Result := N + F(N - 1) * 2 "
     "else Result := 0 end;\nbegin A := 3 + F(4) end."},
    {"DeadCodeAfterAJump",
     "Label L, M; Var A, B: Integer; begin A := 1; Goto L; M: A := A + B; Goto L; L: B := A + (B * 2); "
     "If B > 10 then Goto M end."},
    {"LabelAtTheEnd", "Label L; Var A: Integer; begin If A > 0 then Goto L; A := A + 1; L: end."},
    {"EmptyProgram", "begin end."},
};

class SlotLivenessFlow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(SlotLivenessFlow, AgreesWithTheFixedPoint) {
  const test::CompiledScript script = test::CompileScript(GetParam().text);
  EXPECT_TRUE(Agrees(script, AllSlots()));
  EXPECT_TRUE(Agrees(script, Temporaries(script)));
}

// Bounded to no visits at all, the analysis falls back to taking slots as
// live where blocks meet: never less than the truth.
TEST_P(SlotLivenessFlow, FallingBackKeepsEveryLiveSlot) {
  const test::CompiledScript script = test::CompileScript(GetParam().text);
  const TBinProg program(script.form, script.variables);
  EXPECT_TRUE(SlotLiveness(program.View(), AllSlots(), 0).FellBack());
  EXPECT_TRUE(Agrees(script, AllSlots(), 0));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SlotLivenessFlow, ::testing::ValuesIn(kFlowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Long chains of backward jumps are what the worklist is for: it must not
// need its fallback on them.
TEST(SlotLiveness, LongJumpChainsNeedNoFallback) {
  for (const std::string& text : {CalledWhileATemporaryWaits(Labels("L", 3000), BackwardChain(3000)),
                                  CalledWhileATemporaryWaits(Labels("L", 1500) + ", " + Labels("H", 1500),
                                                             LoopsNestedByGotos(1500))}) {
    const test::CompiledScript script = test::CompileScript(text);
    const TBinProg program(script.form, script.variables);
    EXPECT_FALSE(SlotLiveness(program.View(), AllSlots()).FellBack());
  }
}

}  // namespace
}  // namespace vornak
