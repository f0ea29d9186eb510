// The pile tables compiled into the program, and the look-up of a code.
#include "calc/pile_tables.h"

#include "calc/pile_texts.h"
#include "persist/text/format.h"
#include "persist/text/integer_text.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// The figures, one per segment drawing of the atlas.
constexpr const char* kZH = "整根桩ZH-25~50-XXX(P16)";
constexpr const char* kAZH = "整根桩AZH-30~50-XXX(P27)";
constexpr const char* kJZHaUpper = "接桩(上段)JZHa-X40~X50-XXXX(P18)";
constexpr const char* kJZHaMiddle = "接桩(中段)JZHa-X40~X50-XXXX(P18)";
constexpr const char* kJZHaLower = "接桩(下段)JZHa-X40~X50-XXXX(P18)";
constexpr const char* kJZHbSmallUpper = "接桩(上段)JZHb-225~230-XXX(P20)";
constexpr const char* kJZHbSmallLower = "接桩(下段)JZHb-225~230-XXX(P20)";
constexpr const char* kJZHbUpper = "接桩(上段)JZHb-X35~X50-XXXX(P21)";
constexpr const char* kJZHbMiddle = "接桩(中段)JZHb-X35~X50-XXXX(P21)";
constexpr const char* kJZHbLower = "接桩(下段)JZHb-X35~X50-XXXX(P21)";
constexpr const char* kJAZHaUpper = "接桩(上段)JAZHa-X40~X50-XXXX(P29)";
constexpr const char* kJAZHaMiddle = "接桩(中段)JAZHa-X40~X50-XXXX(P30)";
constexpr const char* kJAZHaLower = "接桩(下段)JAZHa-X40~X50-XXXX(P31)";
constexpr const char* kJAZHbUpper = "接桩(上段)JAZHb-X30~X50-XXXXA(P32)";
constexpr const char* kJAZHbMiddle = "接桩(中段)JAZHb-X30~X50-XXXXB(P33)";
constexpr const char* kJAZHbLower = "接桩(下段)JAZHb-X30~X50-XXXXC(P34)";

// Each key's three figures are the upper, middle and lower segment in that order. ZH and AZH keys
// fill only the third slot. Keys whose number starts with 2 leave the middle slot "", and those
// starting with 3 fill all three. LookUp copies the array whole.
std::vector<PileFigureRow> FigureRows() {
  return {
      {"ZH-25", {"", "", kZH}},
      {"ZH-30", {"", "", kZH}},
      {"ZH-35", {"", "", kZH}},
      {"ZH-40", {"", "", kZH}},
      {"ZH-45", {"", "", kZH}},
      {"ZH-50", {"", "", kZH}},
      {"AZH-30", {"", "", kAZH}},
      {"AZH-35", {"", "", kAZH}},
      {"AZH-40", {"", "", kAZH}},
      {"AZH-45", {"", "", kAZH}},
      {"AZH-50", {"", "", kAZH}},
      {"JZHa-240", {kJZHaUpper, "", kJZHaLower}},
      {"JZHa-245", {kJZHaUpper, "", kJZHaLower}},
      {"JZHa-250", {kJZHaUpper, "", kJZHaLower}},
      {"JZHa-340", {kJZHaUpper, kJZHaMiddle, kJZHaLower}},
      {"JZHa-345", {kJZHaUpper, kJZHaMiddle, kJZHaLower}},
      {"JZHa-350", {kJZHaUpper, kJZHaMiddle, kJZHaLower}},
      {"JZHb-225", {kJZHbSmallUpper, "", kJZHbSmallLower}},
      {"JZHb-230", {kJZHbSmallUpper, "", kJZHbSmallLower}},
      {"JZHb-235", {kJZHbUpper, "", kJZHbLower}},
      {"JZHb-240", {kJZHbUpper, "", kJZHbLower}},
      {"JZHb-245", {kJZHbUpper, "", kJZHbLower}},
      {"JZHb-250", {kJZHbUpper, "", kJZHbLower}},
      {"JZHb-335", {kJZHbUpper, kJZHbMiddle, kJZHbLower}},
      {"JZHb-340", {kJZHbUpper, kJZHbMiddle, kJZHbLower}},
      {"JZHb-345", {kJZHbUpper, kJZHbMiddle, kJZHbLower}},
      {"JZHb-350", {kJZHbUpper, kJZHbMiddle, kJZHbLower}},
      {"JAZHa-240", {kJAZHaUpper, "", kJAZHaLower}},
      {"JAZHa-245", {kJAZHaUpper, "", kJZHaLower}},
      {"JAZHa-250", {kJAZHaUpper, "", kJZHaLower}},
      {"JAZHa-340", {kJAZHaUpper, kJAZHaMiddle, kJAZHaLower}},
      {"JAZHa-345", {kJAZHaUpper, kJAZHaMiddle, kJAZHaLower}},
      {"JAZHa-350", {kJAZHaUpper, kJAZHaMiddle, kJAZHaLower}},
      {"JAZHb-230", {kJAZHbUpper, "", kJAZHbLower}},
      {"JAZHb-235", {kJAZHbUpper, "", kJAZHbLower}},
      {"JAZHb-240", {kJAZHbUpper, "", kJZHbLower}},
      {"JAZHb-245", {kJAZHbUpper, "", kJZHbLower}},
      {"JAZHb-250", {kJAZHbUpper, "", kJZHbLower}},
      {"JAZHb-330", {kJAZHbUpper, kJAZHbMiddle, kJAZHbLower}},
      {"JAZHb-335", {kJAZHbUpper, kJAZHbMiddle, kJAZHbLower}},
      {"JAZHb-340", {kJAZHbUpper, kJAZHbMiddle, kJAZHbLower}},
      {"JAZHb-345", {kJAZHbUpper, kJAZHbMiddle, kJAZHbLower}},
      {"JAZHb-350", {kJAZHbUpper, kJAZHbMiddle, kJAZHbLower}},
  };
}

