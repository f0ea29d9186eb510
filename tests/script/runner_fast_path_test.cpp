// The loop's fast paths for arithmetic, comparisons, conditional jumps and
// Inc: for every pair of operand kinds and edge values, a script's result
// (or error) must be what the general value rules give.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "native_call_helper.h"
#include "persist/text/text_codec.h"
#include "script/hal_runner.h"
#include "script/out_vars.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

using test::Describe;

std::string Outcome(const std::function<Variant()>& compute) {
  try {
    return Describe(compute());
  } catch (const Error& e) {
    return std::string("error: ") + e.what();
  }
}

// Serves InA and InB to the script and keeps what it writes to Out.
class Operands {
 public:
  Operands() {
    OutVars().SetHooks(
        [this](std::string_view name) { return name == "INA" ? a : name == "INB" ? b : Variant(int32_t{0}); },
        [this](std::string_view name, const Variant& value) {
          if (name == "OUT") out = value;
        });
  }
  ~Operands() { OutVars().ClearHooks(); }
  Variant a, b, out;
};

const Variant kValues[] = {
    Variant(int32_t{7}),  Variant(int32_t{-7}),         Variant(int32_t{0}), Variant(int32_t{-1}),
    Variant(int32_t{3}),  Variant(int32_t{2147483647}), Variant(int32_t{-2147483647 - 1}),
    Variant(2.5),         Variant(-0.5),                Variant(0.0),        Variant(1e308),
    Variant(0.1 + 0.2),   Variant(0.3),                 Variant(3.0),        Variant::Text("3"),
    Variant(true),
};

struct OpCase {
  const char* op;  // as written in the script
  std::function<Variant(const Variant&, const Variant&)> rule;
};

const OpCase kOps[] = {
    {"+", [](const Variant& a, const Variant& b) { return Arithmetic(VariantOp::Add, a, b); }},
    {"-", [](const Variant& a, const Variant& b) { return Arithmetic(VariantOp::Sub, a, b); }},
    {"*", [](const Variant& a, const Variant& b) { return Arithmetic(VariantOp::Mul, a, b); }},
    {"/", [](const Variant& a, const Variant& b) { return Arithmetic(VariantOp::Divide, a, b); }},
    {"Div", [](const Variant& a, const Variant& b) { return Arithmetic(VariantOp::IntDiv, a, b); }},
    {"Mod", [](const Variant& a, const Variant& b) { return Arithmetic(VariantOp::Mod, a, b); }},
    {"=", [](const Variant& a, const Variant& b) { return Variant(TextEqual(a, b)); }},
    {"<>", [](const Variant& a, const Variant& b) { return Variant(!TextEqual(a, b)); }},
    {"<", [](const Variant& a, const Variant& b) { return Variant(CompareOrder(a, b) < 0); }},
    {"<=", [](const Variant& a, const Variant& b) { return Variant(CompareOrder(a, b) <= 0); }},
    {">", [](const Variant& a, const Variant& b) { return Variant(CompareOrder(a, b) > 0); }},
    {">=", [](const Variant& a, const Variant& b) { return Variant(CompareOrder(a, b) >= 0); }},
};

TEST(RunnerFastPath, OperatorsGiveWhatTheValueRulesGive) {
  Operands host;
  for (const OpCase& op : kOps) {
    THalRuner runner(Utf8ToGbk(std::string("Var A,B:Integer; Begin A:=InA; B:=InB; Out:=A ") + op.op + " B; End."));
    for (const Variant& a : kValues)
      for (const Variant& b : kValues) {
        host.a = a;
        host.b = b;
        host.out = Variant();
        const std::string got = Outcome([&] {
          runner.CompileAndRun();
          return host.out;
        });
        EXPECT_EQ(got, Outcome([&] { return op.rule(a, b); }))
            << Describe(a) << " " << op.op << " " << Describe(b);
      }
  }
}

// A literal operand and a condition take the paired steps of the loop.
TEST(RunnerFastPath, LiteralOperandsAndConditionsGiveWhatTheValueRulesGive) {
  Operands host;
  THalRuner runner(Utf8ToGbk(
      "Var A:Integer; Begin A:=InA; If A * 2 < 3 Mod 2 + 0.5 then Out:=A Div 3 else Out:=A / 2; End."));
  for (const Variant& a : kValues) {
    host.a = a;
    const std::string got = Outcome([&] {
      runner.CompileAndRun();
      return host.out;
    });
    const std::string expected = Outcome([&] {
      const Variant left = Arithmetic(VariantOp::Mul, a, Variant(int32_t{2}));
      const Variant right = Arithmetic(VariantOp::Add, Variant(int32_t{1}), Variant(0.5));
      return CompareOrder(left, right) < 0 ? Arithmetic(VariantOp::IntDiv, a, Variant(int32_t{3}))
                                           : Arithmetic(VariantOp::Divide, a, Variant(int32_t{2}));
    });
    EXPECT_EQ(got, expected) << Describe(a);
  }
}

// The fused runs of the loop (loads, an operation, then a move or a
// conditional jump) in each shape the compiler writes, against the value
// rules, also where the fast path declines half way.
TEST(RunnerFastPath, FusedSequencesGiveWhatTheValueRulesGive) {
  struct Literal {
    const char* text;
    Variant value;
  };
  const Literal literals[] = {{"3", Variant(int32_t{3})}, {"0", Variant(int32_t{0})},
                              {"2147483647", Variant(int32_t{2147483647})}, {"2.5", Variant(2.5)},
                              {"'3'", Variant::Text("3")}};
  Operands host;
  for (const OpCase& op : kOps) {
    const bool comparison = std::string("=<>").find(op.op[0]) != std::string::npos;
    for (const Literal& literal : literals) {
      // Move+LoadConst+op+Move, and Move+LoadConst+comparison+jump.
      const std::string body = comparison
          ? std::string("If A ") + op.op + " " + literal.text + " then Out:=1 else Out:=0;"
          : std::string("C:=A ") + op.op + " " + literal.text + "; Out:=C;";
      // Move+Move+LoadConst+op: the operation as the right operand of "-".
      const std::string nested = std::string("C:=A - (A ") + op.op + " " + literal.text + "); Out:=C;";
      for (const bool inner : {false, true}) {
        THalRuner runner(Utf8ToGbk("Var A,C:Integer; Begin A:=InA; " + (inner ? nested : body) + " End."));
        for (const Variant& a : kValues) {
          host.a = a;
          host.out = Variant();
          const std::string got = Outcome([&] {
            runner.CompileAndRun();
            return host.out;
          });
          const std::string expected = Outcome([&] {
            const Variant result = op.rule(a, literal.value);
            if (inner) return Arithmetic(VariantOp::Sub, a, result);
            return comparison ? Variant(int32_t{result.BooleanValue() ? 1 : 0}) : result;
          });
          EXPECT_EQ(got, expected) << Describe(a) << " " << op.op << " " << literal.text << " " << inner;
        }
      }
    }
  }
}

TEST(RunnerFastPath, ForLoopCounterWidensPastMaxInt) {
  Operands host;
  THalRuner runner(Utf8ToGbk(
      "Var I,N:Integer; Begin N:=0; For I:=2147483646 to 2147483647 do N:=N+1; Out:=I; OutN:=N; End."));
  runner.CompileAndRun();
  EXPECT_EQ(Describe(host.out), "Double:2147483648");
}

}  // namespace
}  // namespace vornak
