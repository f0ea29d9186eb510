// Bar data (钢号直径): the text the templates call 根数/钢号/直径/间距/分布长,
//
//   barspec := [count] [grade] [diameter] ["@" spacing] ["#" length] ["$" anchorage]
//   grade   := "A" | "B" | "C" | "D" | "E" | "L"      (either case; grades 1..6)
//
// for example "4B25" (4 bars, grade B, 25 mm) or "A8@200" (grade A, 8 mm at
// 200 mm), and the grades and their anchorage/lap groups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "persist/text/extended.h"

namespace vornak {

// What a bar-data text gives; -1 for what it does not give.
struct BarSpec {
  int32_t Gs = -1;     // 根数 count
  int32_t Gh = -1;     // 钢号 grade 1..6
  Extended Zj = -1;    // 直径 diameter, mm
  Extended Jj = -1;    // 间距 spacing, mm
  Extended Fbc = -1;   // 分布长 length over which the bars are spread, mm
  Extended Mgcd = -1;  // 锚固 anchorage, multiples of d
};

struct ParsedBarSpec {
  BarSpec bar;
  bool hasDiameter = false;  // a diameter was read
  bool faulty = false;       // a number did not read, or the parts were out of order
  bool hasCount = false;     // a count was read (bar.Gs, which may be below 0)
  bool hasSpacing = false;   // the text has "@" (a spacing asked for)
};

// Reads the text left to right.  Each of "#", "$", "@" and the grade letters
// ends the token before it, which is stored into the part the reader is in
// (count as an integer, the others as reals).  Faulty: a token that does not
// read, "@" after the spacing or a later part, a grade letter after the
// diameter or a later part.  A last token of "*", "(" or ";" is dropped.
ParsedBarSpec ParseBarSpec(std::string_view text);

// The text of the parts above 0 (and of a grade 1..6), numbers in general
// format: FormatBarSpec({4, 2, 25}) is "4B25".
std::string FormatBarSpec(const BarSpec& bar);

// The letter of grade 1..6 ('A'..'E', 'L'); 0 for any other grade.
char GradeLetter(int32_t grade);

// The anchorage and lap group of a grade (A 1, B 2, C 4, D 5, E 2, L 3, any
// other grade 2): the n of CMgcdn and CDjcdn.
int GradeGroup(int32_t grade);

}  // namespace vornak
