// The value rules of the script engine as tables: arithmetic by operand
// kinds, equality by text form, ordering, negation and conversions.
#include "script/variant.h"

#include <gtest/gtest.h>

#include <cmath>

#include "native_call_helper.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

using test::Describe;
using test::T;

// Turns a computation into one comparable string: the described value on success, or "error: "
// plus the message when it throws Error, so a single expected column in each table can hold both
// results and failures.
std::string Outcome(const std::function<Variant()>& compute) {
  try {
    return Describe(compute());
  } catch (const Error& e) {
    return std::string("error: ") + e.what();
  }
}

// The message expected whenever a text with no number form, such as 'abc' or '', has to become a
// real.
const char* kNoDouble = "error: Could not convert variant of type (String) into type (Double)";

// One row of the arithmetic table; label names the row in a failing expectation, since the Variant
// operands alone would not say which row broke.
struct ArithCase {
  const char* label;
  VariantOp op;
  Variant a, b;
  std::string expected;
};

// Integers and booleans stay integral; text meeting a number becomes a real; text meeting text
// concatenates except for Div, Mod and Sub. True counts as -1, so True + 1 gives Integer 0, while
// True + True goes to the real domain and gives -2. Shr is logical on 32 bits: -16 Shr 28 keeps
// the top four set bits, 15. Mod takes the dividend's sign: 7 Mod -3 is 1 and -7 Mod 3 is -1. Real
// operands of Div round half to even first: 2.5 to 2 and 3.5 to 4. Integer results past the 32-bit
// range widen to a real rather than wrap, but a real quotient beyond it, 1e10 Div 1, throws.
TEST(VariantArithmetic, ChoosesTheDomainByOperandKinds) {
  using O = VariantOp;
  const ArithCase cases[] = {
      {"7 / 2", O::Divide, 7, 2, "Double:3.5"},
      {"7 Div 2", O::IntDiv, 7, 2, "Integer:3"},
      {"'ab' + 'cd'", O::Add, T("ab"), T("cd"), "String:abcd"},
      {"'1' + 2", O::Add, T("1"), 2, "Double:3"},
      {"2 + '1'", O::Add, 2, T("1"), "Double:3"},
      {"'钢' + '筋'", O::Add, T("钢"), T("筋"), "String:钢筋"},
      {"'6' Div '4'", O::IntDiv, T("6"), T("4"), "Integer:1"},
      {"'6' - '4'", O::Sub, T("6"), T("4"), "Double:2"},
      {"'2.5' * 2", O::Mul, T("2.5"), 2, "Double:5"},
      {"1.5 + 1", O::Add, 1.5, 1, "Double:2.5"},
      {"3 * 4", O::Mul, 3, 4, "Integer:12"},
      {"True + 1", O::Add, true, 1, "Integer:0"},
      {"True + True", O::Add, true, true, "Double:-2"},
      {"True And False", O::And, true, false, "Boolean:False"},
      {"True Or 'False'", O::Or, true, T("False"), "Boolean:True"},
      {"True Xor '1'", O::Xor, true, T("1"), "Boolean:False"},
      {"True Div True", O::IntDiv, true, true, "Integer:1"},
      {"True + 1.5", O::Add, true, 1.5, "Double:0.5"},
      {"5 And 3", O::And, 5, 3, "Integer:1"},
      {"5 Or True", O::Or, 5, true, "Integer:-1"},
      {"5 Xor 1", O::Xor, 5, 1, "Integer:4"},
      {"1 Shl 4", O::Shl, 1, 4, "Integer:16"},
      {"-16 Shr 28", O::Shr, -16, 28, "Integer:15"},
      {"7 Mod -3", O::Mod, 7, -3, "Integer:1"},
      {"-7 Mod 3", O::Mod, -7, 3, "Integer:-1"},
      {"2.5 Div 1 (halves to even)", O::IntDiv, 2.5, 1, "Integer:2"},
      {"3.5 Div 1", O::IntDiv, 3.5, 1, "Integer:4"},
      {"'7' Mod 4.0", O::Mod, T("7"), 4.0, "Integer:3"},
      {"MaxInt + 1 widens", O::Add, 2147483647, 1, "Double:2147483648"},
      {"MinInt - 1 widens", O::Sub, -2147483647 - 1, 1, "Double:-2147483649"},
      {"65536 * 65536 widens", O::Mul, 65536, 65536, "Double:4294967296"},
      {"MinInt Div -1 widens", O::IntDiv, -2147483647 - 1, -1, "Double:2147483648"},
      {"Null + 1", O::Add, Variant::Null(), 1, "Null:"},
      {"'x' * Null", O::Mul, T("x"), Variant::Null(), "Null:"},
      {"Empty + 1", O::Add, Variant(), 1, "error: Invalid variant operation"},
      {"Empty + Null", O::Add, Variant(), Variant::Null(), "error: Invalid variant operation"},
      {"array + 1", O::Add, Variant::NewArray(1), 1, "error: Invalid variant operation"},
      {"object + 1", O::Add, Variant::Object(nullptr), 1, "error: Invalid variant operation"},
      {"'abc' + 1", O::Add, T("abc"), 1, kNoDouble},
      {"'' + 1", O::Add, T(""), 1, kNoDouble},
      {"'ab' - 'cd'", O::Sub, T("ab"), T("cd"), kNoDouble},
      {"'x' Div 2", O::IntDiv, T("x"), 2,
       "error: Could not convert variant of type (String) into type (Integer)"},
      {"True And 'maybe'", O::And, true, T("maybe"),
       "error: Could not convert variant of type (String) into type (Boolean)"},
      {"7 Div 0", O::IntDiv, 7, 0, "error: Division by zero"},
      {"7 Mod 0", O::Mod, 7, 0, "error: Division by zero"},
      {"1 / 0", O::Divide, 1, 0, "error: Floating point division by zero"},
      {"0 / 0", O::Divide, 0, 0, "error: Invalid floating point operation"},
      {"1e308 * 10", O::Mul, 1e308, 10, "error: Floating point overflow"},
      {"1e10 Div 1", O::IntDiv, 1e10, 1, "error: Variant overflow"},
  };
  // Each row runs separately, so every disagreeing row is reported, not only the first.
  for (const ArithCase& c : cases)
    EXPECT_EQ(Outcome([&] { return Arithmetic(c.op, c.a, c.b); }), c.expected) << c.label;
}

