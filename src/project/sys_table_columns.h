// The grid columns of the system tables, for whatever table widget shows
// them: field (published property), caption ("|" splits a two-level header)
// and width in characters (0: the widget's default).
#pragma once

#include <array>
#include <string_view>

namespace vornak {

struct TableColumn {
  std::string_view field;
  std::string_view caption;
  int width;
};

// Floors; Tag is not shown.  The grade columns run A, B, C, D, L, which are
// grade groups 1, 2, 4, 5, 3.
inline constexpr std::array<TableColumn, 15> kFloorColumns = {{
    {"Csh", "序号", 4},
    {"Cg", "层高(mm)", 6},
    {"Chsm", "层号说明", 15},
    {"CMgCd1", "锚固La(d)|A", 4},
    {"CMgCd2", "锚固La(d)|B", 4},
    {"CMgCd4", "锚固La(d)|C", 4},
    {"CMgCd5", "锚固La(d)|D", 4},
    {"CMgCd3", "锚固La(d)|L", 4},
    {"CDjCd1", "搭接Le(d)|A", 4},
    {"CDjCd2", "搭接Le(d)|B", 4},
    {"CDjCd4", "搭接Le(d)|C", 4},
    {"CDjCd5", "搭接Le(d)|D", 4},
    {"CDjCd3", "搭接Le(d)|L", 4},
    {"Xtcs", "相同层数", 0},
    {"TBh", "砼标号", 8},
}};

// The project's class table.
inline constexpr std::array<TableColumn, 7> kClassColumns = {{
    {"Fxgcdh", "分类代号", 4},
    {"Fxgcmc", "分类说明", 20},
    {"Bhchd", "保护层厚度", 4},
    {"Dedh", "定额编号", 8},
    {"Djlx", "接头类型", 4},
    {"DjMc", "接头名称", 8},
    {"DjZj", "最小直径", 8},
}};

// The catalogue tables show the first four class columns.
inline constexpr std::array<TableColumn, 4> kCatalogueColumns = {{
    {"Fxgcdh", "分类代号", 4},
    {"Fxgcmc", "分类说明", 20},
    {"Bhchd", "保护层厚度", 4},
    {"Dedh", "定额编号", 10},
}};

inline constexpr std::array<TableColumn, 2> kWeightColumns = {{
    {"Zj", "直径", 0},
    {"bz", "比重", 0},
}};

inline constexpr std::array<TableColumn, 4> kSpliceColumns = {{
    {"lx", "类型", 4},
    {"Name", "名称", 11},
    {"Dedh", "定额代号", 8},
    {"Cd", "搭接长度(d)", 10},
}};

}  // namespace vornak
