// The data lines of "sysdata.ini": one table row per line, fields separated
// by ";".  Parsing gives nullopt for a line whose required fields do not
// read; formatting writes numbers in the shortest float text (FloatToStr).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "persist/text/extended.h"
#include "project/csbh_entry.h"

namespace vornak {

// class-line := Fxgcdh ";" Fxgcmc ";" Bhchd [";" Dedh [";" Djlx [";" DjZj]]]
// The first three fields are required; an optional field that is empty or
// does not read keeps its default.
struct ClassLine {
  int32_t Fxgcdh = 0;
  std::string Fxgcmc;
  Extended Bhchd = 25.0L;
  std::string Dedh;
  int32_t Djlx = 0;
  Extended DjZj = 20.0L;
};
std::optional<ClassLine> ParseClassLine(std::string_view line);
std::string FormatClassLine(const ClassLine& row);

// floor-line := Csh ";" Cg ";" Chsm ";" [Xtcs]
// The third ";" is required; an empty Xtcs reads as 0.
struct FloorLine {
  int32_t Csh = 0;
  Extended Cg = 0;
  std::string Chsm;
  int32_t Xtcs = 0;
};
std::optional<FloorLine> ParseFloorLine(std::string_view line);
std::string FormatFloorLine(const FloorLine& row);

// multiples-line := Csh "=" La1 "," Le1 "," La2 "," Le2 "," ... La5 "," Le5
//                   ["," TBh]
// One floor's anchorage and lap multiples, grade groups 1 to 5 (A, B, L, C,
// D), and its concrete grade: the rest of the line after the tenth ",".  All
// ten multiples are required.  The text before a line's first ";" is never a
// number, so a reader that knows only the floor line (Csh;Cg;Chsm;Xtcs) and
// takes these lines for rows of another table skips them.
struct FloorMultiplesLine {
  int32_t Csh = 0;
  std::array<Extended, kGradeGroupCount> La{};
  std::array<Extended, kGradeGroupCount> Le{};
  std::string TBh;
};
std::optional<FloorMultiplesLine> ParseFloorMultiplesLine(std::string_view line);
std::string FormatFloorMultiplesLine(const FloorMultiplesLine& row);

// splice-line := lx ";" Name ";" [Dedh [";" [Cd]]]
// lx (an integer) and Name are required and followed by ";"; an empty Cd
// reads as 0.
struct SpliceLine {
  int32_t lx = 0;
  std::string Name;
  std::string Dedh;
  Extended Cd = 0;
};
std::optional<SpliceLine> ParseSpliceLine(std::string_view line);
std::string FormatSpliceLine(const SpliceLine& row);

// weight-line := Zj ";" bz      (written as Zj " ; " bz)
struct WeightLine {
  Extended Zj = 0;
  Extended bz = 0;
};
std::optional<WeightLine> ParseWeightLine(std::string_view line);
std::string FormatWeightLine(const WeightLine& row);

}  // namespace vornak