// A numeric text or boolean negates to a real (-True is 1 because True is -1), while an empty
// text, Null and Empty come back unchanged.
TEST(VariantArithmetic, NegationGivesARealUnlessTheTextFormIsEmpty) {
  const struct {
    const char* label;
    Variant a;
    std::string expected;
  } cases[] = {
      {"-5", 5, "Double:-5"},
      {"-2.5", 2.5, "Double:-2.5"},
      {"-'3'", T("3"), "Double:-3"},
      {"-True", true, "Double:1"},
      {"-''", T(""), "String:"},
      {"-Null", Variant::Null(), "Null:"},
      {"-Empty", Variant(), "Empty:"},
      {"-'abc'", T("abc"), kNoDouble},
  };
  for (const auto& c : cases) EXPECT_EQ(Outcome([&] { return Negate(c.a); }), c.expected) << c.label;
}

// Not works on bits for numbers: 5 gives -6, and 2.5 first rounds half to even to 2, giving -3;
// the text '0' converts to 0, giving -1.
TEST(VariantArithmetic, NotInvertsBooleansAndIntegerBits) {
  const struct {
    Variant a;
    std::string expected;
  } cases[] = {
      {true, "Boolean:False"},
      {false, "Boolean:True"},
      {5, "Integer:-6"},
      {2.5, "Integer:-3"},
      {T("0"), "Integer:-1"},
      {Variant::Null(), "Null:"},
      {Variant(), "error: Invalid variant operation"},
  };
  // The expected string also serves as the label, since these rows carry none.
  for (const auto& c : cases) EXPECT_EQ(Outcome([&] { return LogicalNot(c.a); }), c.expected) << c.expected;
}

