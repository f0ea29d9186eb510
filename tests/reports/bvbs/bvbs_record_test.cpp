// A BVBS record: its layout, its fields and its checksum, against the rule
// and the worked record of docs/bvbs.md.
#include <gtest/gtest.h>

#include "documented_checksum.h"
#include "reports/bvbs/bvbs_grade.h"
#include "reports/bvbs/bvbs_record.h"

namespace vornak {
namespace {

BvbsBar WorkedBar() {
  BvbsBar bar;
  bar.project = "VK-01";
  bar.plan = "3/1";
  bar.mark = "7";
  bar.length = 1810;
  bar.count = 48;
  bar.weight = 334.488L / 48;
  bar.diameter10 = 250;
  bar.grade = "HRB400";
  bar.mandrel = 100;
  bar.legs = {{1660, 90}, {150, 0}};
  return bar;
}

TEST(BvbsRecord, TheWorkedRecordOfTheDocumentation) {
  const std::string record = BvbsRecord(WorkedBar());
  EXPECT_EQ(record, "BF2D@HjVK-01@r3/1@i@p7@l1810@n48@e6.969@d25@gHRB400@s100@Gl1660@w90@l150@w0@C89@");
  EXPECT_TRUE(test::HasDocumentedChecksum(record));
}

// The sum modulo 32 at its ends: 0 gives 96, 31 gives 65; bytes above 127
// count unsigned.
TEST(BvbsRecord, TheChecksumSpansSixtyFiveToNinetySix) {
  struct Case {
    std::string text;
    int checksum;
  };
  const Case cases[] = {
      {"@", 96}, {"?", 65}, {"C", 93}, {"\xFF", 65}, {"BF2D@C", 96 - (66 + 70 + 50 + 68 + 64 + 67) % 32},
  };
  for (const Case& c : cases) EXPECT_EQ(BvbsChecksum(c.text), c.checksum) << c.text;
}

// Every changed digit of a record is seen; "@" and blanks are not (they are
// multiples of 32), as the documentation says.
TEST(BvbsRecord, AChangedDigitChangesTheChecksum) {
  BvbsBar bar = WorkedBar();
  const std::string before = BvbsRecord(bar);
  bar.length = 1811;
  const std::string after = BvbsRecord(bar);
  EXPECT_NE(before.substr(before.size() - 4), after.substr(after.size() - 4));
  EXPECT_TRUE(test::HasDocumentedChecksum(after));
  EXPECT_EQ(BvbsChecksum("l1810@ @C"), BvbsChecksum("l1810C"));
}

TEST(BvbsRecord, FieldsHoldPrintableAsciiWithoutTheSeparator) {
  EXPECT_EQ(BvbsFieldText("住宅楼A-2@x\t"), "A-2x");
  BvbsBar bar = WorkedBar();
  bar.project = "工程@";
  bar.mandrel.reset();
  bar.diameter10 = 65;
  bar.legs = {{80.4L, -135}, {470.5L, -135}, {80, 0}};
  const std::string record = BvbsRecord(bar);
  EXPECT_NE(record.find("@Hj@r3/1@"), std::string::npos) << record;
  EXPECT_NE(record.find("@d6.5@gHRB400@s@Gl80@w-135@l471@w-135@l80@w0@C"), std::string::npos) << record;
  EXPECT_TRUE(test::HasDocumentedChecksum(record));
}

TEST(BvbsGrade, TheProgramsGradesAndTheirMandrels) {
  struct Case {
    int32_t grade;
    int32_t diameter10;
    const char* designation;
    std::optional<int64_t> mandrel;
  };
  const Case cases[] = {
      {1, 65, "HPB300", 16},  // 2.5 * 6.5 = 16.25
      {1, 100, "HPB300", 25},
      {2, 200, "HRB335", 80},
      {3, 250, "HRB400", 100},
      {4, 250, "HRB500", 150},
      {4, 280, "HRB500", 196},  // 7d from 28 mm
      {5, 120, "E", 48},
      {6, 100, "CTB550", std::nullopt},
      {0, 100, "", std::nullopt},
      {7, 100, "", std::nullopt},
  };
  for (const Case& c : cases) {
    const BvbsGrade grade = BvbsGradeOf(c.grade, c.diameter10);
    EXPECT_EQ(grade.designation, c.designation) << c.grade;
    EXPECT_EQ(grade.mandrel, c.mandrel) << c.grade << " " << c.diameter10;
  }
}

}  // namespace
}  // namespace vornak
