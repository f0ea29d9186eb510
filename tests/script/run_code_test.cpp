// The run code a program is translated into: its shape for typical
// statements, and agreement with the stepwise run where every slot counts.
#include <gtest/gtest.h>

#include "persist/text/text_codec.h"
#include "script/bin_prog.h"
#include "script/compiled_form.h"
#include "script/fun_list.h"
#include "script/hal_compiler.h"
#include "script/hal_runner.h"

namespace vornak {
namespace {

std::string Listing(std::string_view utf8) {
  THalRuner runner(Utf8ToGbk(utf8));
  runner.SetCompileOnly(true);
  runner.CompileAndRun();
  return ListRunCode(runner.Program()->Translated());
}

std::string Native(std::string_view name) { return "f" + std::to_string(*FunList().IndexOf(name)); }

struct ShapeCase {
  const char* name;
  const char* script;
  std::string listing;
  friend void PrintTo(const ShapeCase& shape, std::ostream* out) { *out << shape.name; }
};

// Constants are read where they stand (integers carried in the op itself),
// temporaries nobody reads are never stored, results go straight into
// variables, comparisons jump, a For step tests its bound, and Div/Mod by a
// constant multiply.
const ShapeCase kShapes[] = {
    {"ForLoop",
     "Var I,J,S:Integer;\nBegin\n  S:=0;\n  For I:=1 to 2000 do Begin\n    J:=I*3+7;\n"
     "    S:=S+J Mod 11-I Div 5;\n    If S>100000 then S:=S-100000;\n  End;\nEnd.\n",
     "0 runJump ->1\n1 runMove s2 k0\n2 runMove s0 k1\n3 runJumpIfNotLeInt s0 #2000 ->13\n4 runMulInt s6 s0 #3\n"
     "5 runAddInt s1 s6 #7\n6 runModBy s7 s1 k5\n7 runAdd s6 s2 s7\n8 runDivBy s9 s0 k6\n9 runSub s2 s6 s9\n"
     "10 runJumpIfNotGtInt s2 #100000 ->12\n11 runSubInt s2 s2 #100000\n12 runIncLoop s0 k2 ->4 else ->13\n13 runHalt\n"
     "14 runHalt\n"},
    // The 10 waits in a temporary while F runs: it is stored before the call.
    {"TemporaryAcrossACall",
     "Var V,B:Integer;\nfunction F(X:Integer):Integer;\nbegin\n  Result:=X*2;\nend;\n"
     "Begin\n  B:=1;\n  V:=10+F(2)*3+B;\nEnd.\n",
     "0 runJump ->3\n1 runMulInt s3 s2 #2\n2 runReturn\n3 runMove s1 k1\n4 runMove s2 k3\n5 runMove s6 k2\n"
     "6 runCall ->1\n7 runMulInt s8 s3 #3\n8 runAdd s6 s6 s8\n9 runAdd s0 s6 s1\n10 runHalt\n11 runHalt\n"},
    {"ComparisonIntoAVariable",
     "Var A,B:Integer; L:Boolean;\nBegin\n  L:=A<B;\n  If L then A:=1 else HostX:=A;\nEnd.\n",
     "0 runJump ->1\n1 runLt s2 s0 s1\n2 runJumpIfFalse s2 ->5\n3 runMove s0 k0\n4 runJump ->6\n"
     "5 runSetByName k1 s0\n6 runHalt\n7 runHalt\n"},
    // A Var parameter gets the variable's own slot; S := S + 'd' appends.
    {"VarParameter",
     "Var S:String;\nBegin\n  S:='abc';\n  Delete(S,1,1);\n  S:=S+'d';\nEnd.\n",
     "0 runJump ->1\n1 runMove s0 k0\n2 runCallNative s1 " + Native("DELETE") +
         "(s0 k1 k2)\n3 runAdd s0 s0 k3\n4 runHalt\n5 runHalt\n"},
};

class RunCodeShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(RunCodeShape, TranslatesAsExpected) { EXPECT_EQ(Listing(GetParam().script), GetParam().listing); }

INSTANTIATE_TEST_SUITE_P(Table, RunCodeShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the list of variables every slot is a result: Run must leave all
// of them as the stepwise run does, from the start and from a block start
// inside the program.
TEST(RunCode, WithoutVariablesEverySlotIsKept) {
  CompileLinks links;
  links.findNative = [](std::string_view name) { return FunList().Signature(name); };
  for (const ShapeCase& shape : kShapes) {
    const std::string form = THalCompiler(Utf8ToGbk(shape.script), links).Compile();
    for (int start : {0, 1, 2}) {
      TBinProg fast(form), stepwise(form);
      fast.Run(start);
      stepwise.RunStepwise(start);
      for (int slot = 0; slot < kSlotCount; ++slot)
        ASSERT_EQ(fast.Slot(slot).ToText(), stepwise.Slot(slot).ToText()) << shape.name << " from " << start
                                                                          << ", slot " << slot;
    }
  }
}

// Bump(V) adds one to its Var argument and returns the new value.  While it
// runs, the V read earlier in the expression waits in a temporary: that
// temporary must keep the old value.
TEST(RunCode, AVarArgumentLeavesAnEarlierReadAlone) {
  FunList().RegisterFunction(
      "Bump", [](NativeCall& call) { call.SetArg(0, call.result = call.ArgInteger(0) + 1); }, {ParamKind::Var});
  THalRuner runner(Utf8ToGbk("Var V,T:Integer;\nBegin\n  V:=10;\n  T:=V+Bump(V);\nEnd.\n"));
  runner.SetKeepIdents(true);
  runner.CompileAndRun();
  FunList().Unregister("Bump");
  EXPECT_EQ(runner.Program()->Slot(runner.Idents()->Find("T")->Slot).ToInteger(), 21);
  EXPECT_EQ(runner.Program()->Slot(runner.Idents()->Find("V")->Slot).ToInteger(), 11);
}

// The unused field of a one-operand op may hold anything in a stored form.
TEST(RunCode, IgnoresTheUnusedFieldOfUnaryOps) {
  CompiledForm form;
  form.constants = {int32_t{5}};
  form.instructions = {{0, 0, opLoadConst}, {0, 999999, opNeg}, {0, -7, opNot}, {0, 0, opHalt}};
  TBinProg program(WriteCompiledForm(form));
  program.Run();
  EXPECT_EQ(program.Slot(0).ToText(), "4");  // Not -5.0: Not of the integer -5
}

}  // namespace
}  // namespace vornak