// The section value b per key, in mm. Keys ending in the same two digits share a value across
// tables: ZH-40, JZHb-340 and JAZHa-240 all give 500. LookUp refuses a key that has a figure row
// but no row here.
std::vector<PileSectionRow> SectionRows() {
  return {
      {"ZH-25", 250},     {"ZH-30", 350},     {"ZH-35", 400},     {"ZH-40", 500},     {"ZH-45", 500},
      {"ZH-50", 600},     {"AZH-30", 350},    {"AZH-35", 400},    {"AZH-40", 500},    {"AZH-45", 500},
      {"AZH-50", 600},    {"JZHa-240", 500},  {"JZHa-340", 500},  {"JZHa-245", 500},  {"JZHa-345", 500},
      {"JZHa-250", 600},  {"JZHa-350", 600},  {"JZHb-225", 250},  {"JZHb-230", 350},  {"JZHb-235", 400},
      {"JZHb-335", 400},  {"JZHb-240", 500},  {"JZHb-340", 500},  {"JZHb-245", 500},  {"JZHb-345", 500},
      {"JZHb-250", 600},  {"JZHb-350", 600},  {"JAZHa-240", 500}, {"JAZHa-340", 500}, {"JAZHa-245", 500},
      {"JAZHa-345", 500}, {"JAZHa-250", 600}, {"JAZHa-350", 600}, {"JAZHb-230", 350}, {"JAZHb-330", 350},
      {"JAZHb-235", 400}, {"JAZHb-335", 400}, {"JAZHb-240", 500}, {"JAZHb-340", 500}, {"JAZHb-245", 500},
      {"JAZHb-345", 500}, {"JAZHb-250", 600}, {"JAZHb-350", 600},
  };
}

// The reinforcement rows the program ships: only rows whose bars are known
// here; a user adds the others of the atlas in the table file.  The row
// ZH-35 B 0–12 m gives N1 4B16 and N2 4B14; its crack-width alternatives
// repeat them and n, m are not known (0).
std::array<std::vector<PileBarRow>, kPileBarTableCount> BarRows() {
  // The outer braces initialise the std::array itself. Its four vectors follow the enum order ZH,
  // JZHa, JZHb, JAZHab, and BarRow indexes them by the enum's value. Tables without ranges keep lo
  // and hi at 0, and those without N3 and N4 keep them "".
  return {{
      {
          {"ZH-25", 0, 0, 12, "4B14", "4B14", "", "", "", "", 3, 66.6},
          {"ZH-35", 1, 0, 12, "4B16", "4B16", "4B14", "4B14", "", "", 0, 0.0},
          {"ZH-35", 1, 12, 18, "4B16", "4B16", "4B16", "4B14", "", "", 5, 60.0},
          {"ZH-50", 2, 27, 30, "4B25", "4B25", "4B25", "4B25", "", "", 8, 56.3},
      },
      {
          {"JZHa-240", 0, 0, 0, "4B18", "4B16", "4B16", "4B14", "4B25", "4B18", 3, 50.0},
      },
      {
          {"JZHb-225", 1, 0, 0, "4B16", "4B16", "", "", "", "", 3, 46.7},
          {"JZHb-245", 0, 0, 0, "4B18", "4B16", "4B18", "4B16", "", "", 0, 0.0},
      },
      {
          {"AZH-40", 0, 0, 10, "4B16", "4B16", "", "", "4B25", "4B18", 5, 70.0},
          {"JAZHa-350", 1, 10, 16, "4B20", "4B20", "4B20", "4B20", "4B28", "4B20", 7, 64.3},
      },
  }};
}

