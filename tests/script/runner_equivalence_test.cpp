// TBinProg::Run against the stepwise reference loop: for random terminating
// scripts and a table of tricky fixed ones, both must end the same way (the
// same error or none), leave every variable slot the same, and show the host
// the same reads and writes, on a first run, on a second run that starts
// from the first one's variables, and on a third that may take only a few
// steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "random_script.h"
#include "script/compiled_form.h"
#include "script/fun_list.h"
#include "script/opcodes.h"
#include "script_transcript.h"

namespace vornak {
namespace {

using test::CompareLoops;
using test::Comparison;
using test::CompileScript;
using test::HostValues;
using test::Loop;

// ---- Random scripts ----

constexpr uint32_t kSeeds[] = {20261212, 1, 2, 3, 4, 5, 6, 7};
// With the eight seeds this makes 4000 scripts a run; the bounds on finished runs below are fifths
// of this number, so for 500 a seed must finish more than 100 and fewer than 400 scripts.
constexpr uint32_t kScriptsPerSeed = 500;
// The loop over a seed's scripts stops once this many disagree, so one fault does not bury the
// report under hundreds of failures; after a stop the count of finished runs is not checked.
constexpr int kMaxReportedFailures = 3;

// The host's starting values for one script: each name a value of its kind,
// now and then one of any kind (Null and Empty too).  HN, a loop bound, is
// always small.
HostValues HostValuesFor(uint32_t seed, uint32_t index) {
  using Pool = std::vector<Variant>;
  // One pool per name, in the order the names are gathered below: the five host names (integer,
  // real, text, boolean, text that reads as a number), then the two dyna names (integer, text).
  // The integer and real pools hold the int32 extremes, -0.0 and 1e300, which push arithmetic into
  // overflow and sign cases.
  const Pool kinds[] = {
      {Variant(int32_t{7}), Variant(int32_t{-1}), Variant(int32_t{0}), Variant(int32_t{2147483647}),
       Variant(int32_t{-2147483647 - 1})},
      {Variant(2.5), Variant(-0.0), Variant(1e300), Variant(0.1)},
      {Variant::Text("abc"), Variant::Text(""), Variant::Text(" 12 "), Variant::FromUtf8("钢筋")},
      {Variant(true), Variant(false)},
      {Variant::Text("3"), Variant::Text("2.5"), Variant::Text("-4")},
      {Variant(int32_t{5}), Variant(int32_t{-3})},
      {Variant::Text("dy"), Variant::Text("7")}};
  // Ties the pool count to the name count, so adding a host or dyna name without its pool fails to
  // compile instead of reading past the end of kinds.
  static_assert(std::size(kinds) ==
                std::size(test::kRandomScriptHostNames) + std::size(test::kRandomScriptDynaNames));
  // Drawn in place of a name's own pool one time in ten: Null, Empty (the default Variant) and
  // values of other kinds, so conversions and errors get exercised.
  const Pool odd = {Variant::Null(), Variant(), Variant::Text("abc"), Variant(true), Variant(-1.5)};
  // Every bound is small (at most 3, and that as text), so loops bounded by HN stay short whatever
  // is drawn.
  const Pool bounds = {Variant(int32_t{2}), Variant::Text("3"), Variant(1.5), Variant(true), Variant(int32_t{0})};
  // Seeded from the same (seed, index) pair as the script, so the host values of a failing script
  // can be reproduced from the seed and index the failure reports.
  std::seed_seq seeds{seed, index, 7u};
  std::mt19937 rng(seeds);
  // The pools are never empty, so from.size() - 1 cannot wrap.
  auto pick = [&rng](const Pool& from) { return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)]; };
  HostValues values;
  std::vector<std::string> names(std::begin(test::kRandomScriptHostNames),
                                 std::end(test::kRandomScriptHostNames));
  names.insert(names.end(), std::begin(test::kRandomScriptDynaNames),
               std::end(test::kRandomScriptDynaNames));
  // Each name makes its two draws, the kind choice and then the value, in a fixed order, so the
  // values depend only on the seed pair.
  for (size_t i = 0; i < names.size(); ++i) {
    const bool wrongKind = std::bernoulli_distribution(0.1)(rng);
    values[names[i]] = pick(wrongKind ? odd : kinds[i]);
  }
  // HN is drawn last and always from the bounds pool, never from the odd one.
  values[test::kRandomScriptBoundName] = pick(bounds);
  return values;
}

