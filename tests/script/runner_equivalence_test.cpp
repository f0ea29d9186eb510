// TBinProg::Run against the stepwise reference loop: for random terminating
// scripts and a table of tricky fixed ones, both must end the same way (the
// same error or none), leave every variable slot the same, and show the host
// the same reads and writes, on a first run and on a second run that starts
// from the first one's variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "persist/text_codec.h"
#include "random_script.h"
#include "script/bin_prog.h"
#include "script/compiled_form.h"
#include "script/dyna_vars.h"
#include "script/fun_list.h"
#include "script/gbk_case.h"
#include "script/hal_compiler.h"
#include "script/opcodes.h"
#include "script/out_vars.h"

namespace vornak {
namespace {

using HostValues = std::map<std::string, Variant>;

// A value exactly: integers and booleans by value, reals by their bits (any
// NaN alike), texts by length, leading bytes and a hash of all of them,
// arrays element by element.
std::string Describe(const Variant& v) {
  switch (v.Kind()) {
    case VariantKind::Integer: return "Integer " + std::to_string(v.IntegerValue());
    case VariantKind::Boolean: return v.BooleanValue() ? "Boolean True" : "Boolean False";
    case VariantKind::Real: {
      if (std::isnan(v.RealValue())) return "Real NaN";
      char text[64];
      std::snprintf(text, sizeof text, "Real %.17g (%016llx)", v.RealValue(),
                    static_cast<unsigned long long>(std::bit_cast<uint64_t>(v.RealValue())));
      return text;
    }
    case VariantKind::String: {
      const std::string_view bytes = v.Gbk();
      std::string text = "String " + std::to_string(bytes.size()) + " '" + GbkToUtf8(bytes.substr(0, 40)) + "'";
      if (bytes.size() > 40) text += "... #" + std::to_string(std::hash<std::string_view>{}(bytes));
      return text;
    }
    case VariantKind::Array: {
      std::string text = "Array [";
      for (int32_t i = 0; i <= v.ArrayHigh(); ++i) text += (i > 0 ? ", " : "") + Describe(v.ArrayItem(i));
      return text + "]";
    }
    default: return v.KindName();
  }
}

// Serves host names and dyna-variables from `values` (a write changes what
// later reads see) and logs every read and write into `log`.  Installs the
// process-wide hooks for its lifetime; one at a time.
class Host {
 public:
  Host(HostValues values, std::vector<std::string>& log) : values_(std::move(values)), log_(log) {
    OutVars().SetHooks([this](std::string_view name) { return Get("get ", name); },
                       [this](std::string_view name, const Variant& value) { Set("set ", name, value); });
    active_ = this;
  }
  ~Host() {
    OutVars().ClearHooks();
    active_ = nullptr;
  }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The provider of the dyna-variables, serving them through the host that
  // is alive.  Registered once for the process.
  static void RegisterDynaProvider() {
    static const bool registered = [] {
      DynaVars().Add("EquivalenceTestVars", false, nullptr, DynaId,
                     [](int32_t id) { return active_ ? active_->Get("dyna get ", DynaName(id)) : Variant(int32_t{0}); },
                     [](int32_t id, const Variant& value) {
                       if (active_) active_->Set("dyna set ", DynaName(id), value);
                     });
      return true;
    }();
    (void)registered;
  }

 private:
  static int32_t DynaId(std::string_view name) {
    for (size_t i = 0; i < std::size(testing::kRandomScriptDynaNames); ++i)
      if (name == testing::kRandomScriptDynaNames[i]) return static_cast<int32_t>(i);
    return -1;
  }
  static std::string_view DynaName(int32_t id) { return testing::kRandomScriptDynaNames[id]; }

  Variant Get(const char* what, std::string_view name) {
    auto it = values_.find(std::string(name));
    const Variant value = it == values_.end() ? Variant(int32_t{0}) : it->second;
    log_.push_back(what + std::string(name) + " -> " + Describe(value));
    return value;
  }
  void Set(const char* what, std::string_view name, const Variant& value) {
    log_.push_back(what + std::string(name) + " := " + Describe(value));
    values_[std::string(name)] = value;
  }

