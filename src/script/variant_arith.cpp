// The arithmetic of script values: the operand kinds choose integer, real,
// text or boolean arithmetic, then the operator is applied in that domain.
#include <cmath>
#include <cstdint>

#include "script/script_errors.h"
#include "script/script_texts.h"
#include "script/variant.h"

namespace vornak {
namespace {

namespace msg = script_texts;

// Integer and Real convert both operands with ToInteger or ToReal, Text joins the bytes of two
// Strings, and Boolean applies the logical operator to ToBoolean values.
enum class Domain { Integer, Real, Text, Boolean };

// These operators need integers, so outside the Boolean domain they force both operands through
// ToInteger; for example, 2.5 Mod 3.5 rounds halves to even and computes 2 Mod 4 = 2.
bool IsIntegerOp(VariantOp op) {
  switch (op) {
    case VariantOp::IntDiv:
    case VariantOp::Mod:
    case VariantOp::Shl:
    case VariantOp::Shr:
    case VariantOp::And:
    case VariantOp::Or:
    case VariantOp::Xor: return true;
    default: return false;
  }
}

// With a Boolean and a String operand, only these three stay logical; every other operator falls
// back to integer or real arithmetic.
bool IsLogicalOp(VariantOp op) {
  return op == VariantOp::And || op == VariantOp::Or || op == VariantOp::Xor;
}

// The domain of an operation on two Integer/Real/Boolean/String operands.
Domain ChooseDomain(VariantOp op, VariantKind a, VariantKind b) {
  using K = VariantKind;
  // A Boolean is integer-like only next to an Integer: 1 + True is integer arithmetic, but True +
  // True fails the check below and is computed as reals.
  auto intLike = [](K k) { return k == K::Integer || k == K::Boolean; };
  if (intLike(a) && intLike(b) && (a == K::Integer || b == K::Integer))
    return op == VariantOp::Divide ? Domain::Real : Domain::Integer;
  // Two Booleans, or a Boolean with a String.
  bool boolAndText = (a == K::Boolean || a == K::String) && (b == K::Boolean || b == K::String);
  if (boolAndText && (a == K::Boolean || b == K::Boolean)) {
    if (IsLogicalOp(op)) return Domain::Boolean;
    return IsIntegerOp(op) ? Domain::Integer : Domain::Real;
  }
  // Only two Strings under Add are joined; "1" - "2" or 1 + "2" goes to Real, with texts read as
  // numbers, so 1 + "2" gives the real 3.0.
  if (a == K::String && b == K::String && op == VariantOp::Add) return Domain::Text;
  return IsIntegerOp(op) ? Domain::Integer : Domain::Real;
}

// A 64-bit result as an integer when it fits, else as a real.
Variant FromWide(int64_t value) {
  // The operands come from 32-bit values, so sums, differences and products fit in 64 bits;
  // 2147483647 + 1 becomes the real 2147483648.0, as does INT32_MIN div -1.
  if (value >= INT32_MIN && value <= INT32_MAX) return Variant(static_cast<int32_t>(value));
  return Variant(static_cast<double>(value));
}

Variant IntegerArithmetic(VariantOp op, int64_t a, int64_t b) {
  // The low 32 bits, unsigned, so shifts and bitwise operators act on two's-complement bits; the
  // shift count keeps only its low five bits, so 1 Shl 33 gives 2.
  auto bits = [](int64_t v) { return static_cast<uint32_t>(v); };
  switch (op) {
    case VariantOp::Add: return FromWide(a + b);
    case VariantOp::Sub: return FromWide(a - b);
    case VariantOp::Mul: return FromWide(a * b);
    case VariantOp::IntDiv:
      if (b == 0) throw EMathError(msg::kDivByZero);
      // Division truncates toward zero and Mod takes the dividend's sign: -7 div 2 = -3, -7 mod 2
      // = -1.
      return FromWide(a / b);
    case VariantOp::Mod:
      if (b == 0) throw EMathError(msg::kDivByZero);
      return FromWide(a % b);
    case VariantOp::Shl: return static_cast<int32_t>(bits(a) << (bits(b) & 31));
    case VariantOp::Shr: return static_cast<int32_t>(bits(a) >> (bits(b) & 31));
    case VariantOp::And: return static_cast<int32_t>(bits(a) & bits(b));
    case VariantOp::Or: return static_cast<int32_t>(bits(a) | bits(b));
    case VariantOp::Xor: return static_cast<int32_t>(bits(a) ^ bits(b));
    // Arithmetic never sends Divide here: its fast path excludes Divide and ChooseDomain sends it
    // to Real.
    case VariantOp::Divide: break;
  }
  throw EVariantError(msg::kInvalidVariantOp);
}

Variant RealArithmetic(VariantOp op, double a, double b) {
  double result = 0;
  switch (op) {
    case VariantOp::Add: result = a + b; break;
    case VariantOp::Sub: result = a - b; break;
    case VariantOp::Mul: result = a * b; break;
    case VariantOp::Divide:
      // 0/0 or NaN/0 is an invalid operation, any other value over zero (either sign) is a
      // division by zero.
      if (b == 0) throw EMathError(a == 0 || std::isnan(a) ? msg::kInvalidFloatOp : msg::kZeroDivide);
      result = a / b;
      break;
    default: throw EVariantError(msg::kInvalidVariantOp);
  }
  // The result is checked after the operation, so 1e308 * 10 raises "Floating point overflow"
  // instead of returning infinity.
  if (std::isnan(result)) throw EMathError(msg::kInvalidFloatOp);
  if (std::isinf(result)) throw EMathError(msg::kFloatOverflow);
  return result;
}

// ChooseDomain sends only And, Or and Xor here.
Variant BooleanArithmetic(VariantOp op, bool a, bool b) {
  switch (op) {
    case VariantOp::And: return a && b;
    case VariantOp::Or: return a || b;
    case VariantOp::Xor: return a != b;
    default: throw EVariantError(msg::kInvalidVariantOp);
  }
}

// Too long a result is "Out of memory" (from Variant::Text).
Variant Concatenate(std::string_view a, std::string_view b) { return Variant::Text(a, b); }

// Empty, objects and arrays take part in no arithmetic.
bool IsArithmeticOperand(const Variant& v) {
  // Null passes this test so that Arithmetic can return Null for it.
  return v.Kind() != VariantKind::Empty && v.Kind() != VariantKind::Object &&
         v.Kind() != VariantKind::Array;
}

}  // namespace

Variant Arithmetic(VariantOp op, const Variant& a, const Variant& b) {
  // The common case first: two integers.
  if (a.IsInteger() && b.IsInteger() && op != VariantOp::Divide)
    return IntegerArithmetic(op, a.IntegerValue(), b.IntegerValue());
  // Checked before Null, so Null combined with Empty, an object or an array is an error, not Null.
  if (!IsArithmeticOperand(a) || !IsArithmeticOperand(b))
    throw EVariantError(msg::kInvalidVariantOp);
  if (a.IsNull() || b.IsNull()) return Variant::Null();
  switch (ChooseDomain(op, a.Kind(), b.Kind())) {
    case Domain::Integer: return IntegerArithmetic(op, a.ToInteger(), b.ToInteger());
    case Domain::Real: return RealArithmetic(op, a.ToReal(), b.ToReal());
    case Domain::Text: return Concatenate(a.Gbk(), b.Gbk());
    case Domain::Boolean: return BooleanArithmetic(op, a.ToBoolean(), b.ToBoolean());
  }
  throw EVariantError(msg::kInvalidVariantOp);
}

Variant Negate(const Variant& a) {
  switch (a.Kind()) {
    case VariantKind::Empty:
    case VariantKind::Null:
    case VariantKind::Object: return a;  // their text form is empty
    case VariantKind::String:
      if (a.Gbk().empty()) return a;
      break;
    case VariantKind::Array: a.ToText(); break;  // throws: no text form
    default: break;
  }
  // The operands are a Real and a number or text, so the result is computed as a real: -5 gives
  // -5.0, and -"3" gives -3.0.
  return Arithmetic(VariantOp::Sub, Variant(0.0), a);
}

Variant LogicalNot(const Variant& a) {
  switch (a.Kind()) {
    case VariantKind::Boolean: return !a.BooleanValue();
    case VariantKind::Null: return a;
    case VariantKind::Empty:
    case VariantKind::Object: throw EVariantError(msg::kInvalidVariantOp);
    // The bits of the integer form are inverted: Not 0 = -1, Not "5" = -6, and Not 2.5 = ~2 = -3.
    default: return ~a.ToInteger();
  }
}

}  // namespace vornak