// One test instance per seed, so a failure names its seed in the test name.
class RandomScriptEquivalence : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomScriptEquivalence, RunAgreesWithStepwiseRun) {
  const uint32_t seed = GetParam();
  int failures = 0;
  int finished = 0;
  int statements = 0;
  // Also stops early once kMaxReportedFailures scripts disagree.
  for (uint32_t index = 0; index < kScriptsPerSeed && failures < kMaxReportedFailures; ++index) {
    const test::RandomScript script = test::MakeRandomScript(seed, index);
    // Each script is compared with host values of its own, drawn from the same seed and index.
    const Comparison comparison = CompareLoops(script.text, HostValuesFor(seed, index));
    EXPECT_TRUE(comparison.agree) << "seed " << seed << ", script " << index;
    if (!comparison.agree) ++failures;
    // Counts scripts whose first run ended without an error, for the balance check below.
    if (comparison.firstOutcome == "finished") ++finished;
    statements += script.statements;
  }
  // Writes the total statement count into the test report as a measure of how much code the seed
  // covered.
  RecordProperty("statements", statements);
  // After a failure the loop may have stopped early, so the finished count says nothing and is not
  // checked.
  if (failures > 0) return;
  // The generator must give both kinds of run: errors end about two in three.
  EXPECT_GT(finished, static_cast<int>(kScriptsPerSeed) / 5);
  EXPECT_LT(finished, static_cast<int>(kScriptsPerSeed) * 4 / 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomScriptEquivalence, ::testing::ValuesIn(kSeeds));

// ---- Fixed scripts: the shapes a faster loop gets wrong first ----

struct FixedCase {
  // Also the test name, so it must be unique and hold only letters, digits and underscores.
  const char* name;
  const char* text;
  // Lines the transcript must hold (of the stepwise runs), so that the case
  // keeps doing what it is meant to.
  std::vector<std::string> expected;
};

const FixedCase kFixedCases[] = {
    {"VariableReadInItsOwnAssignment",
     "Var A, B: Integer; begin A := 3; B := 4; A := A + A * B; B := (A - B) * (B + A) Div A; "
     "A := A - A; HA := A; HB := B end.",
     {"B = Integer 13", "set HA := Integer 0"}},
    {"TemporaryLiveAcrossUserFunctionCall",
     "Var A, B, X: Integer;\n"
     "function F(Y: Integer): Integer; Var U: Integer; begin U := Y * 7; A := A + 1; Result := U + A end;\n"
     "begin A := 1; B := 5; X := 10 + F(2) * 3 + B; HA := X; X := (A + F(A)) * (F(B) - A); HB := X end.",
     {"set HA := Integer 63", "set HB := Integer 665", "A = Integer 4"}},
    {"ComparisonStoredInBooleanThenTested",
     "Var A: Integer; F: Boolean; begin A := 5; F := A > 3; If F then A := A * 2 else A := 0; "
     "F := A = 10; If Not F then HB := 1 else HB := F; F := A < HA; If F then HC := 1 else HC := 2 end.",
     {"set HB := Boolean True", "F = Boolean False", "set HC := Integer 2"}},
    {"ConditionsOfEveryKind",
     "Var A: Integer; begin A := 0; If HA then A := A + 1; If 0-1 then A := A + 2; If 0 then A := A + 4; "
     "If 0.0 then A := A + 8; If -0.5 then A := A + 16; If '0' then A := A + 32; If 'False' then A := A + 64; "
     "If HE then A := A + 128; If HD then A := A + 256; If Nil then A := A + 512; If HN then A := A + 1024 end.",
     {"A = Integer 1427"}},
    {"ForEndBoundChangesInTheBody",
     "Var I, N, S: Integer; begin N := 3; S := 0; For I := 1 To N do begin S := S + I; "
     "If N < 6 then N := N + 1 end; HA := S; HB := I end.",
     {"I = Integer 7", "S = Integer 21"}},
    {"ForEndBoundReadFromTheHostEveryIteration",
     "Var I, S: Integer; begin S := 0; For I := HA DownTo HE do S := S * 10 + I end.",
     {"S = Integer 76543", "I = Integer 2"}},
    {"LoopEndedByAnErrorMidway",
     "Var I, S: Integer; T: String; begin S := 0; T := 'x'; For I := 1 To 5 do begin "
     "S := S + 10 Div (3 - I); T := T + 'y' end; HA := S end.",
     {"error N6vornak10EMathErrorE: Division by zero", "I = Integer 3", "S = Integer 15", "T = String 3 'xyy'"}},
    {"WhileEndedByAConversionError",
     "Var W, A: Integer; begin W := 0; A := 1; While W < 5 do begin A := A * 2; "
     "If W = 2 then A := A + HC; W := W + 1 end end.",
     {"error N6vornak13EVariantErrorE: Could not convert variant of type (String) into type (Double)",
      "W = Integer 2", "A = Integer 8"}},
    {"RepeatEndedByAnErrorInItsCondition",
     "Var R: Integer; begin R := 0; Repeat R := R + 1 Until R > HC end.",
     {"R = Integer 1"}},
    {"IntegerOverflowBecomesRealInALoop",
     "Var A, I: Integer; begin A := 2147483647 - 2; For I := 1 To 4 do A := A + 1; HA := A * 2; "
     "For I := 2147483646 To 2147483647 do A := A - 1 end.",
     {"set HA := Real 4294967298 (41f0000000200000)", "I = Real 2147483648 (41e0000000000000)"}},
    {"VarParametersAliasingOneVariable",
     "Var A: Integer; procedure P(Var X: Integer; Var Y: Integer); begin X := X + 1; Y := Y * 2 end;\n"
     "begin A := 3; P(A, A); HA := A end.",
     {"set HA := Integer 6"}},
    {"FunctionChangesAVariableTheCallerAlreadyRead",
     "Var A: Integer; function G: Integer; begin A := A * 10; Result := 1 end;\n"
     "begin A := 2; A := A + G(); HA := A; A := G() + A; HB := A end.",
     {"set HA := Integer 3", "set HB := Integer 31"}},
    {"MovesConstantsAndComparisonsFeedingJumps",
     "Var A, B, C: Integer; F: Boolean; begin A := 4; B := A; C := 1 - B; F := B < 5; "
     "If B < 5 then C := C + 1; If A <> B then C := 0; If 5 > B then HA := C; B := B; B := B + B end.",
     {"set HA := Integer -2", "B = Integer 8"}},
    {"HostTextThatReadsAsANumber",
     "Var A: Integer; S: String; begin A := HE + 1; S := HE + HE; HA := A; If HE = 3 then HB := S; "
     "If HE < 10 then HC := -HE end.",
     {"set HA := Real 4 (4010000000000000)", "set HB := String 2 '33'", "set HC := Real -3 (c008000000000000)"}},
    {"SecondRunStartsFromTheFirstRunsVariables",
     "Var A: Integer; S: String; begin If A = 0 then S := ''; A := A + 1; S := S + 'x'; HA := A; HB := S end.",
     {"A = Integer 2", "S = String 2 'xx'", "set HB := String 2 'xx'"}},
    {"ArraysStoredSentAndMisused",
     "Var A, B, C: Integer; begin A := [1, 'x', 2.5]; B := A; HA := B; C := A + 1 end.",
     {"error N6vornak13EVariantErrorE: Invalid variant operation", "C = Integer 0"}},
    {"NullAndEmptyFromTheHost",
     "Var A, B: Integer; begin A := HN + 1; If HN = HZ then B := 1; B := HW * 2 end.",
     {"A = Null"}},
    {"DynaVariablesReadAndWritten",
     "Var A: Integer; begin A := DYA + 1; DYA := A * 2; DYB := DYB + IntToStr(DYA); HA := DYB end.",
     {"dyna get DYA -> Integer 0", "dyna set DYA := Integer 2", "set HA := String 2 'x2'",
      "dyna set DYB := String 3 'x26'"}},
    {"RecursionWithinTheReturnStack",
     "Var A, B: Integer; function F(X: Integer): Integer; begin If X > 0 then Result := X + F(X - 1) else "
     "Result := 0 end;\nbegin A := F(10); B := 5 + F(3); HA := A end.",
     // The parameter and the temporaries are one slot for every level: the
     // X read before the inner call is overwritten by it (with the 0 of the
     // innermost level).
     {"A = Integer 0", "B = Integer 5"}},
    {"RecursionDeeperThanTheReturnStack",
     "Var A, N: Integer; procedure P; begin N := N + 1; If N < 5000 then P end;\nbegin N := 0; P; A := 1 end.",
     {"error N6vornak15EScriptRunErrorE: 过程调用嵌套太深", "N = Integer 1001", "A = Integer 0"}},
    {"ErrorInsideARoutineThenASecondRun",
     "Var A, B: Integer; function F(X: Integer): Integer; begin Result := 10 Div X end;\n"
     "begin A := A + 1; B := F(A - 1) + F(A) end.",
     {"error N6vornak10EMathErrorE: Division by zero", "A = Integer 2", "B = Integer 15"}},
    {"HostObjectMethodThroughTheObjectAndAVariable",
     "Var O: TEqObj; A, B: Integer; begin B := O.Next(5); A := OBJ.Next(1); O := HO; "
     "A := A + O.Next(2) * 1000 end.",
     // The second run finds the object in O already.
     {"B = Integer -1", "A = Integer 202101", "O = Object", "object calls = 2", "B = Integer 305",
      "A = Integer 502401", "object calls = 5"}},
    {"HostRefusesAReadInALoopAndAWrite",
     "Var I, A: Integer; begin A := 0; For I := 1 To 3 do begin A := A + 1; If I = 2 then A := A + HX end; "
     "HA := A end.",
     {"error N6vornak5ErrorE: the host refuses HX", "get HX refused", "I = Integer 2", "A = Integer 2"}},
    {"GotoOutOfNestedLoops",
     "Label Done; Var I, J, S: Integer; begin S := 0; For I := 1 To 3 do For J := 1 To 3 do begin "
     "S := S + I * J; If S > 10 then Goto Done end; S := -1; Done: HA := S end.",
     {"set HA := Integer 12", "I = Integer 2", "J = Integer 2"}},
    {"NativeResultAndVarArgumentInOneVariable",
     "Var V, W: Integer; S: String; begin V := 5; V := EqSwap(V); W := 1; W := EqSwap(W) + EqSwap(W); "
     "S := 'a'; S := EqSwap(S); HA := V end.",
     {"set HA := Integer 5", "W = Integer 3", "S = String 1 'a'"}},
    {"NativeVarParametersAndNestedCalls",
     "Var S: String; V: Real; C: Integer; begin S := 'abcdef'; Delete(S, 2, 3); Insert('XY', S, 2); "
     "Val(Copy('12.5z', 1, 4), V, C); Str(V * 2, S); HA := Length(S) + ROUND(V) + C; "
     "HB := UPCASE(Copy(S, 1, 3)) + IntToStr(Max(C, 7)) end.",
     {"C = Integer 0", "V = Real 12.5 (4029000000000000)"}},
};

// Lets googletest print a case by its name rather than as raw bytes; found through the FixedCase
// argument in this namespace.
void PrintTo(const FixedCase& c, std::ostream* out) { *out << c.name; }

class FixedScriptEquivalence : public ::testing::TestWithParam<FixedCase> {};

// Two checks: the loops agree, and the stepwise transcript still holds the lines the case was
// written to produce.
TEST_P(FixedScriptEquivalence, RunAgreesWithStepwiseRun) {
  const FixedCase& c = GetParam();
  // The same host for every fixed case: HN is Null and HW Empty here, and HZ, HX and DYA are not
  // in the map at all.
  const HostValues host = {{"HA", Variant(int32_t{7})}, {"HB", Variant(2.5)},        {"HC", Variant::Text("abc")},
                           {"HD", Variant(true)},        {"HE", Variant::Text("3")}, {"HN", Variant::Null()},
                           {"HW", Variant()},             {"DYB", Variant::Text("x")}};
  EXPECT_TRUE(CompareLoops(c.text, host).agree);
  // Only the stepwise run's transcript is checked for the lines; agreement of the other loop is
  // left to CompareLoops above.
  const std::vector<std::string> lines = test::Transcript(CompileScript(c.text), Loop::Stepwise, host);
  std::string transcript;
  // The full transcript, indented, is built only to show in a failure message.
  for (const std::string& line : lines) transcript += "  " + line + "\n";
  // Each expected line may stand anywhere in the transcript; their order is not checked.
  for (const std::string& line : c.expected)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
        << "no line \"" << line << "\" in the transcript:\n" << transcript;
}

// Names each instance after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Shapes, FixedScriptEquivalence, ::testing::ValuesIn(kFixedCases),
                         [](const ::testing::TestParamInfo<FixedCase>& info) { return info.param.name; });

