// Comparison of script values: equality by text form, ordering by kinds.
#include <cmath>
#include <cstring>
#include <optional>

#include "script/script_errors.h"
#include "script/script_texts.h"
#include "script/variant.h"

namespace vornak {
namespace {

namespace msg = script_texts;

template <typename T>
int Sign(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Unsigned bytes; a prefix comes before the longer text.
int CompareBytes(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  if (c != 0) return c < 0 ? -1 : 1;
  return Sign(a.size(), b.size());
}

int CompareReals(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) throw EMathError(msg::kInvalidFloatOp);
  return Sign(a, b);
}

// Empty and Null before every other value: their rank, or 2 for the rest.
int MissingRank(const Variant& v) {
  if (v.IsEmpty()) return 0;
  return v.IsNull() ? 1 : 2;
}

// An integer and a real without printing them: nullopt when only their
// texts can tell.  A real prints as the integer's digits exactly when it
// equals the integer or lies within its 15th significant digit.
std::optional<bool> IntegerEqualsReal(int32_t i, double r) {
  if (r == i) return true;
  if (i == 0 || std::fabs(r - i) > 1e-12 * std::fabs(static_cast<double>(i))) return false;
  return std::nullopt;
}

}  // namespace

bool TextEqual(const Variant& a, const Variant& b) {
  if (a.IsString() && b.IsString()) return a.Gbk() == b.Gbk();
  if (a.IsInteger() && b.IsInteger()) return a.IntegerValue() == b.IntegerValue();
  if (a.IsReal() && b.IsReal() && a.RealValue() == b.RealValue()) return true;
  if (a.IsInteger() && b.IsReal())
    if (std::optional<bool> equal = IntegerEqualsReal(a.IntegerValue(), b.RealValue())) return *equal;
  if (a.IsReal() && b.IsInteger())
    if (std::optional<bool> equal = IntegerEqualsReal(b.IntegerValue(), a.RealValue())) return *equal;
  return a.ToText() == b.ToText();
}

int CompareOrder(const Variant& a, const Variant& b) {
  using K = VariantKind;
  if (a.IsInteger() && b.IsInteger()) return Sign(a.IntegerValue(), b.IntegerValue());
  if (a.IsArray() || b.IsArray() || a.IsObject() || b.IsObject())
    throw EVariantError(msg::kInvalidVariantOp);
  int rankA = MissingRank(a), rankB = MissingRank(b);
  if (rankA < 2 || rankB < 2) return Sign(rankA, rankB);
  K ka = a.Kind(), kb = b.Kind();
  bool boolA = ka == K::Boolean, boolB = kb == K::Boolean;
  if ((ka == K::Integer && boolB) || (boolA && kb == K::Integer))
    return Sign(a.ToInteger(), b.ToInteger());
  if ((boolA || boolB) && (boolA || ka == K::String) && (boolB || kb == K::String))
    return Sign(a.ToBoolean(), b.ToBoolean());
  if (ka == K::String && kb == K::String) return CompareBytes(a.Gbk(), b.Gbk());
  return CompareReals(a.ToReal(), b.ToReal());
}

bool IsScriptFalse(const Variant& a) {
  switch (a.Kind()) {
    case VariantKind::Boolean: return !a.BooleanValue();
    case VariantKind::Integer: return a.IntegerValue() == 0;
    default: return CompareOrder(a, Variant(false)) == 0;
  }
}

}  // namespace vornak
