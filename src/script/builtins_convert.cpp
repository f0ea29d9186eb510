// Conversion and formatting built-ins, on the shared number texts of
// persist (FloatToStr, Format, FormatFloat, IntToHex, StrToInt, Val...).
// Texts are GBK bytes; number texts are ASCII, so they pass unchanged.
#include <cmath>
#include <vector>

#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "persist/text/format_float.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "script/builtins.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {
namespace {

namespace msg = script_texts;
constexpr auto kFunction = NativeKind::Function;
constexpr auto kProcedure = NativeKind::Procedure;

// Format takes at most this many arguments (its conversion buffer).
constexpr int32_t kMaxFormatArgs = 50;

// Str(x, V s): s becomes x in the default scientific notation.
void StrFn(NativeCall& call) { call.SetArg(1, Variant::Text(StrFloat(call.ArgReal(0)))); }

void IntToHexFn(NativeCall& call) {
  call.result = Variant::Text(IntToHex(call.ArgInteger(0), call.ArgInteger(1)));
}

void IntToStrFn(NativeCall& call) { call.result = Variant::Text(IntToStr(call.ArgInteger(0))); }

// A script value as a Format argument: numbers as numbers, everything else
// by its text form (Format converts further as each placeholder needs).
FormatArg ToFormatArg(const Variant& value) {
  switch (value.Kind()) {
    case VariantKind::Integer: return FormatArg(value.IntegerValue());
    case VariantKind::Real: return FormatArg(value.RealValue());
    default: return FormatArg(value.ToText());
  }
}

// Format(format, A args): the open array holds its count in element 0 and
// the values in 1..n; a single value that is not an array is one argument.
void FormatFn(NativeCall& call) {
  std::string format = call.ArgText(0);
  const Variant& list = call.Arg(1);
  std::vector<FormatArg> args;
  if (list.IsArray()) {
    int32_t high = list.ArrayHigh();
    if (high > kMaxFormatArgs)
      throw EConvertError(ScriptMessage(msg::kTooManyFormatArgs, Variant::Text(format).ToUtf8()));
    for (int32_t i = 1; i <= high; ++i) args.push_back(ToFormatArg(list.ArrayItem(i)));
  } else if (!list.IsEmpty()) {
    args.push_back(ToFormatArg(list));
  }
  call.result = Variant::Text(Format(format, args, FormatArgConversion::Variant));
}

void FloatToStrFn(NativeCall& call) { call.result = Variant::Text(FloatToStr(call.ArgReal(0))); }

// Val(s, V v, V code): v an integer when the number has no fraction (and
// fits), a real otherwise; code 0 or the position of the first bad byte.
void ValFn(NativeCall& call) {
  ValResult read = Val(call.ArgText(0));
  auto value = static_cast<double>(read.value);
  bool whole = std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 2147483648.0;
  call.SetArg(1, whole ? Variant(static_cast<int32_t>(value)) : Variant(value));
  call.SetArg(2, read.code);
}

void StrToIntFn(NativeCall& call) { call.result = StrToInt(call.ArgText(0)); }

void StrToFloatFn(NativeCall& call) {
  std::string text = call.ArgText(0);
  auto value = static_cast<double>(StrToFloat(text));
  if (std::isinf(value)) throw EConvertError(NumberMessage(number_texts::kInvalidFloat, text));
  call.result = value;
}

void FormatFloatFn(NativeCall& call) {
  std::string picture = call.ArgText(0);
  call.result = Variant::Text(FormatFloat(picture, call.ArgReal(1)));
}

constexpr BuiltinEntry kConvertBuiltins[] = {
    {"Str", kProcedure, "xV", StrFn},
    {"IntToHex", kFunction, "xx", IntToHexFn},
    {"IntToStr", kFunction, "x", IntToStrFn},
    {"Format", kFunction, "xA", FormatFn},
    {"FloatToStr", kFunction, "x", FloatToStrFn},
    {"Val", kProcedure, "xVV", ValFn},
    {"StrToInt", kFunction, "x", StrToIntFn},
    {"StrToFloat", kFunction, "x", StrToFloatFn},
    {"FormatFloat", kFunction, "xx", FormatFloatFn},
};

}  // namespace

void RegisterConvertBuiltins(TFunList& list) { RegisterBuiltinTable(list, kConvertBuiltins); }

}  // namespace vornak