  static inline Host* active_ = nullptr;
  HostValues values_;
  std::vector<std::string>& log_;
};

// The host object of a transcript: its method counts its calls, so that
// both loops must call it alike.
struct ScriptObject {
  int32_t calls = 0;
};

// TEqObj.Next(x): x + 100 * (the object's calls so far, this one included);
// -1 without an object.
void RegisterObjectMethod() {
  static const bool registered = [] {
    FunList().RegisterFunction(
        std::string(testing::kRandomScriptObjectClass) + ".Next",
        [](NativeCall& call) {
          auto* object = static_cast<ScriptObject*>(call.context);
          if (!object) {
            call.result = Variant(int32_t{-1});
            return;
          }
          ++object->calls;
          call.result = Arithmetic(VariantOp::Add, call.Arg(0), Variant(object->calls * 100));
        },
        {ParamKind::Value});
    return true;
  }();
  (void)registered;
}

// The links of a runner holding the one host object: the native table, the
// dyna-variables and the host class, as THalRuner gives them to the compiler.
CompileLinks ScriptLinks() {
  RegisterObjectMethod();
  Host::RegisterDynaProvider();
  const std::string className = AnsiUpperCaseGbk(testing::kRandomScriptObjectClass);
  CompileLinks links;
  links.findNative = [](std::string_view name) { return FunList().Signature(name); };
  links.findDyna = [](std::string_view name) { return DynaVars().Find(name, nullptr); };
  links.findHostObject = [className](std::string_view name) -> std::optional<HostObjectRef> {
    if (name != testing::kRandomScriptObject) return std::nullopt;
    return HostObjectRef{1, className};
  };
  links.classAncestor = [className](std::string_view name) -> std::optional<std::string> {
    if (name != className) return std::nullopt;
    return std::string();
  };
  return links;
}

struct CompiledScript {
  std::string form;
  std::vector<int32_t> variables;
  std::map<int32_t, std::string> names;  // of each variable slot (UTF-8)
};

CompiledScript Compile(const std::string& utf8) {
  THalCompiler compiler(Utf8ToGbk(utf8), ScriptLinks());
  CompiledScript script{compiler.Compile(), {}, {}};
  for (const auto& [key, item] : compiler.Idents().Items()) {
    if (item.Kind != IdentKind::Variable) continue;
    script.variables.push_back(item.Slot);
    script.names[item.Slot] = GbkToUtf8(key);
  }
  return script;
}

enum class Loop { Fast, Stepwise };

std::string RunOutcome(TBinProg& program, Loop loop) {
  try {
    if (loop == Loop::Fast) program.Run(0);
    else program.RunStepwise(0);
    return "finished";
  } catch (const std::exception& e) {
    return std::string("error ") + typeid(e).name() + ": " + e.what();
  }
}

// Two runs in a row of a fresh program on one loop: each run's outcome,
// the host traffic, and the variables after it.
std::vector<std::string> Transcript(const CompiledScript& script, Loop loop, const HostValues& hostValues) {
  std::vector<std::string> lines;
  TBinProg program(script.form, script.variables);
  ScriptObject object;
  program.SetObjects({&object});
  HostValues values = hostValues;
  values[testing::kRandomScriptObjectHostName] = Variant::Object(&object);
  Host host(std::move(values), lines);
  for (int run = 1; run <= 2; ++run) {
    lines.push_back("run " + std::to_string(run));
    lines.push_back(RunOutcome(program, loop));
    for (const auto& [slot, name] : script.names) lines.push_back(name + " = " + Describe(program.Slot(slot)));
    lines.push_back("object calls = " + std::to_string(object.calls));
  }
  return lines;
}

std::string Numbered(const std::string& text) {
  std::string result;
  int line = 1;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    result += std::to_string(line++) + "| " + text.substr(start, end - start) + "\n";
    start = end + 1;
  }
  return result;
}

// Ends the test process, printing the script, when one script runs far
// longer than any terminating script can: a loop that a faulty Run never
// leaves would otherwise hang the test without a word.
class HangGuard {
 public:
  explicit HangGuard(const std::string& script) : script_(script), watcher_([this] { Watch(); }) {}
  ~HangGuard() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    watcher_.join();
  }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

 private:
  static constexpr std::chrono::seconds kLimit{60};

  void Watch() {
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, kLimit, [this] { return done_; })) return;
    std::fprintf(stderr, "This script has run for %lld s without ending:\n%s\n",
                 static_cast<long long>(kLimit.count()), Numbered(script_).c_str());
    std::abort();
  }

  const std::string& script_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread watcher_;  // last: starts when the rest is ready
};

struct Comparison {
  ::testing::AssertionResult agree = ::testing::AssertionSuccess();
  std::string firstOutcome;  // of the first stepwise run
};

