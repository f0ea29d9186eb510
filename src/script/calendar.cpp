// Day numbers and the proleptic Gregorian calendar (days-from-civil after
// H. Hinnant), and the local clock.
#include "script/calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace vornak {
namespace {

constexpr int64_t kUnixEpochDay = 25569;  // 1970-01-01 as a day number
constexpr int64_t kMsPerDay = 86400000;

int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  CivilDate date;
  date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  date.year = static_cast<int>(yoe + era * 400 + (date.month <= 2));
  return date;
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<double> EncodeDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return std::nullopt;
  return static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochDay);
}

std::optional<double> EncodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999)
    return std::nullopt;
  int64_t ms = ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
  return static_cast<double>(ms) / kMsPerDay;
}

std::optional<DateTimeParts> DecodeDateTime(double value) {
  if (!(value > kMinDateValue - 1 && value < kMaxDateValue)) return std::nullopt;
  double whole = std::trunc(value);
  auto day = static_cast<int64_t>(whole);
  auto ms = static_cast<int64_t>(std::llround(std::fabs(value - whole) * kMsPerDay));
  if (ms >= kMsPerDay) {  // rounded up into the next day
    ms -= kMsPerDay;
    day += value < 0 ? -1 : 1;
  }
  if (day < kMinDateValue || day >= kMaxDateValue) return std::nullopt;
  DateTimeParts parts;
  parts.date = CivilFromDays(day - kUnixEpochDay);
  parts.time.millisecond = static_cast<int>(ms % 1000);
  parts.time.second = static_cast<int>(ms / 1000 % 60);
  parts.time.minute = static_cast<int>(ms / 60000 % 60);
  parts.time.hour = static_cast<int>(ms / 3600000);
  parts.dayOfWeek = static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;  // day 0 is a Saturday
  return parts;
}

double CurrentDateTime() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  double date = *EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  double time = *EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(ms));
  return date + time;
}

double Today() { return std::trunc(CurrentDateTime()); }

}  // namespace vornak
