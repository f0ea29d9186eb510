// The typing of parameter values.
#include "calc/param_values.h"

#include <cmath>

#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"

namespace vornak {

// Asked on every parameter read and write: the names are short, so a plain
// loop and the length first.
bool IsTextParameter(std::string_view name) {
  for (char c : name) {
    if (c == '@') return true;
  }
  switch (name.size()) {
    case 2: return SameText(name, "Bz");
    case 4: return SameText(name, "GjBz");
    case 5: return SameText(name, "Gjtbh");
    case 7: return SameText(name, "GjGhZjN");
    default: return false;
  }
}

Variant ValueToVariant(std::string_view name, std::string_view text) {
  if (text.empty()) return IsTextParameter(name) ? Variant::Text("") : Variant(int32_t{0});
  if (SameText(text, "True")) return Variant(true);
  if (SameText(text, "False")) return Variant(false);
  if (SameText(name, "GjLx")) {
    if (std::optional<Extended> number = ParseExtended(text)) return Variant(*number != 0);
  } else if (!IsTextParameter(name)) {
    if (std::optional<Extended> number = ParseExtended(text)) return Variant(static_cast<double>(*number));
  }
  return Variant::FromUtf8(text);
}

std::optional<Extended> WholeNumberOf(const Variant& value) {
  if (value.IsInteger()) return static_cast<Extended>(value.IntegerValue());
  if (!value.IsReal()) return std::nullopt;
  const Extended real = value.RealValue();
  if (!(std::fabs(real) < 1e15L) || real != std::trunc(real)) return std::nullopt;
  return static_cast<Extended>(static_cast<int64_t>(real));
}

std::optional<Variant> WholeNumberReading(std::string_view name, Extended number) {
  if (SameText(name, "GjLx")) return Variant(number != 0);
  if (IsTextParameter(name)) return std::nullopt;
  return Variant(static_cast<double>(number));
}

}  // namespace vornak
