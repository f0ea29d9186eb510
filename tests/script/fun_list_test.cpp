// The native function table: registration, replacement, numbering by name
// order and the call record the runner hands over.
#include "script/fun_list.h"

#include <gtest/gtest.h>

#include "native_call_helper.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

// An empty native body, for tests that check only the table's bookkeeping and never what a call
// does.
void Nothing(NativeCall&) {}

// Entries are kept sorted by their upper-cased key, whatever the order of registration: ALPHA,
// MID, ZETA give indexes 0, 1, 2, and IndexOf matches any letter case.
TEST(FunList, EntriesAreNumberedInUpperCaseNameOrder) {
  TFunList list;
  list.RegisterFunction("Zeta", Nothing, {ParamKind::Value});
  list.RegisterFunction("alpha", Nothing, {ParamKind::NoParams});
  list.RegisterProcedure("Mid", Nothing, {ParamKind::Var, ParamKind::OpenArray});
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Item(0).name, "alpha");
  EXPECT_EQ(list.Item(1).key, "MID");
  EXPECT_EQ(list.Item(2).name, "Zeta");
  EXPECT_EQ(list.IndexOf("ZETA"), 2);
  EXPECT_EQ(list.IndexOf("zEtA"), 2);
  EXPECT_EQ(list.IndexOf("none"), std::nullopt);
  EXPECT_EQ(list.Item(0).paramCount, 0);  // a first kind of 2: no parameters
  EXPECT_TRUE(list.Item(0).paramKinds.empty());
  EXPECT_EQ(list.Item(1).kind, NativeKind::Procedure);
  EXPECT_EQ(list.Item(1).paramCount, 2);
  // Signature is also looked up without regard to case, and its number is the entry's position in
  // that sorted order, so MID gets 1.
  std::optional<NativeSignature> mid = list.Signature("mid");
  ASSERT_TRUE(mid.has_value());
  EXPECT_EQ(mid->number, 1);
  EXPECT_EQ(mid->kind, NativeKind::Procedure);
  EXPECT_EQ(mid->params, (std::vector<ParamKind>{ParamKind::Var, ParamKind::OpenArray}));
  EXPECT_FALSE(list.Signature("none").has_value());
}

// A UTF-8 name is stored converted to GBK. IndexOf therefore expects GBK text, while IndexOfUtf8
// converts its argument before the lookup.
TEST(FunList, ChineseNamesAreHeldAndFoundAsGbk) {
  TFunList list;
  list.RegisterProcedure("计算钢筋图", Nothing, {ParamKind::Value});
  ASSERT_TRUE(list.IndexOf(Utf8ToGbk("计算钢筋图")).has_value());
  EXPECT_EQ(list.Item(0).name, Utf8ToGbk("计算钢筋图"));
  EXPECT_EQ(list.IndexOfUtf8("计算钢筋图"), 0);
}

// Only the first dot splits the name, so "TGjElement.Caption.Get" keeps "Caption.Get" as its
// method name. A name without a dot is its own method name.
TEST(FunList, MethodNameIsTheTextAfterTheFirstDot) {
  TFunList list;
  list.RegisterFunction("TGjElement.Caption.Get", Nothing, {});
  list.RegisterFunction("Plain", Nothing, {});
  EXPECT_EQ(list.Item(*list.IndexOf("TGJELEMENT.CAPTION.GET")).methodName, "Caption.Get");
  EXPECT_EQ(list.Item(*list.IndexOf("PLAIN")).methodName, "Plain");
}

// "f" and "F" share the upper-case key F. The second registration replaces the entry's handler,
// description and parameter list instead of adding one, which the call returning 2 confirms.
TEST(FunList, RegisteringAgainReplacesTheEntry) {
  TFunList list;
  list.RegisterFunction("F", [](NativeCall& c) { c.result = 1; }, {ParamKind::Value}, "first");
  list.RegisterFunction("f", [](NativeCall& c) { c.result = 2; }, {ParamKind::Value, ParamKind::Var}, "second");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Item(0).description, "second");
  EXPECT_EQ(list.Item(0).paramCount, 2);
  // The argument area the call reads from and writes back to; it holds kArgAreaSize slots as the
  // runner provides them.
  Variant area[kArgAreaSize];
  EXPECT_EQ(list.Call(0, nullptr, area).IntegerValue(), 2);
  list.Unregister("F");
  EXPECT_EQ(list.Count(), 0);
  list.Unregister("F");  // absent: nothing happens
}

