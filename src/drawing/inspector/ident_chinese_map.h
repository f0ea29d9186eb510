// The value-name tables of the value editors: colours, pen styles, pen
// modes, brush styles, alignments and rectangle kinds, each value with the
// platform's identifier (what a cell holds and files store) and the Chinese
// name the drop-down lists show.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vornak {

struct TIdentChineseMapEntry {
  int32_t value;                // colours 0xBBGGRR or system codes; the others by position
  std::string_view ident;       // "clRed", "psDash" ...
  std::string_view chineseName; // "红色", "破折线" ...
};

// The six tables, in the order a value list's first entry is tried against
// them to choose the edit's picture style.
enum class IdentTable : uint8_t { Colors, PenStyles, PenModes, BrushStyles, Alignments, RectKinds };
inline constexpr int kIdentTableCount = 6;

std::span<const TIdentChineseMapEntry> IdentChineseMap(IdentTable table);
// The table that holds the identifier (case ignored), tried in table order;
// a "$" hexadecimal colour belongs to the colours.
std::optional<IdentTable> TableOfIdent(std::string_view ident);
// The Chinese name of an identifier of any table; nothing when none has it.
std::optional<std::string_view> ChineseNameOfIdent(std::string_view ident);

}  // namespace vornak
