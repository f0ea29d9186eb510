// Dates as text: the script engine's locale (Chinese, PRC) and the
// platform's FormatDateTime and short-date reading, on GBK texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vornak {

// The date and time settings that texts follow.  Texts are GBK bytes.
struct DateLocale {
  char dateSeparator = '-';
  char timeSeparator = ':';
  std::string shortDateFormat;  // "yyyy-M-d"
  std::string longDateFormat;   // "yyyy'年'M'月'd'日'"
  std::string shortTimeFormat;  // "H:mm"
  std::string longTimeFormat;   // "H:mm:ss"
  std::string timeAm, timePm;   // "上午", "下午"
  std::string shortMonthNames[12], longMonthNames[12];
  std::string shortDayNames[7], longDayNames[7];  // Sunday first
};

const DateLocale& ScriptDateLocale();

// The date-time under a format string (GBK): d dd ddd dddd ddddd dddddd,
// m mm mmm mmmm (minutes right after an hour), yy yyyy, h hh, n nn, s ss,
// z zzz, t tt, c, am/pm a/p ampm, "/" and ":", quoted literals; letters in
// any case.  An empty format means "c".  Throws EConvertError for a value
// outside years 1..9999, EVariantError "Out of memory" for a runaway text.
std::string FormatDateTimeText(std::string_view format, double value);

// Reads a date in the short date order (year, month, day) with "-" or "/"
// between the numbers; a two-number text is month and day of this year, a
// two-digit year lies in this century.  With allowTime a time of day
// "h:n[:s[.z]]" may follow after a blank.  nullopt when the text is not one.
std::optional<double> ParseDateText(std::string_view text, bool allowTime);

}  // namespace vornak