// The parameter limit is inclusive: exactly kMaxNativeParams kinds are accepted and one more is
// refused. An empty name is refused, and so is NoParams anywhere except as the only kind.
TEST(FunList, InvalidRegistrationsAreRefused) {
  TFunList list;
  std::vector<ParamKind> tooMany(kMaxNativeParams + 1, ParamKind::Value);
  EXPECT_THROW(list.Register("Big", NativeKind::Function, Nothing, tooMany), Error);
  std::vector<ParamKind> most(kMaxNativeParams, ParamKind::Value);
  EXPECT_NO_THROW(list.Register("Most", NativeKind::Function, Nothing, most));
  EXPECT_THROW(list.RegisterFunction("", Nothing, {}), Error);
  EXPECT_THROW(list.Register("Odd", NativeKind::Function, Nothing, {ParamKind::Value, ParamKind::NoParams}), Error);
  // A null handler is also refused with Error, and the message is compared byte for byte with text
  // that embeds the GBK-visible name.
  try {
    list.RegisterFunction("坏", nullptr, {});
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "函数 坏 已经定义");
  }
}

// Call passes the context pointer, the text after the first dot as the method, argCount taken from
// the parameter list (2) and an empty result.
TEST(FunList, CallHandsOverContextMethodAndArgumentArea) {
  TFunList list;
  int object = 7;
  list.RegisterProcedure("Host.Swap", [&](NativeCall& c) {
    EXPECT_EQ(c.context, &object);
    EXPECT_EQ(c.method, "Swap");
    EXPECT_EQ(c.argCount, 2);
    EXPECT_TRUE(c.result.IsEmpty());
    // SetArg writes into the caller's area, which is how the swap shows up in area after the call
    // returns. Reading past argCount throws.
    Variant first = c.Arg(0);
    c.SetArg(0, c.Arg(1));
    c.SetArg(1, first);
    EXPECT_THROW(c.Arg(2), EVariantError);
  }, {ParamKind::Var, ParamKind::Var});
  // The two slots start with different kinds (integer, text), so a swap that only copied values
  // and not kinds would fail the checks below.
  Variant area[kArgAreaSize];
  area[0] = 1;
  area[1] = Variant::Text("b");
  Variant result = list.Call(0, &object, area);
  EXPECT_TRUE(result.IsEmpty());
  EXPECT_EQ(area[0].Gbk(), "b");
  EXPECT_EQ(area[1].IntegerValue(), 1);
}

// FunList() is the process-wide table. The names here mix letter cases, and every one is found
// through the case-insensitive lookup.
TEST(FunList, TheProcessTableHoldsEveryBuiltIn) {
  const char* names[] = {
      "SetLength", "Length", "Insert", "Pos", "Copy", "Delete", "Str", "RANDOMIZE", "UPCASE",
      "IntToHex", "IntToStr", "Format", "AnsiUpperCase", "AnsiLowerCase", "FloatToStr",
      "AnsiCompareStr", "AnsiCompareText", "Trim", "TrimLeft", "TrimRight", "Val", "Date", "Time",
      "Now", "StrToDate", "DateToStr", "DecodeDate", "EncodeDate", "FormatDateTime", "StrToInt",
      "StrToFloat", "FormatFloat", "Max", "Min", "Int", "FRAC", "ROUND", "TRUNC", "SQR", "SQRT",
      "EXP", "LN", "SIN", "COS", "Abs", "ARCCOS", "ARCSIN", "ARCTAN2", "TAN", "COTAN", "HYPOT",
      "DEGTORAD", "RADTODEG", "GRADTORAD", "RADTOGRAD", "CYCLETORAD", "RADTOCYCLE", "COSH",
      "SINH", "TANH", "ARCCOSH", "ARCSINH", "ARCTANH", "LNXP1", "LOG10", "LOG2", "LOGN",
      "INTPOWER", "POWER", "LDEXP", "CEIL", "FLOOR"};
  for (const char* name : names) EXPECT_TRUE(FunList().IndexOfUtf8(name).has_value()) << name;
  // GE rather than EQ, because the table may hold built-ins beyond this list.
  EXPECT_GE(FunList().Count(), static_cast<int>(std::size(names)));
  const TFunListItem& format = FunList().Item(*FunList().IndexOfUtf8("Format"));
  EXPECT_EQ(format.paramKinds, (std::vector<ParamKind>{ParamKind::Value, ParamKind::OpenArray}));
  const TFunListItem& val = FunList().Item(*FunList().IndexOfUtf8("Val"));
  EXPECT_EQ(val.paramKinds, (std::vector<ParamKind>{ParamKind::Value, ParamKind::Var, ParamKind::Var}));
  EXPECT_EQ(FunList().Item(*FunList().IndexOfUtf8("Date")).paramCount, 0);
}

}  // namespace
}  // namespace vornak
