// The values of the coordinate-system dialog ("定义坐标系") as the user types
// them, and the rules that check and store them.  The window layer shows
// the form; the core reads a system into it, checks it and stores it, so a
// value that does not parse or an impossible list never reaches the system.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "drawing/figures/coord_system.h"

namespace vornak {

// One row of an axis grid: 名称, 间距 (or 间距(度)), 显示.
struct AxisRow {
  std::string name;
  std::string gap;
  int32_t place = 0;
};

struct CoordSystemForm {
  std::string name;      // 名称:
  std::string rotation;  // 旋转角(度):
  int32_t kind = 0;      // 坐标系类型: 0 直角坐标系, 1 弧坐标系
  // The grids: rectangular SHZ, XHZ, ZVZ, YVZ; arc JXZ, WXZ (the last two
  // unused).
  std::array<std::vector<AxisRow>, 4> lists;

  // The rows of the kind's lists in their order.
  size_t ListCount() const { return kind == 1 ? 2 : 4; }
};

// A form showing the system as it is.
CoordSystemForm ReadCoordSystemForm(const TTxFoundZbx& system);

// The first thing wrong with the form, in the system's words: the default
// name "坐标系编号" ("坐标系必须确定唯一的名称！"), a rotation or a gap that is
// not a number, more than kMaxAxesPerList rows in a grid, or one axis name
// at two different positions in one direction (an axis named in both lists
// of a direction must lie at the same place).  Nothing when it can be stored.
std::optional<std::string> CheckCoordSystemForm(const CoordSystemForm& form);

// Checks the form, then stores name, rotation (an empty rotation is 0),
// kind and lists into the system with one change notification; the error
// when the form is refused (the system is then unchanged).
std::optional<std::string> StoreCoordSystemForm(const CoordSystemForm& form, TTxFoundZbx& system);

// Whether a system is complete enough to be kept: a rectangular one needs
// at least two axes in SHZ or XHZ and two in ZVZ or YVZ, an arc one two in
// each of JXZ and WXZ.
bool IsCompleteCoordSystem(const TTxFoundZbx& system);

// "等距增加": `count` more rows `gap` apart, named on from the last row (1, 2
// ... or A, B ...; otherwise the default axis name).  An error for a gap or
// count that does not parse, a count below 1, or a grid that would grow past
// kMaxAxesPerList rows.
std::optional<std::string> AppendEqualRows(std::vector<AxisRow>& rows, const std::string& gap,
                                           const std::string& count, int32_t place);

}  // namespace vornak
