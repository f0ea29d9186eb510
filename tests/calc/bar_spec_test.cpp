// Bar-data texts, grades and their groups.
#include <gtest/gtest.h>

#include "calc/bar_spec.h"

namespace vornak {
namespace {

// ParseBarSpec reads a count, a grade letter and a diameter, then a value after "@", one after "#"
// and one after "$". Each case gives the six fields expected (-1 where a part was not read),
// whether a diameter was read, and whether the text was faulty.
TEST(BarSpec, ReadsEachPart) {
  struct Case {
    const char* text;
    BarSpec bar;
    bool hasDiameter;
    bool faulty;
  };
  // In "4.5B25" the count is dropped and the text is faulty, yet grade 2 and diameter 25 are still
  // read. In "A8@100@200" the second "@" overwrites 100 with 200 and marks the text faulty.
  const Case cases[] = {
      {"4B25", {4, 2, 25, -1, -1, -1}, true, false},
      {"A8@200", {-1, 1, 8, 200, -1, -1}, true, false},
      {"A8@", {-1, 1, 8, -1, -1, -1}, true, false},  // an empty last token is not stored
      {"B25C10", {-1, 3, 10, -1, -1, -1}, true, true},  // a grade after the diameter
      {"4B", {4, 2, -1, -1, -1, -1}, false, false},
      {"c12@150#3000$35", {-1, 3, 12, 150, 3000, 35}, true, false},
      {" 2 l 6.5 ", {2, 6, 6.5, -1, -1, -1}, true, false},
      {"4.5B25", {-1, 2, 25, -1, -1, -1}, true, true},  // a count must be whole
      {"A8@100@200", {-1, 1, 8, 200, -1, -1}, true, true},
      {"A10@;", {-1, 1, 10, -1, -1, -1}, true, false},  // a last ";" is dropped
      {"A10;", {-1, 1, -1, -1, -1, -1}, false, true},
      {"A1x", {-1, 1, -1, -1, -1, -1}, false, true},
      {"", {}, false, false},
  };
  for (const Case& c : cases) {
    ParsedBarSpec parsed = ParseBarSpec(c.text);
    EXPECT_EQ(parsed.bar.Gs, c.bar.Gs) << c.text;
    EXPECT_EQ(parsed.bar.Gh, c.bar.Gh) << c.text;
    EXPECT_EQ(parsed.bar.Zj, c.bar.Zj) << c.text;
    EXPECT_EQ(parsed.bar.Jj, c.bar.Jj) << c.text;
    EXPECT_EQ(parsed.bar.Fbc, c.bar.Fbc) << c.text;
    EXPECT_EQ(parsed.bar.Mgcd, c.bar.Mgcd) << c.text;
    EXPECT_EQ(parsed.hasDiameter, c.hasDiameter) << c.text;
    EXPECT_EQ(parsed.faulty, c.faulty) << c.text;
  }
}

// Fields at or below zero are left out, so {0, 1, 8, 200, 0, 0} gives "A8@200". The loop checks
// that parsing then formatting gives back the same text.
TEST(BarSpec, FormatWritesWhatIsAboveZero) {
  EXPECT_EQ(FormatBarSpec({4, 2, 25, -1, -1, -1}), "4B25");
  EXPECT_EQ(FormatBarSpec({0, 1, 8, 200, 0, 0}), "A8@200");
  EXPECT_EQ(FormatBarSpec({2, 6, 6.5, 150, 3000, 35}), "2L6.5@150#3000$35");
  EXPECT_EQ(FormatBarSpec({}), "");
  for (const char* text : {"12C25", "A10@200", "3D32@100#4500$40"}) {
    EXPECT_EQ(FormatBarSpec(ParseBarSpec(text).bar), text);
  }
}

TEST(BarSpec, GradesAndTheirGroups) {
  // Grades 1 to 6 are A, B, C, D, E and L. Grades 0 and 7 have no letter. Grades 0, 2, 5 and 7,
  // and the -1 checked after the loop, are all in group 2.
  const char letters[] = {'\0', 'A', 'B', 'C', 'D', 'E', 'L', '\0'};
  const int groups[] = {2, 1, 2, 4, 5, 2, 3, 2};
  for (int grade = 0; grade <= 7; ++grade) {
    EXPECT_EQ(GradeLetter(grade), letters[grade]) << grade;
    EXPECT_EQ(GradeGroup(grade), groups[grade]) << grade;
  }
  EXPECT_EQ(GradeGroup(-1), 2);
}

}  // namespace
}  // namespace vornak
