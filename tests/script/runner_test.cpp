// The runner: loading checks, the loop, slots that persist between runs,
// native calls with Var write-back, dyna-variables and the host name hooks.
#include <gtest/gtest.h>

#include "compiler_test_support.h"
#include "script/bin_prog.h"
#include "script/dyna_vars.h"
#include "script/fun_list.h"
#include "script/hal_runner.h"
#include "script/out_vars.h"

namespace vornak {
namespace {

// Records every host read and write; reads answer from `values`.
class HostLog {
 public:
  HostLog() {
    OutVars().SetHooks(
        [this](std::string_view name) {
          const std::string utf8 = GbkToUtf8(name);
          calls.push_back("get " + utf8);
          auto it = values.find(utf8);
          return it == values.end() ? Variant(int32_t{0}) : it->second;
        },
        [this](std::string_view name, const Variant& value) {
          calls.push_back("set " + GbkToUtf8(name) + "=" + value.ToUtf8());
          values[GbkToUtf8(name)] = value;
        });
  }
  ~HostLog() { OutVars().ClearHooks(); }

  std::vector<std::string> calls;
  std::map<std::string, Variant> values;
};

THalRuner RunnerFor(std::string_view utf8) { return THalRuner(Utf8ToGbk(utf8)); }

void RegisterTestNatives() {
  FunList().RegisterFunction("TESTSUM", [](NativeCall& call) {
    const Variant& array = call.Arg(0);
    double sum = 0;
    for (int32_t k = 1; k <= array.ArrayItem(0).ToInteger(); ++k) sum += array.ArrayItem(k).ToReal();
    call.result = Variant(sum);
  }, {ParamKind::OpenArray});
  FunList().RegisterProcedure("TESTBUMP", [](NativeCall& call) {
    call.SetArg(0, Arithmetic(VariantOp::Add, call.Arg(0), Variant(int32_t{1})));
  }, {ParamKind::Var});
}

TEST(Runner, VariablesKeepThePreviousRunsValue) {
  HostLog host;
  THalRuner runner = RunnerFor("Var N:Integer; 钢筋计算 If Flag=1 then N:=N+5; Out:=N; 结束;");
  host.values["FLAG"] = Variant(int32_t{1});
  runner.CompileAndRun();
  host.values["FLAG"] = Variant(int32_t{0});
  runner.CompileAndRun();
  host.values["FLAG"] = Variant(int32_t{1});
  runner.CompileAndRun();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"get FLAG", "set OUT=5", "get FLAG", "set OUT=5",
                                                   "get FLAG", "set OUT=10"}));
}

TEST(Runner, NegatedIntegerIsAReal) {
  HostLog host;
  THalRuner runner = RunnerFor("Var X,Y:Integer; 钢筋计算 X:=5; Y:=-X; Out:=Y; 结束;");
  runner.CompileAndRun();
  const Variant& y = runner.Program()->Slot(1);
  ASSERT_TRUE(y.IsReal());
  EXPECT_EQ(y.RealValue(), -5.0);
  EXPECT_EQ(host.calls, std::vector<std::string>{"set OUT=-5"});
}

TEST(Runner, ScriptWithLoopsRoutinesArraysAndHostNames) {
  RegisterTestNatives();
  HostLog host;
  host.values["LN"] = Variant(int32_t{3});
  THalRuner runner = RunnerFor(
      "Var I,S,T:Integer;\n"
      "function Twice(Var X:Integer; Y:Integer):Integer;\n"
      "begin X:=X*2; Result:=X+Y; end;\n"
      "钢筋计算\n"
      "S:=0;\n"
      "For I:=1 to Ln do S:=S+I;\n"  // the end value is read before every test
      "T:=Twice(S, 1);\n"
      "Gs:=T;\n"
      "Bz:=TESTSUM([1, 2, S]);\n"
      "TESTBUMP(T);\n"
      "Repeat S:=S-5 Until S<0;\n"
      "计算:=S;\n"
      "Mc:='ab'+'cd';\n"
      "结束;");
  runner.CompileAndRun();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"get LN", "get LN", "get LN", "get LN", "set GS=13",
                                                   "set BZ=15", "set 计算=-3", "set MC=abcd"}));
  EXPECT_EQ(runner.Program()->Slot(0).ToInteger(), 4);   // I: the first value that failed
  EXPECT_EQ(runner.Program()->Slot(2).ToInteger(), 14);  // T, bumped through its Var parameter
}

