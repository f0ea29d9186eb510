// How a parameter's value text becomes a script value when a script reads
// it (ValueToVariant):
//   - "True" and "False" (any case) are booleans;
//   - the texts of "Gjtbh", "Bz", "GjGhZjN" and of names holding "@" stay
//     texts (an empty one is the empty text);
//   - "GjLx" is a boolean when its text reads as one ("0" false, another
//     number true), else the text;
//   - any other name's text is a real when it reads as a number, else the
//     text; the empty text is the integer 0.
#pragma once

#include <optional>
#include <string_view>

#include "persist/text/extended.h"
#include "script/variant.h"

namespace vornak {

Variant ValueToVariant(std::string_view name, std::string_view text);

// Whether the name's values always stay texts.
bool IsTextParameter(std::string_view name);

// The number the text of value (Variant::ToUtf8) reads back as, when that
// is sure without reading it: an integer, or a whole real of at most 15
// digits, whose text is its digits ("-0" is written "0").  nullopt for
// other values.
std::optional<Extended> WholeNumberOf(const Variant& value);
// ValueToVariant(name, text) for the text of a whole number; nullopt for a
// name whose values stay texts.
std::optional<Variant> WholeNumberReading(std::string_view name, Extended number);

}  // namespace vornak