// Equality compares text forms, so '' = 0 is false because "" differs from "0", Null = '' holds
// because Null prints as "", and 0.1 + 0.2 equals 0.3 because both print with the same digits. An
// array has no text form and throws.
TEST(VariantCompare, EqualityComparesTextForms) {
  const struct {
    const char* label;
    Variant a, b;
    bool equal;
  } cases[] = {
      {"Bz='' : '' = 0", T(""), 0, false},
      {"Bz=0 : 0 = 0", 0, 0, true},
      {"Bz='0' : '0' = 0", T("0"), 0, true},
      {"3 = 3.0", 3, 3.0, true},
      {"3.0 = '3'", 3.0, T("3"), true},
      {"0.1 + 0.2 = 0.3 by printed digits", 0.1 + 0.2, 0.3, true},
      {"3 = 3.0000000000000004 by printed digits", 3, 3.0000000000000004, true},
      {"1000000 <> 1000000.0000001", 1000000, 1000000.0000001, false},
      {"0 <> 1E-20", 0, 1e-20, false},
      {"-0.0 = 0", -0.0, 0, true},
      {"7 <> 7.5", 7.5, 7, false},
      {"2.5 = '2.50'", 2.5, T("2.50"), false},
      {"'a' = 'A'", T("a"), T("A"), false},
      {"True = 'True'", true, T("True"), true},
      {"Null = ''", Variant::Null(), T(""), true},
      {"'钢筋' = '钢筋'", T("钢筋"), T("钢筋"), true},
  };
  for (const auto& c : cases) EXPECT_EQ(TextEqual(c.a, c.b), c.equal) << c.label;
  EXPECT_THROW(TextEqual(Variant::NewArray(0), T("")), EVariantError);
}

