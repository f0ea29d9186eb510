// The platform's identifiers of pen styles, pen modes, brush styles, font
// styles, colours and character sets, as files and the text form store them.
// Identifiers compare case-insensitively.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drawing/graphics_style.h"

namespace vornak {

// One identifier and its value.
struct IdentValue {
  std::string_view ident;
  int32_t value;
};

// Enumerations: the names in member order ("psSolid" is PenStyle::Solid).
std::span<const std::string_view> PenStyleNames();
std::span<const std::string_view> PenModeNames();
std::span<const std::string_view> BrushStyleNames();
std::span<const std::string_view> FontPitchNames();
std::span<const std::string_view> FontStyleNames();  // "fsBold" is bit 0

std::string_view PenStyleName(PenStyle style);
std::string_view PenModeName(PenMode mode);
std::string_view BrushStyleName(BrushStyle style);
std::optional<PenStyle> PenStyleFromName(std::string_view name);
std::optional<PenMode> PenModeFromName(std::string_view name);
std::optional<BrushStyle> BrushStyleFromName(std::string_view name);
// "[fsBold,fsItalic]" style text of a set of FontStyleFlag bits.
std::string FontStyleText(uint8_t style);

// Named colours: the sixteen basic ones, four more, the system colours,
// clNone and clDefault.  A value with two names reads by either and is
// written by the first.
std::span<const IdentValue> ColorIdents();
std::optional<std::string_view> ColorToIdent(Color color);
std::optional<Color> IdentToColor(std::string_view ident);
// The identifier, or "$" and eight hexadecimal digits ("$00FF8040").
std::string ColorToString(Color color);

std::span<const IdentValue> CharsetIdents();
std::optional<std::string_view> CharsetToIdent(uint8_t charset);
std::optional<uint8_t> IdentToCharset(std::string_view ident);

}  // namespace vornak
