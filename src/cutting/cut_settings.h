// The cutting parameters of a project's common parameters (常用缺省值):
//   XLDCCD  下料定尺长度: the stock lengths, a quoted list "9000,12000"; an
//           entry may add ":price" (元/t) and "#count" (bars available):
//           '9000:4200,12000:4350#40'
//   XLJFKD  下料锯缝宽度 (mm), XLZXYL 最小可用余料长度 (mm),
//   XLYLLY  余料留作备料 (1 yes, 0 no).
// Missing names keep their defaults (9000 and 12000, 0, 500, no), so a
// project made before these lines plans as a new one does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cutting/cut_plan.h"

namespace vornak::cutting {

inline constexpr std::string_view kStockName = "XLDCCD";
inline constexpr std::string_view kKerfName = "XLJFKD";
inline constexpr std::string_view kMinOffcutName = "XLZXYL";
inline constexpr std::string_view kKeepOffcutsName = "XLYLLY";

// The defaults: stock bars come in 9 m and 12 m; bars are sheared, so no
// kerf; an offcut under half a metre is scrap.
CutOptions DefaultCutOptions();

// The longest stock bar taken, mm: bars come in 9 m and 12 m, special
// orders seldom beyond 18 m; the plan's work grows with the length.
inline constexpr int32_t kLongestStock = 30000;
// The widest kerf taken, mm.
inline constexpr int32_t kWidestKerf = 100;

// "9000,12000:4350#40" as stock lengths; blanks and enclosing quotes are
// allowed.  Throws Error "定尺长度无效: ..." naming the entry that is not a
// length of 1 to kLongestStock mm, a price above 0 or a count of 0 or more.
std::vector<StockLength> ParseStockList(std::string_view text);
// The list written back in the same form.
std::string StockListText(const std::vector<StockLength>& stock);

// A whole number of millimetres from 0 to maximum (a kerf, a minimum
// offcut); throws Error with message (a "%s" pattern of cutting_texts.h)
// otherwise.
int32_t ParseMillimetres(std::string_view text, const char* message, int32_t maximum);
int32_t ParseKerf(std::string_view text);       // up to kWidestKerf
int32_t ParseMinOffcut(std::string_view text);  // up to kLongestStock

// The defaults changed by the cutting lines among the common parameter
// lines; throws Error as the parsers above for a value that is not valid.
CutOptions CutOptionsFromCysz(const std::vector<std::string>& cysz);

}  // namespace vornak::cutting