// The ops of a compiled form, argument records skipped.
std::set<int32_t> OpsOf(const std::string& compiledForm) {
  // Some ops are followed by records that share the instruction layout; they are skipped so that
  // their fields are not taken for ops.
  const CompiledForm form = ReadCompiledForm(compiledForm);
  std::set<int32_t> ops;
  for (size_t i = 0; i < form.instructions.size(); ++i) {
    const Instruction& ins = form.instructions[i];
    ops.insert(ins.op);
    const Trailer trailer = FindOp(ins.op)->trailer;
    // A slot record is a single extra instruction after its op.
    if (trailer == Trailer::SlotRecord) i += 1;
    // The number of argument records depends on the called native's parameter count, looked up
    // through the op's b field.
    if (trailer == Trailer::ArgRecords) i += static_cast<size_t>(ArgRecordCount(FunList().Item(ins.b).paramCount));
  }
  return ops;
}

// The random scripts reach every op: a generator that lost a construct
// would fail here.
TEST(RandomScript, ScriptsUseEveryOp) {
  // The union of ops over the first 200 scripts of the first seed; no single script has to use
  // every op.
  std::set<int32_t> used;
  for (uint32_t index = 0; index < 200; ++index) {
    const std::set<int32_t> ops = OpsOf(CompileScript(test::MakeRandomScript(kSeeds[0], index).text).form);
    used.insert(ops.begin(), ops.end());
  }
  for (const OpInfo& info : kOpTable) {
    // Argument records carry an op code too but are never executed, so they are left out of the
    // check.
    if (info.op == opArg) continue;  // a record, never executed
    EXPECT_TRUE(used.count(info.op)) << info.name << " is never compiled";
  }
}

// A script reported by seed and index can be regenerated exactly.
TEST(RandomScript, SameSeedGivesSameText) {
  EXPECT_EQ(test::MakeRandomScript(7, 3).text, test::MakeRandomScript(7, 3).text);
  // A different index must give another text, or every script of a seed would be the same.
  EXPECT_NE(test::MakeRandomScript(7, 3).text, test::MakeRandomScript(7, 4).text);
}

}  // namespace
}  // namespace vornak

