// FormatDateTime and short-date reading, following the platform's rules.
#include "script/date_format.h"

#include <cctype>
#include <cmath>

#include "persist/text/text_codec.h"
#include "script/calendar.h"
#include "script/gbk_text.h"
#include "script/script_errors.h"
#include "script/script_texts.h"
#include "persist/text/float_text.h"
#include "script/variant.h"

namespace vornak {
namespace {

namespace msg = script_texts;

DateLocale MakeChineseLocale() {
  static const char* const kMonths[12] = {"一月", "二月", "三月", "四月", "五月", "六月",
                                          "七月", "八月", "九月", "十月", "十一月", "十二月"};
  static const char* const kDays[7] = {"星期日", "星期一", "星期二", "星期三",
                                       "星期四", "星期五", "星期六"};
  DateLocale locale;
  locale.shortDateFormat = "yyyy-M-d";
  locale.longDateFormat = Utf8ToGbk("yyyy'年'M'月'd'日'");
  locale.shortTimeFormat = "H:mm";
  locale.longTimeFormat = "H:mm:ss";
  locale.timeAm = Utf8ToGbk("上午");
  locale.timePm = Utf8ToGbk("下午");
  for (int i = 0; i < 12; ++i) locale.shortMonthNames[i] = locale.longMonthNames[i] = Utf8ToGbk(kMonths[i]);
  for (int i = 0; i < 7; ++i) locale.shortDayNames[i] = locale.longDayNames[i] = Utf8ToGbk(kDays[i]);
  return locale;
}

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word) {
  return text.size() - at >= word.size() && SameText(text.substr(at, word.size()), word);
}

// True when an am/pm specifier outside quotes asks for a 12-hour clock.
bool UsesTwelveHours(std::string_view format) {
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "a/p") ||
               StartsWithNoCase(format, i, "ampm")) {
      return true;
    }
  }
  return false;
}

class DateTimeFormatter {
 public:
  DateTimeFormatter(const DateLocale& locale, const DateTimeParts& parts, double value)
      : locale_(locale), parts_(parts), value_(value) {}

  std::string Format(std::string_view format) {
    Append(format.empty() ? std::string_view("c") : format, 0);
    return std::move(out_);
  }

 private:
  void Append(std::string_view format, int depth);
  void AppendLetter(std::string_view format, size_t& i, int depth, bool twelveHours);
  void AppendAmPm(std::string_view format, size_t& i);

  void Put(std::string_view text) {
    if (out_.size() + text.size() > Variant::kMaxTextLength) throw EVariantError(msg::kOutOfMemory);
    out_.append(text);
  }
  void Number(int value, int digits) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    Put(text);
  }

  const DateLocale& locale_;
  const DateTimeParts& parts_;
  double value_;
  char lastLetter_ = 0;
  std::string out_;
};

void DateTimeFormatter::Append(std::string_view format, int depth) {
  if (depth > 2) return;  // the locale's own formats nest at most twice
  bool twelveHours = UsesTwelveHours(format);
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    if (c == '\'' || c == '"') {
      size_t close = format.find(c, i + 1);
      size_t end = close == std::string_view::npos ? format.size() : close;
      Put(format.substr(i + 1, end - i - 1));
      i = end + 1;
    } else if (GbkCharLength(format, i) == 2) {
      Put(format.substr(i, 2));  // a double-byte character is never a specifier
      i += 2;
    } else if (c == '/') {
      Put(std::string_view(&locale_.dateSeparator, 1));
      ++i;
    } else if (c == ':') {
      Put(std::string_view(&locale_.timeSeparator, 1));
      ++i;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      AppendLetter(format, i, depth, twelveHours);
    } else {
      Put(format.substr(i, 1));
      ++i;
    }
  }
}

void DateTimeFormatter::AppendLetter(std::string_view format, size_t& i, int depth, bool twelveHours) {
  char letter = UpperAscii(format[i]);
  if (letter == 'A') {
    AppendAmPm(format, i);
    return;
  }
  size_t count = 1;
  while (i + count < format.size() && UpperAscii(format[i + count]) == letter) ++count;
  i += count;
  if (letter == 'M' && lastLetter_ == 'H') letter = 'N';
  lastLetter_ = letter;
  const CivilDate& date = parts_.date;
  const TimeOfDay& time = parts_.time;
  int n = static_cast<int>(std::min<size_t>(count, 2));
  switch (letter) {
    case 'Y': count <= 2 ? Number(date.year % 100, 2) : Number(date.year, 4); break;
    case 'M':
      if (count <= 2) Number(date.month, n);
      else Put(count == 3 ? locale_.shortMonthNames[date.month - 1] : locale_.longMonthNames[date.month - 1]);
      break;
    case 'D':
      if (count <= 2) Number(date.day, n);
      else if (count == 3) Put(locale_.shortDayNames[parts_.dayOfWeek - 1]);
      else if (count == 4) Put(locale_.longDayNames[parts_.dayOfWeek - 1]);
      else Append(count == 5 ? locale_.shortDateFormat : locale_.longDateFormat, depth + 1);
      break;
    case 'H': {
      int hour = time.hour;
      if (twelveHours) hour = hour % 12 == 0 ? 12 : hour % 12;
      Number(hour, n);
      break;
    }
    case 'N': Number(time.minute, n); break;
    case 'S': Number(time.second, n); break;
    case 'Z': Number(time.millisecond, count <= 2 ? 1 : 3); break;
    case 'T': Append(count == 1 ? locale_.shortTimeFormat : locale_.longTimeFormat, depth + 1); break;
    case 'C':
      Append(locale_.shortDateFormat, depth + 1);
      if (value_ != std::trunc(value_)) {
        Put(" ");
        Append(locale_.longTimeFormat, depth + 1);
      }
      break;
    default: Put(format.substr(i - count, count)); break;
  }
}

