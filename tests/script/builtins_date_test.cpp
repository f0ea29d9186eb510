// Date built-ins called through the function table by name.
#include <gtest/gtest.h>

#include <cmath>

#include "native_call_helper.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

using test::Call;
using test::CallNative;
using test::Describe;
using test::Outcome;
using test::T;

// Day numbers count from 1899-12-30 as day 0, so this is the leap day's number; a fraction adds
// time of day, for example +0.75 is 18:00 and +0.25 is 06:00.
constexpr double kLeapDay2024 = 45351;  // 2024-02-29, a Thursday

// Outcome gives "Kind:value" for a result and "error: " plus the message for a thrown error. The
// rows show the rules: EncodeDate rejects impossible dates and years past 9999. StrToDate takes
// dashes or slashes, surrounding blanks and a two-digit year (24 becomes 2024), but not a time
// part. DateToStr keeps only the day.
TEST(DateBuiltins, DayNumbersAndTheirTexts) {
  // Each row's label is streamed into a failure so the failing case can be found; args holds the
  // arguments in call order.
  const struct {
    const char* label;
    const char* name;
    std::vector<Variant> args;
    std::string expected;
  } cases[] = {
      {"day 0", "EncodeDate", {1899, 12, 30}, "Double:0"},
      {"leap day", "EncodeDate", {2024, 2, 29}, "Double:45351"},
      {"first day", "EncodeDate", {1, 1, 1}, "Double:-693593"},
      {"no 29 February 2023", "EncodeDate", {2023, 2, 29}, "error: Invalid argument to date encode"},
      {"month 13", "EncodeDate", {2023, 13, 1}, "error: Invalid argument to date encode"},
      {"year 10000", "EncodeDate", {10000, 1, 1}, "error: Invalid argument to date encode"},
      {"StrToDate", "StrToDate", {T("2024-2-29")}, "Double:45351"},
      {"StrToDate slashes", "StrToDate", {T(" 2024/02/29 ")}, "Double:45351"},
      {"StrToDate two-digit year", "StrToDate", {T("24-2-29")}, "Double:45351"},
      {"StrToDate invalid day", "StrToDate", {T("2024-2-30")}, "error: '2024-2-30' is not a valid date"},
      {"StrToDate words", "StrToDate", {T("明天")}, "error: '明天' is not a valid date"},
      {"StrToDate with a time", "StrToDate", {T("2024-2-29 10:00")}, "error: '2024-2-29 10:00' is not a valid date"},
      {"DateToStr", "DateToStr", {kLeapDay2024 + 0.75}, "String:2024-2-29"},
      {"DateToStr of a text", "DateToStr", {T("2024/02/29 18:00")}, "String:2024-2-29"},
      {"DateToStr before day 0", "DateToStr", {-1.5}, "String:1899-12-29"},
      {"DateToStr out of range", "DateToStr", {1e9}, "error: '1000000000' is not a valid date"},
  };
  // DateToStr(-1.5) truncates toward zero to day -1, which is 1899-12-29, not day -2.
  for (const auto& c : cases) EXPECT_EQ(Outcome(c.name, c.args), c.expected) << c.label;
}

