// Dates and times as the script engine holds them: a real number of days
// since 1899-12-30 (day 0), with the time of day as the fraction.  Negative
// values count back from day 0; their fraction is still a time of day.
#pragma once

#include <cstdint>
#include <optional>

namespace vornak {

struct CivilDate {
  int year = 1899;  // 1..9999
  int month = 12;   // 1..12
  int day = 30;     // 1..31
};

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// A date-time split into its calendar date and time of day (rounded to the
// millisecond, as the platform does).
struct DateTimeParts {
  CivilDate date;
  TimeOfDay time;
  int dayOfWeek = 1;  // 1 Sunday .. 7 Saturday
};

inline constexpr double kMinDateValue = -693593;   // 0001-01-01
inline constexpr double kMaxDateValue = 2958466;   // 10000-01-01, exclusive

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// The day number of a valid date, nullopt for an invalid one.
std::optional<double> EncodeDate(int year, int month, int day);
// The fraction of a day, nullopt for an invalid time.
std::optional<double> EncodeTime(int hour, int minute, int second, int millisecond);

// nullopt when the value lies outside years 1..9999 or is not a number.
std::optional<DateTimeParts> DecodeDateTime(double value);

// The local clock: today's day number, and the current date and time.
double Today();
double CurrentDateTime();

}  // namespace vornak