// "am/pm" and "a/p" keep the case they are written in; "ampm" gives the
// locale's texts; any other "a" is itself.
void DateTimeFormatter::AppendAmPm(std::string_view format, size_t& i) {
  bool pm = parts_.time.hour >= 12;
  if (StartsWithNoCase(format, i, "am/pm")) {
    Put(format.substr(pm ? i + 3 : i, 2));
    i += 5;
  } else if (StartsWithNoCase(format, i, "a/p")) {
    Put(format.substr(pm ? i + 2 : i, 1));
    i += 3;
  } else if (StartsWithNoCase(format, i, "ampm")) {
    Put(pm ? locale_.timePm : locale_.timeAm);
    i += 4;
  } else {
    Put(format.substr(i, 1));
    ++i;
  }
}

// The small scanner of date and time texts.
class DateScanner {
 public:
  explicit DateScanner(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool AtEnd() {
    SkipBlanks();
    return pos_ == text_.size();
  }
  bool Char(std::string_view accepted) {
    SkipBlanks();
    if (pos_ < text_.size() && accepted.find(text_[pos_]) != std::string_view::npos) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Up to 9 digits; `digits` receives how many were read.
  std::optional<int> Number(int* digits = nullptr) {
    SkipBlanks();
    size_t start = pos_;
    int value = 0;
    while (pos_ < text_.size() && pos_ - start < 9 && std::isdigit(static_cast<unsigned char>(text_[pos_])))
      value = value * 10 + (text_[pos_++] - '0');
    if (pos_ == start) return std::nullopt;
    if (digits) *digits = static_cast<int>(pos_ - start);
    return value;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

int CurrentYear() { return DecodeDateTime(Today())->date.year; }

// Years written with one or two digits fall within 50 years before now and
// 49 after (the platform's two-digit year window).
int ExpandYear(int year, int digits) {
  if (year > 99 || digits > 2) return year;
  int centuryBase = CurrentYear() - 50;
  year += centuryBase / 100 * 100;
  if (year < centuryBase) year += 100;
  return year;
}

std::optional<double> ScanDate(DateScanner& scan) {
  int digits1 = 0;
  std::optional<int> n1 = scan.Number(&digits1);
  if (!n1 || !scan.Char("-/")) return std::nullopt;
  std::optional<int> n2 = scan.Number();
  if (!n2) return std::nullopt;
  if (!scan.Char("-/")) return EncodeDate(CurrentYear(), *n1, *n2);  // month and day
  std::optional<int> n3 = scan.Number();
  if (!n3) return std::nullopt;
  return EncodeDate(ExpandYear(*n1, digits1), *n2, *n3);
}

std::optional<double> ScanTime(DateScanner& scan) {
  std::optional<int> hour = scan.Number();
  if (!hour || !scan.Char(":")) return std::nullopt;
  std::optional<int> minute = scan.Number();
  if (!minute) return std::nullopt;
  int second = 0, millisecond = 0;
  if (scan.Char(":")) {
    std::optional<int> s = scan.Number();
    if (!s) return std::nullopt;
    second = *s;
    if (scan.Char(".")) {
      std::optional<int> z = scan.Number();
      if (!z) return std::nullopt;
      millisecond = *z;
    }
  }
  return EncodeTime(*hour, *minute, second, millisecond);
}

}  // namespace

const DateLocale& ScriptDateLocale() {
  static const DateLocale locale = MakeChineseLocale();
  return locale;
}

std::string FormatDateTimeText(std::string_view format, double value) {
  std::optional<DateTimeParts> parts = DecodeDateTime(value);
  if (!parts) throw EConvertError(ScriptMessage(msg::kInvalidDate, FloatToStr(value)));
  return DateTimeFormatter(ScriptDateLocale(), *parts, value).Format(format);
}

std::optional<double> ParseDateText(std::string_view text, bool allowTime) {
  DateScanner scan(text);
  std::optional<double> date = ScanDate(scan);
  if (!date) return std::nullopt;
  if (scan.AtEnd()) return date;
  if (!allowTime) return std::nullopt;
  std::optional<double> time = ScanTime(scan);
  if (!time || !scan.AtEnd()) return std::nullopt;
  return *date + *time;
}

}  // namespace vornak
