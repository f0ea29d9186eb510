// Reading the user's pile reinforcement rows.
#include "calc/pile_table_file.h"

#include <cmath>
#include <optional>
#include <vector>

#include "calc/bar_spec.h"
#include "calc/pile_texts.h"
#include "persist/containers/byte_stream.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/settings_paths.h"

namespace vornak {
namespace {

namespace texts = pile_texts;

constexpr uint64_t kMaxFileBytes = 1u << 20;

struct TableName {
  std::string_view name;
  PileBarTable table;
};
constexpr TableName kTableNames[] = {{"ZH", PileBarTable::ZH},
                                     {"JZHa", PileBarTable::JZHa},
                                     {"JZHb", PileBarTable::JZHb},
                                     {"JAZHab", PileBarTable::JAZHab}};

std::string_view NameOf(PileBarTable table) {
  for (const TableName& entry : kTableNames) {
    if (entry.table == table) return entry.name;
  }
  return {};
}

// A whole number of digits only.
std::optional<int32_t> Whole(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return ParseInt32(text);
}

bool BarTextReads(const std::string& text) {
  if (text.empty()) return true;
  const ParsedBarSpec parsed = ParseBarSpec(text);
  return !parsed.faulty && parsed.hasCount && parsed.bar.Gs > 0 && parsed.bar.Gh >= 1 && parsed.bar.Gh <= 6 &&
         parsed.hasDiameter && parsed.bar.Zj > 0 && !parsed.hasSpacing;
}

bool Overlaps(const PileBarRow& a, const PileBarRow& b, bool ranged) {
  if (!SameText(a.key, b.key) || a.variant != b.variant) return false;
  return !ranged || (a.lo < b.hi && b.lo < a.hi);
}

// The cells of a line, blanks around each dropped.
std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    const size_t comma = line.find(',', start);
    cells.emplace_back(TrimBlanks(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return cells;
}

size_t ColumnCount(PileBarTable table) {
  return 8 + (HasLengthRange(table) ? 2 : 0) + (HasN3N4(table) ? 2 : 0);
}

// The row of a line's cells, or the fault.
std::string RowOfCells(const std::vector<std::string>& cells, PileBarTable table, PileBarRow& row) {
  if (cells.size() != ColumnCount(table)) {
    return Format(texts::kColumnCount, {static_cast<int64_t>(ColumnCount(table)), static_cast<int64_t>(cells.size())});
  }
  size_t i = 0;
  row.key = cells[i++];
  std::optional<int32_t> variant = Whole(cells[i]);
  if (!variant || *variant > 2) return Format(texts::kBadVariant, {cells[i]});
  row.variant = *variant;
  ++i;
  if (HasLengthRange(table)) {
    std::optional<int32_t> lo = Whole(cells[i]), hi = Whole(cells[i + 1]);
    if (!lo || !hi) return Format(texts::kBadRange, {cells[i], cells[i + 1]});
    row.lo = *lo, row.hi = *hi;
    i += 2;
  }
  row.n1 = cells[i++], row.n1Crack = cells[i++], row.n2 = cells[i++], row.n2Crack = cells[i++];
  if (HasN3N4(table)) row.n3 = cells[i++], row.n4 = cells[i++];
  std::optional<int32_t> n = Whole(cells[i]);
  if (!n) return Format(texts::kBadN, {cells[i]});
  row.n = *n;
  ++i;
  std::optional<Extended> m = ParseExtended(cells[i]);
  if (!m || !std::isfinite(static_cast<double>(*m)) || *m < 0) return Format(texts::kBadM, {cells[i]});
  row.m = static_cast<double>(*m);
  return "";
}

// The fault of one line; a table name switches table (-1: none yet, or a
// name not known).
std::string ReadLine(std::string_view line, int& table, PileTables& tables) {
  if (line.front() == '[') {
    const std::string_view name = TrimBlanks(line.substr(1, line.back() == ']' ? line.size() - 2 : line.size() - 1));
    table = -1;
    for (const TableName& entry : kTableNames) {
      if (SameText(entry.name, name)) table = static_cast<int>(entry.table);
    }
    return table >= 0 ? "" : Format(texts::kUnknownTable, {std::string(name)});
  }
  if (table < 0) return std::string(texts::kRowBeforeTable);
  const auto which = static_cast<PileBarTable>(table);
  PileBarRow row;
  std::string fault = RowOfCells(Cells(line), which, row);
  if (fault.empty()) fault = CheckPileBarRow(tables, which, row);
  if (fault.empty()) tables.bars[static_cast<size_t>(table)].push_back(std::move(row));
  return fault;
}

}  // namespace

std::string CheckPileBarRow(const PileTables& tables, PileBarTable table, const PileBarRow& row) {
  if (!tables.FigureRow(row.key) || !tables.SectionRow(row.key)) return Format(texts::kUnknownKey, {row.key});
  if (BarTableOfKey(row.key) != table) return Format(texts::kKeyOfOtherTable, {row.key, std::string(NameOf(table))});
  if (row.variant < 0 || row.variant > 2) return Format(texts::kBadVariant, {IntToStr(row.variant)});
  const bool ranged = HasLengthRange(table);
  if (ranged) {
    bool known = false;
    for (const PileRange& range : kPileRanges) known = known || (range.lo == row.lo && range.hi == row.hi);
    if (!known) return Format(texts::kBadRange, {IntToStr(row.lo), IntToStr(row.hi)});
  }
  if (row.n1.empty() || row.n1Crack.empty()) return std::string(texts::kMissingN1);
  for (const std::string* bar : {&row.n1, &row.n1Crack, &row.n2, &row.n2Crack, &row.n3, &row.n4}) {
    if (!BarTextReads(*bar)) return Format(texts::kBadBar, {*bar});
  }
  if (!HasN3N4(table) && (!row.n3.empty() || !row.n4.empty())) return Format(texts::kBadBar, {row.n3 + row.n4});
  if (row.n < 0) return Format(texts::kBadN, {IntToStr(row.n)});
  if (!(row.m >= 0) || !std::isfinite(row.m)) return Format(texts::kBadM, {std::to_string(row.m)});
  for (const PileBarRow& other : tables.bars[static_cast<size_t>(table)]) {
    if (Overlaps(row, other, ranged)) {
      std::string which = other.key + " " + VariantLetter(other.variant);
      if (ranged) which += " " + IntToStr(other.lo) + "~" + IntToStr(other.hi);
      return Format(texts::kOverlap, {which, VariantLetter(row.variant)});
    }
  }
  return "";
}

void ReadPileTableText(std::string_view text, const std::string& fileName, PileTables& tables) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (!IsValidUtf8(text)) {
    throw Error(Format(texts::kTableFileUnreadable, {fileName, std::string(texts::kTableFileNotUtf8)}));
  }
  PileTables read = tables;
  int table = -1;
  std::string faults;
  int64_t number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    const std::string_view line = TrimBlanks(text.substr(start, end == std::string_view::npos ? end : end - start));
    ++number;
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    if (line.empty() || line.front() == '#') continue;
    const std::string fault = ReadLine(line, table, read);
    if (!fault.empty()) faults += (faults.empty() ? "" : "\n") + Format(texts::kLineFault, {number, fault});
  }
  if (!faults.empty()) throw Error(Format(texts::kBadTableFile, {fileName, faults}));
  tables = std::move(read);
}

std::filesystem::path PileTableFilePath() {
  const std::filesystem::path dir = UserConfigDirectory();
  std::optional<std::filesystem::path> existing = FindFileNoCase(dir, texts::kTableFileName);
  return existing ? *existing : dir / std::string(texts::kTableFileName);
}

PileTables LoadPileTables() {
  PileTables tables = BuiltInPileTables();
  const std::filesystem::path path = PileTableFilePath();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return tables;
  std::string text;
  try {
    text = ReadWholeFile(path, kMaxFileBytes);
  } catch (const std::exception& failure) {
    throw Error(Format(texts::kTableFileUnreadable, {path.string(), std::string(failure.what())}));
  }
  ReadPileTableText(text, path.string(), tables);
  return tables;
}

}  // namespace vornak
