// Parsing and writing the data lines of "sysdata.ini".
#include "project/sysdata_lines.h"

#include <vector>

#include "persist/text/float_text.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// The fields between separators (a line with n separators has n + 1
// fields); at most maxFields, the last one holding the rest of the line.
std::vector<std::string_view> SplitFields(std::string_view line, char separator = ';',
                                          size_t maxFields = std::string_view::npos) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    size_t at = fields.size() + 1 < maxFields ? line.find(separator, start)
                                              : std::string_view::npos;
    fields.push_back(line.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return fields;
    start = at + 1;
  }
}

std::optional<int32_t> ReadInt(std::string_view field) { return ParseInt32(TrimBlanks(field)); }
std::optional<Extended> ReadReal(std::string_view field) { return ParseExtended(field); }

}  // namespace

std::optional<ClassLine> ParseClassLine(std::string_view line) {
  std::vector<std::string_view> f = SplitFields(line);
  if (f.size() < 3) return std::nullopt;
  std::optional<int32_t> code = ReadInt(f[0]);
  std::optional<Extended> cover = ReadReal(f[2]);
  if (!code || !cover) return std::nullopt;
  ClassLine row;
  row.Fxgcdh = *code;
  row.Fxgcmc = std::string(f[1]);
  row.Bhchd = *cover;
  if (f.size() > 3) row.Dedh = std::string(f[3]);
  if (f.size() > 4) row.Djlx = ReadInt(f[4]).value_or(row.Djlx);
  if (f.size() > 5) row.DjZj = ReadReal(f[5]).value_or(row.DjZj);
  return row;
}

std::string FormatClassLine(const ClassLine& row) {
  return IntToStr(row.Fxgcdh) + ";" + row.Fxgcmc + ";" + FloatToStr(row.Bhchd) + ";" + row.Dedh +
         ";" + IntToStr(row.Djlx) + ";" + FloatToStr(row.DjZj);
}

std::optional<FloorLine> ParseFloorLine(std::string_view line) {
  std::vector<std::string_view> f = SplitFields(line);
  if (f.size() < 4) return std::nullopt;
  std::optional<int32_t> csh = ReadInt(f[0]);
  std::optional<Extended> cg = ReadReal(f[1]);
  if (!csh || !cg) return std::nullopt;
  FloorLine row;
  row.Csh = *csh;
  row.Cg = *cg;
  row.Chsm = std::string(f[2]);
  if (!TrimBlanks(f[3]).empty()) {
    std::optional<int32_t> xtcs = ReadInt(f[3]);
    if (!xtcs) return std::nullopt;
    row.Xtcs = *xtcs;
  }
  return row;
}

std::string FormatFloorLine(const FloorLine& row) {
  return IntToStr(row.Csh) + ";" + FloatToStr(row.Cg) + ";" + row.Chsm + ";" + IntToStr(row.Xtcs);
}

std::optional<FloorMultiplesLine> ParseFloorMultiplesLine(std::string_view line) {
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  std::optional<int32_t> csh = ReadInt(line.substr(0, eq));
  constexpr size_t kMultiples = 2 * kGradeGroupCount;
  std::vector<std::string_view> f = SplitFields(line.substr(eq + 1), ',', kMultiples + 1);
  if (!csh || f.size() < kMultiples) return std::nullopt;
  FloorMultiplesLine row;
  row.Csh = *csh;
  for (int g = 0; g < kGradeGroupCount; ++g) {
    std::optional<Extended> la = ReadReal(f[2 * g]);
    std::optional<Extended> le = ReadReal(f[2 * g + 1]);
    if (!la || !le) return std::nullopt;
    row.La[g] = *la;
    row.Le[g] = *le;
  }
  if (f.size() > kMultiples) row.TBh = std::string(TrimBlanks(f[kMultiples]));
  return row;
}

std::string FormatFloorMultiplesLine(const FloorMultiplesLine& row) {
  std::string line = IntToStr(row.Csh) + "=";
  for (int g = 0; g < kGradeGroupCount; ++g) {
    line += FloatToStr(row.La[g]) + "," + FloatToStr(row.Le[g]) + ",";
  }
  return line + row.TBh;
}

std::optional<SpliceLine> ParseSpliceLine(std::string_view line) {
  std::vector<std::string_view> f = SplitFields(line);
  if (f.size() < 3 || TrimBlanks(f[0]).empty()) return std::nullopt;
  std::optional<int32_t> lx = ReadInt(f[0]);
  if (!lx) return std::nullopt;
  SpliceLine row;
  row.lx = *lx;
  row.Name = std::string(f[1]);
  row.Dedh = std::string(f[2]);
  if (f.size() > 3 && !TrimBlanks(f[3]).empty()) {
    std::optional<Extended> cd = ReadReal(f[3]);
    if (!cd) return std::nullopt;
    row.Cd = *cd;
  }
  return row;
}

std::string FormatSpliceLine(const SpliceLine& row) {
  return IntToStr(row.lx) + ";" + row.Name + ";" + row.Dedh + ";" + FloatToStr(row.Cd);
}

std::optional<WeightLine> ParseWeightLine(std::string_view line) {
  std::vector<std::string_view> f = SplitFields(line);
  if (f.size() < 2) return std::nullopt;
  std::optional<Extended> zj = ReadReal(f[0]);
  std::optional<Extended> bz = ReadReal(f[1]);
  if (!zj || !bz) return std::nullopt;
  return WeightLine{*zj, *bz};
}

std::string FormatWeightLine(const WeightLine& row) {
  return FloatToStr(row.Zj) + " ; " + FloatToStr(row.bz);
}

}  // namespace vornak