// Compiles the script and compares the two loops' transcripts.
Comparison CompareLoops(const std::string& utf8, const HostValues& hostValues) {
  HangGuard guard(utf8);
  CompiledScript script;
  try {
    script = Compile(utf8);
  } catch (const std::exception& e) {
    return {::testing::AssertionFailure() << "the script does not compile: " << e.what() << "\n" << Numbered(utf8), ""};
  }
  const std::vector<std::string> fast = Transcript(script, Loop::Fast, hostValues);
  const std::vector<std::string> stepwise = Transcript(script, Loop::Stepwise, hostValues);
  Comparison result{::testing::AssertionSuccess(), ""};
  for (const std::string& line : stepwise)
    if (line == "finished" || line.starts_with("error ")) {
      result.firstOutcome = line;
      break;
    }
  if (fast == stepwise) return result;
  size_t i = 0;
  while (i < fast.size() && i < stepwise.size() && fast[i] == stepwise[i]) ++i;
  auto lineAt = [](const std::vector<std::string>& lines, size_t k) {
    return k < lines.size() ? lines[k] : std::string("(no more lines)");
  };
  auto failure = ::testing::AssertionFailure() << "Run and RunStepwise disagree at transcript line " << i << ":\n";
  for (size_t k = i >= 3 ? i - 3 : 0; k < i; ++k) failure << "  both:     " << fast[k] << "\n";
  failure << "  Run:      " << lineAt(fast, i) << "\n  Stepwise: " << lineAt(stepwise, i) << "\nhost values:";
  for (const auto& [name, value] : hostValues) failure << " " << name << "=" << Describe(value) << ";";
  failure << "\nscript:\n" << Numbered(utf8);
  result.agree = failure;
  return result;
}

// ---- Random scripts ----

constexpr uint32_t kSeeds[] = {20261212, 1, 2, 3, 4, 5, 6, 7};
constexpr uint32_t kScriptsPerSeed = 500;
constexpr int kMaxReportedFailures = 3;

// The host's starting values for one script: each name a value of its kind,
// now and then one of any kind (Null and Empty too).  HN, a loop bound, is
// always small.
HostValues HostValuesFor(uint32_t seed, uint32_t index) {
  using Pool = std::vector<Variant>;
  const Pool kinds[] = {
      {Variant(int32_t{7}), Variant(int32_t{-1}), Variant(int32_t{0}), Variant(int32_t{2147483647}),
       Variant(int32_t{-2147483647 - 1})},
      {Variant(2.5), Variant(-0.0), Variant(1e300), Variant(0.1)},
      {Variant::Text("abc"), Variant::Text(""), Variant::Text(" 12 "), Variant::FromUtf8("钢筋")},
      {Variant(true), Variant(false)},
      {Variant::Text("3"), Variant::Text("2.5"), Variant::Text("-4")},
      {Variant(int32_t{5}), Variant(int32_t{-3})},
      {Variant::Text("dy"), Variant::Text("7")}};
  static_assert(std::size(kinds) ==
                std::size(testing::kRandomScriptHostNames) + std::size(testing::kRandomScriptDynaNames));
  const Pool odd = {Variant::Null(), Variant(), Variant::Text("abc"), Variant(true), Variant(-1.5)};
  const Pool bounds = {Variant(int32_t{2}), Variant::Text("3"), Variant(1.5), Variant(true), Variant(int32_t{0})};
  std::seed_seq seeds{seed, index, 7u};
  std::mt19937 rng(seeds);
  auto pick = [&rng](const Pool& from) { return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)]; };
  HostValues values;
  std::vector<std::string> names(std::begin(testing::kRandomScriptHostNames), std::end(testing::kRandomScriptHostNames));
  names.insert(names.end(), std::begin(testing::kRandomScriptDynaNames), std::end(testing::kRandomScriptDynaNames));
  for (size_t i = 0; i < names.size(); ++i) {
    const bool wrongKind = std::bernoulli_distribution(0.1)(rng);
    values[names[i]] = pick(wrongKind ? odd : kinds[i]);
  }
  values[testing::kRandomScriptBoundName] = pick(bounds);
  return values;
}