// The rows show the format rules. Quoted text, in double or single quotes, is copied as it is, and
// an unclosed quote runs to the end. Unknown letters such as q pass through. "c" omits the time
// when the fraction is zero, and an empty format behaves like "c". Runs of d longer than six act
// as dddddd, and yyyyy prints the year once. Seconds are truncated in "tt": 12:00:01.5 shows
// 12:00:01. A value 1e-11 days short of midnight rounds to the next day.
TEST(DateBuiltins, FormatDateTimeSpecifiers) {
  const struct {
    const char* format;
    double value;
    const char* expected;
  } cases[] = {
      {"yyyy\"年\"mm\"月\"dd\"日\" hh:nn:ss", kLeapDay2024 + 0.5, "2024年02月29日 12:00:00"},
      {"hh:mm", kLeapDay2024 + 0.75, "18:00"},
      {"h:nn am/pm", kLeapDay2024 + 0.75, "6:00 pm"},
      {"h:nn A/P", kLeapDay2024 + 0.25, "6:00 A"},
      {"h ampm", kLeapDay2024 + 0.75, "6 下午"},
      {"dddd", kLeapDay2024, "星期四"},
      {"mmmm", kLeapDay2024, "二月"},
      {"yy/m/d", kLeapDay2024, "24-2-29"},
      {"c", kLeapDay2024 + 0.5, "2024-2-29 12:00:00"},
      {"c", kLeapDay2024, "2024-2-29"},
      {"", 0, "1899-12-30"},
      {"dddddd", kLeapDay2024, "2024年2月29日"},
      {"t | tt", kLeapDay2024 + 0.5 + 1.5 / 86400, "12:00 | 12:00:01"},
      {"s.zzz", 1.0 / 86400 / 1000 * 1234, "1.234"},
      {"'d' d", kLeapDay2024, "d 29"},
      {"yyyy-mm-dd hh:nn:ss", kLeapDay2024 + 0.99999999999, "2024-03-01 00:00:00"},
      {"q!", kLeapDay2024, "q!"},
      {"'unclosed d", kLeapDay2024, "unclosed d"},
      {"dddddddddd", kLeapDay2024, "2024年2月29日"},
      {"yyyyy", kLeapDay2024, "2024"},
      {"钢筋 d", kLeapDay2024, "钢筋 29"},
  };
  // FormatDateTime takes the format text first and the day number second.
  for (const auto& c : cases) {
    Variant result = Call("FormatDateTime", {T(c.format), c.value});
    EXPECT_EQ(result.ToUtf8(), c.expected) << c.format;
  }
}

// A GBK lead byte with no trail byte at the end of the format is copied through unchanged. A value
// too large for a date, or a text that is not a date, throws EConvertError instead of printing.
TEST(DateBuiltins, FormatOfALoneLeadByteOrAnOutOfRangeValue) {
  EXPECT_EQ(Call("FormatDateTime", {Variant::Text("d\xB8"), kLeapDay2024}).Gbk(), "29\xB8");
  EXPECT_THROW(Call("FormatDateTime", {T("d"), 1e300}), EConvertError);
  EXPECT_THROW(Call("FormatDateTime", {T("d"), T("not a date")}), EConvertError);
}

// CallNative hands back the argument list after the call. Slot 0 is the input, and slots 1 to 3
// receive year, month and day as Integers in place of the zeros passed in.
TEST(DateBuiltins, DecodeDateWritesItsVarParameters) {
  auto decoded = CallNative("DecodeDate", {T("2024-2-29"), 0, 0, 0});
  EXPECT_EQ(Describe(decoded.args[1]), "Integer:2024");
  EXPECT_EQ(Describe(decoded.args[2]), "Integer:2");
  EXPECT_EQ(Describe(decoded.args[3]), "Integer:29");
  // A negative fraction decodes to the same day DateToStr gives, 1899-12-29 for -1.25.
  auto before = CallNative("DecodeDate", {-1.25, 0, 0, 0});
  EXPECT_EQ(before.args[1].ToText() + "-" + before.args[2].ToText() + "-" + before.args[3].ToText(),
            "1899-12-29");
}

// The three clocks are read one after another, so the checks allow for the small gap between
// calls.
TEST(DateBuiltins, ClockFunctionsAgree) {
  double date = Call("Date", {}).RealValue();
  double now = Call("Now", {}).RealValue();
  double time = Call("Time", {}).RealValue();
  EXPECT_EQ(date, std::trunc(date));
  // 45000 lies below kLeapDay2024, so any clock set to a recent date passes.
  EXPECT_GT(date, 45000);
  EXPECT_GE(now, date);
  // The 1.01 upper bound lets Now fall on the following day if midnight passes between the Date
  // and Now calls.
  EXPECT_LT(now, date + 1.01);  // may cross midnight
  EXPECT_GE(time, 0);
  EXPECT_LT(time, 1);
}

}  // namespace
}  // namespace vornak