TEST(Runner, ResultAtTopLevelIsTheInternalVariable) {
  THalRuner runner = RunnerFor("钢筋计算 Result := 2*3; 结束;");
  runner.CompileAndRun();
  EXPECT_EQ(InternalVar().Result().ToInteger(), 6);
  THalRuner reader = RunnerFor("Var R:Integer; 钢筋计算 R := Result + 1; 结束;");
  reader.CompileAndRun();
  EXPECT_EQ(reader.Program()->Slot(0).ToInteger(), 7);
}

TEST(Runner, OwnedProvidersServeOnlyTheirComponent) {
  int mine = 0;
  const int ownerA = 0, ownerB = 0;
  DynaVars().Add("TestOwned", true, &ownerA, [](std::string_view name) { return name == "ZZ" ? 0 : -1; },
                 [](int32_t) { return Variant(int32_t{42}); }, [&](int32_t, const Variant&) { ++mine; });
  THalRuner a(Utf8ToGbk("钢筋计算 ZZ := ZZ; 结束;"), &ownerA);
  a.CompileAndRun();
  HostLog host;
  THalRuner b(Utf8ToGbk("钢筋计算 ZZ := 1; 结束;"), &ownerB);
  b.CompileAndRun();
  DynaVars().Remove("TestOwned");
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(host.calls, std::vector<std::string>{"set ZZ=1"});
  EXPECT_THROW(a.CompileAndRun(), EScriptRunError);  // its provider is gone
}

TEST(Runner, ComparisonsFollowTheValueRules) {
  HostLog host;
  THalRuner runner = RunnerFor(
      "Var A,B,C,D:Integer; 钢筋计算 A:=Bz=0; B:=7/2; C:=7 Div 2; D:='1'+2; 结束;");
  host.values["BZ"] = Variant::Text("");
  runner.CompileAndRun();
  TBinProg& p = *runner.Program();
  EXPECT_FALSE(p.Slot(0).BooleanValue());
  EXPECT_EQ(p.Slot(1).RealValue(), 3.5);
  EXPECT_EQ(p.Slot(2).IntegerValue(), 3);
  EXPECT_EQ(p.Slot(3).RealValue(), 3.0);
  host.values["BZ"] = Variant::Text("0");
  runner.CompileAndRun();
  EXPECT_TRUE(p.Slot(0).BooleanValue());
}

TEST(Runner, RecursionPastTheReturnStackIsAClearErrorAndTheNextRunStartsClean) {
  THalRuner runner = RunnerFor(
      "Var N:Integer;\n"
      "procedure Down; begin N:=N-1; If N>0 then Down(); end;\n"
      "钢筋计算 Down(); 结束;");
  runner.SetCompileOnly(true);
  runner.CompileAndRun();
  runner.SetCompileOnly(false);
  runner.Program()->SetSlot(0, Variant(int32_t{1001}));
  EXPECT_NO_THROW(runner.CompileAndRun());
  runner.Program()->SetSlot(0, Variant(int32_t{1002}));
  try {
    runner.CompileAndRun();
    FAIL();
  } catch (const EScriptRunError& e) {
    EXPECT_STREQ(e.what(), "过程调用嵌套太深");
  }
  runner.Program()->SetSlot(0, Variant(int32_t{3}));
  EXPECT_NO_THROW(runner.CompileAndRun());
  EXPECT_EQ(runner.Program()->Slot(0).ToInteger(), 0);
}

