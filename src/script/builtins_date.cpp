// Date built-ins.  A date is a real day number (days since 1899-12-30, the
// time of day as the fraction); a text where a date is expected is read in
// the short date format, optionally followed by a time.
#include <cmath>

#include "script/builtins.h"
#include "script/calendar.h"
#include "script/date_format.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {
namespace {

namespace msg = script_texts;
constexpr auto kFunction = NativeKind::Function;
constexpr auto kProcedure = NativeKind::Procedure;

[[noreturn]] void ThrowInvalidDate(const std::string& gbkText) {
  throw EConvertError(ScriptMessage(msg::kInvalidDate, Variant::Text(gbkText).ToUtf8()));
}

// Argument i as a date value: a text is read as a date, a number is one.
double DateArg(const NativeCall& call, int i) {
  const Variant& arg = call.Arg(i);
  if (!arg.IsString()) return arg.ToReal();
  std::string text(arg.Gbk());
  std::optional<double> value = ParseDateText(text, true);
  if (!value) ThrowInvalidDate(text);
  return *value;
}

DateTimeParts Decode(double value) {
  std::optional<DateTimeParts> parts = DecodeDateTime(value);
  if (!parts) ThrowInvalidDate(Variant(value).ToText());
  return *parts;
}

void DateFn(NativeCall& call) { call.result = Today(); }
void TimeFn(NativeCall& call) {
  double now = CurrentDateTime();
  call.result = now - std::trunc(now);
}
void NowFn(NativeCall& call) { call.result = CurrentDateTime(); }

void StrToDateFn(NativeCall& call) {
  std::string text = call.ArgText(0);
  std::optional<double> value = ParseDateText(text, false);
  if (!value) ThrowInvalidDate(text);
  call.result = *value;
}

void DateToStrFn(NativeCall& call) {
  call.result = Variant::Text(FormatDateTimeText("ddddd", DateArg(call, 0)));
}

void DecodeDateFn(NativeCall& call) {
  CivilDate date = Decode(DateArg(call, 0)).date;
  call.SetArg(1, date.year);
  call.SetArg(2, date.month);
  call.SetArg(3, date.day);
}

void EncodeDateFn(NativeCall& call) {
  std::optional<double> value = EncodeDate(call.ArgInteger(0), call.ArgInteger(1), call.ArgInteger(2));
  if (!value) throw EConvertError(msg::kInvalidDateEncode);
  call.result = *value;
}

void FormatDateTimeFn(NativeCall& call) {
  std::string format = call.ArgText(0);
  call.result = Variant::Text(FormatDateTimeText(format, DateArg(call, 1)));
}

constexpr BuiltinEntry kDateBuiltins[] = {
    {"Date", kFunction, "", DateFn},
    {"Time", kFunction, "", TimeFn},
    {"Now", kFunction, "", NowFn},
    {"StrToDate", kFunction, "x", StrToDateFn},
    {"DateToStr", kFunction, "x", DateToStrFn},
    {"DecodeDate", kProcedure, "xVVV", DecodeDateFn},
    {"EncodeDate", kFunction, "xxx", EncodeDateFn},
    {"FormatDateTime", kFunction, "xx", FormatDateTimeFn},
};

}  // namespace

void RegisterDateBuiltins(TFunList& list) { RegisterBuiltinTable(list, kDateBuiltins); }

}  // namespace vornak
