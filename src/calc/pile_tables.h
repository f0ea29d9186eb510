// The pile tables: for each pile key (prefix "-" second of a pile code) the
// figure of each segment and the section value "b", and the reinforcement of
// a segment by key, variant and length.  The program carries them as
// constant data (BuiltInPileTables); rows a user adds come from a file of the
// settings folder (pile_table_file.h).  Keys compare without letter case;
// the first matching row wins.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/pile_code.h"

namespace vornak {

// TZgBhTxBhMapEntry: the figures of the upper, middle and lower (or whole)
// segment; "" where the pile has no such segment.
struct PileFigureRow {
  std::string key;
  std::array<std::string, 3> figures;
};

// TZgBhTobMapEntry: the section value "b", mm.
struct PileSectionRow {
  std::string key;
  int32_t b = 0;
};

// The four reinforcement tables, searched in this order.
enum class PileBarTable : uint8_t {
  ZH,       // TZgZHPjMapEntry: ZH-…, by length; N1, N2
  JZHa,     // TZgJZHaPjMapEntry: JZHa-…; N1 to N4
  JZHb,     // TZgJZHbPjMapEntry: JZHb-…; N1, N2
  JAZHab,   // TZgJAZHabPjMapEntry: AZH-…, JAZHa-…, JAZHb-…, by length; N1 to N4
};
inline constexpr int kPileBarTableCount = 4;

// Whether rows of the table have a length range, and N3 and N4.
bool HasLengthRange(PileBarTable table);
bool HasN3N4(PileBarTable table);
// The table that holds the rows of a key's prefix; nullopt for another.
std::optional<PileBarTable> BarTableOfKey(std::string_view key);

// One row: N1 and N2 with their alternatives for a crack width of 0.3 mm
// (the primed columns), N3 and N4 where the table has them, then n and m.
struct PileBarRow {
  std::string key;
  int32_t variant = 0;
  int32_t lo = 0, hi = 0;  // lo < L <= hi, m; 0, 0 where the table has no ranges
  std::string n1, n1Crack, n2, n2Crack, n3, n4;
  int32_t n = 0;
  double m = 0;
};

struct PileTables {
  std::vector<PileFigureRow> figures;
  std::vector<PileSectionRow> sections;
  std::array<std::vector<PileBarRow>, kPileBarTableCount> bars;

  const PileFigureRow* FigureRow(std::string_view key) const;
  const PileSectionRow* SectionRow(std::string_view key) const;
  // The first row of the tables, in their order, matching key, variant and,
  // where the table has ranges, lo < length <= hi.
  const PileBarRow* BarRow(std::string_view key, int32_t variant, int32_t length) const;
};

// The length ranges the atlas tables use.
struct PileRange {
  int32_t lo, hi;
};
inline constexpr std::array<PileRange, 8> kPileRanges = {
    {{0, 10}, {10, 16}, {0, 12}, {12, 18}, {18, 21}, {21, 24}, {24, 27}, {27, 30}}};

// The tables compiled into the program.
const PileTables& BuiltInPileTables();

// What a code gives: the decode, the figure of each segment, "b", the
// segment's row (null where the segment is 0 m long or has no figure), and
// the n and m of the last row found.
struct PileLookup {
  PileCode code;
  std::array<std::string, 3> figures;
  int32_t b = 0;
  std::array<const PileBarRow*, 3> rows{};
  int32_t n = 0;
  double m = 0;
};

// Looks a code up.  Failure is the message for the user: an invalid code or
// one without figure or section row gives "编号<code>可能有错，没有对应的图标！";
// a segment without reinforcement row names the key, variant and length and
// tableFile, where rows may be added.
struct PileLookupResult {
  std::optional<PileLookup> lookup;
  std::string error;
};
PileLookupResult LookUp(std::string_view code, const PileTables& tables, const std::string& tableFile);

}  // namespace vornak