// The size test keeps a text shorter than the prefix from matching, and the comparison ignores
// letter case, so "zh-25" starts with "ZH-".
bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && SameText(text.substr(0, start.size()), start);
}

std::string LengthText(int32_t length) { return IntToStr(length) + "m"; }

}  // namespace

// Only ZH and JAZHab rows carry lo and hi. BarRow ignores them for the other two tables and
// matches any length there.
bool HasLengthRange(PileBarTable table) { return table == PileBarTable::ZH || table == PileBarTable::JAZHab; }

bool HasN3N4(PileBarTable table) { return table == PileBarTable::JZHa || table == PileBarTable::JAZHab; }

// "AZH-30" does not start with "ZH-", so the first test takes only ZH keys. AZH, JAZHa and JAZHb
// keys all share the JAZHab table, and a key with any other prefix gives nullopt.
std::optional<PileBarTable> BarTableOfKey(std::string_view key) {
  if (StartsWithNoCase(key, "ZH-")) return PileBarTable::ZH;
  if (StartsWithNoCase(key, "JZHa-")) return PileBarTable::JZHa;
  if (StartsWithNoCase(key, "JZHb-")) return PileBarTable::JZHb;
  if (StartsWithNoCase(key, "AZH-") || StartsWithNoCase(key, "JAZHa-") || StartsWithNoCase(key, "JAZHb-")) {
    return PileBarTable::JAZHab;
  }
  return std::nullopt;
}

// A linear scan in order, so when two rows share a key the earlier one wins. The pointer points
// into figures and stays valid only while that vector is unchanged; null when no key matches.
const PileFigureRow* PileTables::FigureRow(std::string_view key) const {
  for (const PileFigureRow& row : figures) {
    if (SameText(row.key, key)) return &row;
  }
  return nullptr;
}

const PileSectionRow* PileTables::SectionRow(std::string_view key) const {
  for (const PileSectionRow& row : sections) {
    if (SameText(row.key, key)) return &row;
  }
  return nullptr;
}

// Tables are searched in enum order and each table's rows in order, so the first match anywhere
// wins.
const PileBarRow* PileTables::BarRow(std::string_view key, int32_t variant, int32_t length) const {
  for (int t = 0; t < kPileBarTableCount; ++t) {
    const bool ranged = HasLengthRange(static_cast<PileBarTable>(t));
    for (const PileBarRow& row : bars[static_cast<size_t>(t)]) {
      if (!SameText(row.key, key) || row.variant != variant) continue;
      // Ranges are open below and closed above. For ZH-35 variant 1, length 12 takes the 0–12 row
      // (0 < 12 <= 12) and 13 takes the 12–18 row. In a ranged table, a length of 0 or above every
      // hi finds nothing.
      if (!ranged || (row.lo < length && length <= row.hi)) return &row;
    }
  }
  return nullptr;
}

const PileTables& BuiltInPileTables() {
  // Built once, on the first call. A function-local static's initialisation is thread-safe in C++,
  // and the reference stays valid for the rest of the run.
  static const PileTables tables{FigureRows(), SectionRows(), BarRows()};
  return tables;
}

// The figure and section rows must both exist first. After that, each segment with a positive
// length needs its own bar row, and the first segment without one ends the look-up with a message
// that names tableFile.
PileLookupResult LookUp(std::string_view text, const PileTables& tables, const std::string& tableFile) {
  PileLookupResult result;
  const std::string invalid = Format(pile_texts::kNoFigure, {std::string(text)});
  // A text that Decode rejects gives the same message as a key without a figure or section row.
  std::optional<PileCode> code = Decode(text);
  if (!code) return {std::nullopt, invalid};
  const PileFigureRow* figures = tables.FigureRow(code->key);
  const PileSectionRow* section = tables.SectionRow(code->key);
  if (!figures || !section) return {std::nullopt, invalid};
  PileLookup lookup;
  lookup.code = *code;
  lookup.figures = figures->figures;
  lookup.b = section->b;
  // Segments are taken upper, middle, lower, matching the order of the figures, so rows[i] pairs
  // with figures[i].
  const std::array<int32_t, 3> lengths = {code->upper, code->middle, code->lower};
  for (size_t i = 0; i < lengths.size(); ++i) {
    // A segment of 0 m or less keeps its rows entry null and needs no bar row.
    if (lengths[i] <= 0) continue;
    const PileBarRow* row = tables.BarRow(code->key, code->variant, lengths[i]);
    if (!row) {
      return {std::nullopt, Format(pile_texts::kNoBarRow, {std::string(text), code->key, VariantLetter(code->variant),
                                                           LengthText(lengths[i]), tableFile})};
    }
    lookup.rows[i] = row;
    // Each row found overwrites n and m, so they end as those of the last segment that has a
    // length.
    lookup.n = row->n;
    lookup.m = row->m;
  }
  return {lookup, ""};
}

}  // namespace vornak