class RandomScriptEquivalence : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomScriptEquivalence, RunAgreesWithStepwiseRun) {
  const uint32_t seed = GetParam();
  int failures = 0;
  int finished = 0;
  int statements = 0;
  for (uint32_t index = 0; index < kScriptsPerSeed && failures < kMaxReportedFailures; ++index) {
    const testing::RandomScript script = testing::MakeRandomScript(seed, index);
    const Comparison comparison = CompareLoops(script.text, HostValuesFor(seed, index));
    EXPECT_TRUE(comparison.agree) << "seed " << seed << ", script " << index;
    if (!comparison.agree) ++failures;
    if (comparison.firstOutcome == "finished") ++finished;
    statements += script.statements;
  }
  RecordProperty("statements", statements);
  if (failures > 0) return;
  // The generator must give both kinds of run: errors end about two in three.
  EXPECT_GT(finished, static_cast<int>(kScriptsPerSeed) / 5);
  EXPECT_LT(finished, static_cast<int>(kScriptsPerSeed) * 4 / 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomScriptEquivalence, ::testing::ValuesIn(kSeeds));

// ---- Fixed scripts: the shapes a faster loop gets wrong first ----

struct FixedCase {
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
    {"GotoOutOfNestedLoops",
     "Label Done; Var I, J, S: Integer; begin S := 0; For I := 1 To 3 do For J := 1 To 3 do begin "
     "S := S + I * J; If S > 10 then Goto Done end; S := -1; Done: HA := S end.",
     {"set HA := Integer 12", "I = Integer 2", "J = Integer 2"}},
    {"NativeVarParametersAndNestedCalls",
     "Var S: String; V: Real; C: Integer; begin S := 'abcdef'; Delete(S, 2, 3); Insert('XY', S, 2); "
     "Val(Copy('12.5z', 1, 4), V, C); Str(V * 2, S); HA := Length(S) + ROUND(V) + C; "
     "HB := UPCASE(Copy(S, 1, 3)) + IntToStr(Max(C, 7)) end.",
     {"C = Integer 0", "V = Real 12.5 (4029000000000000)"}},
};

void PrintTo(const FixedCase& c, std::ostream* out) { *out << c.name; }

class FixedScriptEquivalence : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedScriptEquivalence, RunAgreesWithStepwiseRun) {
  const FixedCase& c = GetParam();
  const HostValues host = {{"HA", Variant(int32_t{7})}, {"HB", Variant(2.5)},        {"HC", Variant::Text("abc")},
                           {"HD", Variant(true)},        {"HE", Variant::Text("3")}, {"HN", Variant::Null()},
                           {"HW", Variant()},             {"DYB", Variant::Text("x")}};
  EXPECT_TRUE(CompareLoops(c.text, host).agree);
  const std::vector<std::string> lines = Transcript(Compile(c.text), Loop::Stepwise, host);
  std::string transcript;
  for (const std::string& line : lines) transcript += "  " + line + "\n";
  for (const std::string& line : c.expected)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
        << "no line \"" << line << "\" in the transcript:\n" << transcript;
}

INSTANTIATE_TEST_SUITE_P(Shapes, FixedScriptEquivalence, ::testing::ValuesIn(kFixedCases),
                         [](const ::testing::TestParamInfo<FixedCase>& info) { return info.param.name; });

// The ops of a compiled form, argument records skipped.
std::set<int32_t> OpsOf(const std::string& compiledForm) {
  const CompiledForm form = ReadCompiledForm(compiledForm);
  std::set<int32_t> ops;
  for (size_t i = 0; i < form.instructions.size(); ++i) {
    const Instruction& ins = form.instructions[i];
    ops.insert(ins.op);
    const Trailer trailer = FindOp(ins.op)->trailer;
    if (trailer == Trailer::SlotRecord) i += 1;
    if (trailer == Trailer::ArgRecords) i += static_cast<size_t>(ArgRecordCount(FunList().Item(ins.b).paramCount));
  }
  return ops;
}

// The random scripts reach every op: a generator that lost a construct
// would fail here.
TEST(RandomScript, ScriptsUseEveryOp) {
  std::set<int32_t> used;
  for (uint32_t index = 0; index < 200; ++index) {
    const std::set<int32_t> ops = OpsOf(Compile(testing::MakeRandomScript(kSeeds[0], index).text).form);
    used.insert(ops.begin(), ops.end());
  }
  for (const OpInfo& info : kOpTable) {
    if (info.op == opArg) continue;  // a record, never executed
    EXPECT_TRUE(used.count(info.op)) << info.name << " is never compiled";
  }
}

TEST(RandomScript, SameSeedGivesSameText) {
  EXPECT_EQ(testing::MakeRandomScript(7, 3).text, testing::MakeRandomScript(7, 3).text);
  EXPECT_NE(testing::MakeRandomScript(7, 3).text, testing::MakeRandomScript(7, 4).text);
}

}  // namespace
}  // namespace vornak