TEST(Runner, CompileErrorLeavesTheRunnerUncompiled) {
  THalRuner runner = RunnerFor("钢筋计算\nX:=;\n结束;");
  EXPECT_THROW(runner.CompileAndRun(), ECompilerError);
  EXPECT_FALSE(runner.Compiled());
}

TEST(Runner, KeepsTheIdentifierTableWhenAsked) {
  THalRuner runner = RunnerFor("Var I:Integer; procedure P(A:Integer); begin end; 钢筋计算 结束;");
  runner.SetKeepIdents(true);
  runner.CompileAndRun();
  ASSERT_NE(runner.Idents(), nullptr);
  EXPECT_EQ(runner.Idents()->Find("P.A")->Slot, 1);
}

struct BadProgram {
  const char* name;
  CompiledForm form;
  const char* message;
};

class RunnerLoad : public testing::TestWithParam<BadProgram> {};

TEST_P(RunnerLoad, RejectsBeforeRunning) {
  try {
    TBinProg program(WriteCompiledForm(GetParam().form));
    FAIL();
  } catch (const ECompilerError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunnerLoad,
    testing::Values(
        BadProgram{"UnknownOp", {{}, {}, {{0, 0, 21}}}, "Invalid opcode"},
        BadProgram{"OpAbove101", {{}, {}, {{0, 0, 102}}}, "Invalid opcode"},
        BadProgram{"StrayArgRecord", {{}, {}, {{0, 0, opArg}}}, "Invalid opcode"},
        BadProgram{"SlotPast1000", {{}, {}, {{1001, 0, opMove}}}, "读方法错"},
        BadProgram{"NegativeSlot", {{}, {}, {{0, -1, opMove}}}, "读方法错"},
        BadProgram{"NoSuchConstant", {{}, {}, {{0, 0, opLoadConst}}}, "读方法错"},
        BadProgram{"NoSuchLabel", {{}, {}, {{0, 0, opJump}}}, "读方法错"},
        BadProgram{"LabelPastTheEnd", {{}, {2}, {{0, 0, opHalt}}}, "读方法错"},
        BadProgram{"LabelOnARecord", {{}, {1}, {{5, 0, opArrayPut}, {0, 1, 0}, {0, 0, opHalt}}}, "读方法错"},
        BadProgram{"MissingRecord", {{}, {}, {{0, 0, opGetDyna}}}, "读方法错"},
        BadProgram{"RecordSlotOutOfRange", {{}, {}, {{0, 0, opSetDyna}, {5000, 0, 0}}}, "读方法错"},
        BadProgram{"NoSuchNative", {{}, {}, {{0, 1 << 30, opCallNative}}}, "读方法错"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vornak

namespace vornak {
namespace {

struct ValueCase {
  const char* name;
  const char* script;  // declares V; the value of V after one run
  const char* value;   // its text form (UTF-8)
};

class RunnerValue : public testing::TestWithParam<ValueCase> {};

TEST_P(RunnerValue, LeavesTheValueInV) {
  THalRuner runner(Utf8ToGbk(GetParam().script));
  runner.SetKeepIdents(true);
  runner.CompileAndRun();
  const TIdentListItem* v = runner.Idents()->Find("V");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(runner.Program()->Slot(v->Slot).ToUtf8(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunnerValue,
    testing::Values(
        ValueCase{"ForRereadsItsEnd", "Var V,N:Integer; Begin N:=10; For V:=1 to N do N:=N-1; End.", "6"},
        ValueCase{"ForKeepsFirstFailingValue", "Var V:Integer; Begin For V:=1 to 3 do ; End.", "4"},
        ValueCase{"DownTo", "Var V,I:Integer; Begin V:=0; For I:=5 DownTo 1 do V:=V*10+I; End.", "54321"},
        ValueCase{"While", "Var V:Integer; Begin V:=1; While V<100 do V:=V*3; End.", "243"},
        ValueCase{"RepeatRunsOnce", "Var V:Integer; Begin V:=7; Repeat V:=V+1 Until True; End.", "8"},
        ValueCase{"GotoLoop", "Label L; Var V:Integer; Begin V:=0; L: V:=V+2; If V<9 then Goto L; End.", "10"},
        ValueCase{"IfElse", "Var V:Integer; Begin If 1>2 then V:=1 else V:=2; End.", "2"},
        ValueCase{"NotOfBoolean", "Var V:Integer; Begin V:=Not (1=1); End.", "False"},
        ValueCase{"NotOfInteger", "Var V:Integer; Begin V:=Not 0; End.", "-1"},
        ValueCase{"PrecedenceAndUnaryMinus", "Var V:Integer; Begin V:=-2+3*4-6 Div 4; End.", "9"},
        ValueCase{"TextComparesAsText", "Var V:Integer; Begin V:=(3.0='3') And (3<>'4'); End.", "True"},
        ValueCase{"BytePieces", "Var V:Integer; Begin V:=Length('ab'#13#10); End.", "4"},
        ValueCase{"ChineseText", "Var V:Integer; Begin V:='钢筋'+'计算'; End.", "钢筋计算"},
        ValueCase{"NativeWithOpenArray", "Var V:Integer; Begin V:=Format('%d-%s', [3, 'A']); End.", "3-A"},
        ValueCase{"FunctionInsideAnExpressionKeepsTheCallersTemporaries",
                  "function F(X:Integer):Integer; begin Result:=X*2+1; end;\n"
                  "Var V,B:Integer;\n"
                  "Begin B:=100; V:=10 + F(2) * 3 + B; End.", "125"},
        ValueCase{"NestedRoutinesSeeOuterParameters",
                  "Var V:Integer;\n"
                  "function Outer(X:Integer):Integer;\n"
                  "  function Inner(Y:Integer):Integer; begin Result:=X*10+Y; end;\n"
                  "begin Result:=Inner(X+1); end;\n"
                  "Begin V:=Outer(4); End.", "45"},
        ValueCase{"ResultInsideAFunctionIsItsOwn",
                  "Var V:Integer; function F:Integer; begin Result:=3; Result:=Result+1; end;\n"
                  "Begin V:=F(); End.", "4"},
        ValueCase{"ForwardDeclaration",
                  "Var V:Integer; procedure P(Var Z:Integer); forward;\n"
                  "procedure P(Var Z:Integer); begin Z:=Z+5; end;\n"
                  "Begin V:=1; P(V); End.", "6"},
        ValueCase{"NativeWithVarParameter", "Var V:Integer; Begin V:='abc'; Insert('X', V, 2); End.", "aXbc"},
        ValueCase{"NativeFunction", "Var V:Integer; Begin V:=IntToHex(255, 4); End.", "00FF"}),
    [](const auto& info) { return std::string(info.param.name); });


// A routine asks the program where the script called it: the line of each
// call as made, in a loop too, and the script's variables by name.
TEST(Runner, TellsTheLineOfTheNativeCallInProgress) {
  THalRuner runner = RunnerFor("Var I,N:Integer;\n钢筋计算\nN:=0;\nfor I:=1 to 2 do\n  TESTLINE;\nTESTLINE;\n结束;");
  std::vector<int> lines;
  FunList().RegisterProcedure("TESTLINE", [&](NativeCall&) {
    lines.push_back(runner.Program()->CallLine());
  }, {});
  runner.CompileAndRun();
  FunList().Unregister("TESTLINE");
  EXPECT_EQ(lines, (std::vector<int>{5, 5, 6}));
  std::vector<std::string> names;
  for (const THalRuner::VariableSlot& v : runner.Variables()) {
    names.push_back(v.key + "=" + runner.Program()->Slot(v.slot).ToUtf8());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"I=3", "N=0"}));
}

}  // namespace
}  // namespace vornak