// Two texts compare bytewise with high bytes unsigned, so '10' < '9'; a text against a number
// compares as reals, so '10' > 9 and a non-numeric text throws. True is -1 when compared as an
// integer, so it sorts below 0 and below False. Empty sorts below Null, and Null sorts below 0.
TEST(VariantCompare, OrderingFollowsOperandKinds) {
  const struct {
    const char* label;
    Variant a, b;
    int order;
  } cases[] = {
      {"'10' < '9' as texts", T("10"), T("9"), -1},
      {"10 > 9", 10, 9, 1},
      {"'10' > 9 as reals", T("10"), 9, 1},
      {"2.5 > 2", 2.5, 2, 1},
      {"'ab' < 'abc'", T("ab"), T("abc"), -1},
      {"'b' > 'B'", T("b"), T("B"), 1},
      {"high bytes are unsigned", T("钢"), T("z"), 1},
      {"True < 0 as integers", true, 0, -1},
      {"False < True", false, true, -1},
      {"True = 'True'", true, T("True"), 0},
      {"Null < 0", Variant::Null(), 0, -1},
      {"Empty < Null", Variant(), Variant::Null(), -1},
      {"Null = Null", Variant::Null(), Variant::Null(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CompareOrder(c.a, c.b), c.order) << c.label;
  EXPECT_THROW(CompareOrder(T("x"), 1), EVariantError);
  EXPECT_THROW(CompareOrder(Variant::NewArray(0), 1), EVariantError);
}

// A conditional jump takes the false branch for False, zero in any kind, and the texts '0' and
// 'false'; every other listed value, including 0.5 and 'True', counts as true.
TEST(VariantCompare, ConditionalJumpTestsAgainstFalse) {
  const struct {
    Variant a;
    bool isFalse;
  } cases[] = {
      {false, true}, {0, true},        {0.0, true},         {T("0"), true},     {T("false"), true},
      {true, false}, {1, false},       {-1, false},         {0.5, false},       {T("1"), false},
      {T("True"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsScriptFalse(c.a), c.isFalse) << Describe(c.a);
}

// Reals print without a trailing fraction when whole. ToInteger rounds halves to even (7.5 to 8,
// 6.5 to 6, -6.5 to -6), trims spaces from a text first, and throws beyond the 32-bit range, as
// 3e9 does.
TEST(VariantConversion, TextFormsAndRounding) {
  EXPECT_EQ(Variant(3.0).ToText(), "3");
  EXPECT_EQ(Variant(2.5).ToText(), "2.5");
  EXPECT_EQ(Variant(-5).ToText(), "-5");
  EXPECT_EQ(Variant(true).ToText(), "True");
  EXPECT_EQ(Variant::Null().ToText(), "");
  EXPECT_EQ(Variant(7.5).ToInteger(), 8);
  EXPECT_EQ(Variant(6.5).ToInteger(), 6);
  EXPECT_EQ(Variant(-6.5).ToInteger(), -6);
  EXPECT_EQ(T(" 12.5 ").ToInteger(), 12);
  EXPECT_EQ(T("1E3").ToReal(), 1000.0);
  EXPECT_TRUE(T("TRUE").ToBoolean());
  EXPECT_TRUE(T("2").ToBoolean());
  EXPECT_EQ(T("钢筋").Gbk(), "\xB8\xD6\xBD\xEE");
  // Gbk returns the stored bytes, while ToUtf8 converts them back to the UTF-8 the test wrote.
  EXPECT_EQ(T("钢筋").ToUtf8(), "钢筋");
  EXPECT_THROW(T("abc").ToBoolean(), EVariantError);
  EXPECT_THROW(Variant(3e9).ToInteger(), EVariantError);
  EXPECT_THROW(Variant::NewArray(0).ToText(), EVariantError);
}

// A copied text points at the same bytes, and reassigning the original leaves the copy intact.
TEST(VariantStorage, CopiesShareTextsAndArraysCopyOnWrite) {
  Variant text = T("shared text");
  Variant copy = text;
  EXPECT_EQ(copy.Gbk().data(), text.Gbk().data());
  text = 1;
  EXPECT_EQ(copy.ToUtf8(), "shared text");

  // NewArray takes the high bound, not a length: NewArray(2) has items 0 to 2, so index 3 is out
  // of range.
  Variant a = Variant::NewArray(2);
  a.SetArrayItem(1, T("one"));
  // Writing through the copy b must leave a unchanged, proving the array was copied at the write.
  Variant b = a;
  b.SetArrayItem(1, 5);
  EXPECT_EQ(Describe(a.ArrayItem(1)), "String:one");
  EXPECT_EQ(Describe(b.ArrayItem(1)), "Integer:5");
  EXPECT_EQ(a.ArrayHigh(), 2);
  EXPECT_THROW(a.ArrayItem(3), EVariantError);
  EXPECT_THROW(a.SetArrayItem(-1, 0), EVariantError);
  EXPECT_THROW(Variant(1).ArrayHigh(), EVariantError);

  // The assignment reads an item of the array that the same assignment releases, so the value must
  // survive the release.
  Variant holder = Variant::NewArray(0);
  holder.SetArrayItem(0, T("inner"));
  holder = holder.ArrayItem(0);  // the value lives in the array being released
  EXPECT_EQ(holder.ToUtf8(), "inner");

  // Because of copy on write, the stored item is a snapshot of a before the write; its item 0 was
  // never set and stays Empty.
  a.SetArrayItem(0, a);  // an array holding its former self: no cycle
  EXPECT_TRUE(a.ArrayItem(0).IsArray());
  EXPECT_TRUE(a.ArrayItem(0).ArrayItem(0).IsEmpty());
}

// Builds 200000 levels with each inner array held twice, then drops the outermost; a recursive
// release would exhaust the stack.
TEST(VariantStorage, DeeplyNestedArraysAreFreedWithoutRecursion) {
  Variant nested = Variant::NewArray(1);
  for (int i = 0; i < 200000; ++i) {
    Variant outer = Variant::NewArray(1);
    outer.SetArrayItem(0, nested);
    outer.SetArrayItem(1, nested);  // two references to each level
    nested = std::move(outer);
  }
  nested = 0;  // must not overflow the stack
  SUCCEED();
}

// NewArray(-1) is the one negative bound accepted, giving an empty array whose high bound is -1;
// -2 and kMaxArrayLength throw.
TEST(VariantStorage, RunawaySizesAreRefused) {
  EXPECT_THROW(Variant::NewArray(Variant::kMaxArrayLength), EVariantError);
  EXPECT_THROW(Variant::NewArray(-2), EVariantError);
  EXPECT_EQ(Variant::NewArray(-1).ArrayHigh(), -1);
}

}  // namespace
}  // namespace vornak
