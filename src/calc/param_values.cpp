// The typing of parameter values.
#include "calc/param_values.h"

#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"

namespace vornak {

bool IsTextParameter(std::string_view name) {
  return name.find('@') != std::string_view::npos || SameText(name, "Gjtbh") || SameText(name, "Bz") ||
         SameText(name, "GjBz") || SameText(name, "GjGhZjN");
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

}  // namespace vornak
