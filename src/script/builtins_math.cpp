// Mathematical built-ins.  Arguments are converted to reals (or integers
// where a function needs one); a result that is not a finite number stops
// the run with the platform's floating-point error instead of flowing on.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

#include "persist/text/rounding.h"
#include "script/builtins.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {
namespace {

namespace msg = script_texts;
constexpr auto kFunction = NativeKind::Function;
constexpr auto kProcedure = NativeKind::Procedure;
constexpr double kPi = kScriptPi;

// A real result, or the floating-point error its value stands for.
Variant Real(double value) {
  if (std::isnan(value)) throw EMathError(msg::kInvalidFloatOp);
  if (std::isinf(value)) throw EMathError(msg::kFloatOverflow);
  return value;
}

// For a function with a pole at `at`: there the platform divides by zero.
void CheckPole(double x, double at) {
  if (x == at) throw EMathError(msg::kZeroDivide);
}

// An integral value as an integer when it fits 32 bits; beyond that it stays
// a real, so that the value is never wrong.
Variant Integral(double value) {
  Variant real = Real(value);
  if (value >= -2147483648.0 && value <= 2147483647.0) return static_cast<int32_t>(value);
  return real;
}

double X(const NativeCall& call) { return call.ArgReal(0); }

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

void RandomizeFn(NativeCall&) {
  Generator().seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// Max/Min keep the winning argument as it is (kind included).
void MaxFn(NativeCall& call) {
  call.result = CompareOrder(call.Arg(0), call.Arg(1)) > 0 ? call.Arg(0) : call.Arg(1);
}
void MinFn(NativeCall& call) {
  call.result = CompareOrder(call.Arg(0), call.Arg(1)) <= 0 ? call.Arg(0) : call.Arg(1);
}

void IntFn(NativeCall& call) { call.result = Real(std::trunc(X(call))); }
void FracFn(NativeCall& call) {
  double x = X(call);
  call.result = Real(x - std::trunc(x));
}
// Halves to the even neighbour.
void RoundFn(NativeCall& call) { call.result = Integral(static_cast<double>(Round(X(call)))); }
void TruncFn(NativeCall& call) { call.result = Integral(static_cast<double>(Trunc(X(call)))); }
void SqrFn(NativeCall& call) { call.result = Real(X(call) * X(call)); }
void SqrtFn(NativeCall& call) { call.result = Real(std::sqrt(X(call))); }
void ExpFn(NativeCall& call) { call.result = Real(std::exp(X(call))); }
void LnFn(NativeCall& call) {
  CheckPole(X(call), 0);
  call.result = Real(std::log(X(call)));
}
void SinFn(NativeCall& call) { call.result = Real(std::sin(X(call))); }
void CosFn(NativeCall& call) { call.result = Real(std::cos(X(call))); }
void AbsFn(NativeCall& call) { call.result = Real(std::fabs(X(call))); }

void ArcCosFn(NativeCall& call) { call.result = Real(std::acos(X(call))); }
void ArcSinFn(NativeCall& call) { call.result = Real(std::asin(X(call))); }
void ArcTan2Fn(NativeCall& call) { call.result = Real(std::atan2(call.ArgReal(0), call.ArgReal(1))); }
void TanFn(NativeCall& call) { call.result = Real(std::tan(X(call))); }
void CotanFn(NativeCall& call) {
  CheckPole(X(call), 0);
  call.result = Real(1.0 / std::tan(X(call)));
}
void HypotFn(NativeCall& call) { call.result = Real(std::hypot(call.ArgReal(0), call.ArgReal(1))); }
void DegToRadFn(NativeCall& call) { call.result = Real(X(call) * (kPi / 180)); }
void RadToDegFn(NativeCall& call) { call.result = Real(X(call) * (180 / kPi)); }
void GradToRadFn(NativeCall& call) { call.result = Real(X(call) * (kPi / 200)); }
void RadToGradFn(NativeCall& call) { call.result = Real(X(call) * (200 / kPi)); }
void CycleToRadFn(NativeCall& call) { call.result = Real(X(call) * (2 * kPi)); }
void RadToCycleFn(NativeCall& call) { call.result = Real(X(call) / (2 * kPi)); }
void CoshFn(NativeCall& call) { call.result = Real(std::cosh(X(call))); }
void SinhFn(NativeCall& call) { call.result = Real(std::sinh(X(call))); }
void TanhFn(NativeCall& call) { call.result = Real(std::tanh(X(call))); }
void ArcCoshFn(NativeCall& call) { call.result = Real(std::acosh(X(call))); }
void ArcSinhFn(NativeCall& call) { call.result = Real(std::asinh(X(call))); }
void ArcTanhFn(NativeCall& call) {
  CheckPole(std::fabs(X(call)), 1);
  call.result = Real(std::atanh(X(call)));
}
void LnXP1Fn(NativeCall& call) {
  CheckPole(X(call), -1);
  call.result = Real(std::log1p(X(call)));
}
void Log10Fn(NativeCall& call) {
  CheckPole(X(call), 0);
  call.result = Real(std::log10(X(call)));
}
void Log2Fn(NativeCall& call) {
  CheckPole(X(call), 0);
  call.result = Real(std::log2(X(call)));
}
// LOGN(base, x) = ln x / ln base, in extended precision like the platform.
void LogNFn(NativeCall& call) {
  long double base = call.ArgReal(0), x = call.ArgReal(1);
  CheckPole(static_cast<double>(x), 0);
  long double lnBase = std::log(base);
  if (lnBase == 0) throw EMathError(msg::kZeroDivide);
  call.result = Real(static_cast<double>(std::log(x) / lnBase));
}
void IntPowerFn(NativeCall& call) {
  double base = call.ArgReal(0);
  int32_t exponent = call.ArgInteger(1);
  if (base == 0 && exponent < 0) throw EMathError(msg::kZeroDivide);
  call.result = Real(std::pow(base, exponent));
}
void PowerFn(NativeCall& call) {
  double base = call.ArgReal(0), exponent = call.ArgReal(1);
  if (base == 0 && exponent < 0) throw EMathError(msg::kZeroDivide);
  call.result = Real(std::pow(base, exponent));
}
void LdexpFn(NativeCall& call) { call.result = Real(std::ldexp(call.ArgReal(0), call.ArgInteger(1))); }
void CeilFn(NativeCall& call) { call.result = Integral(std::ceil(X(call))); }
void FloorFn(NativeCall& call) { call.result = Integral(std::floor(X(call))); }

constexpr BuiltinEntry kMathBuiltins[] = {
    {"RANDOMIZE", kProcedure, "", RandomizeFn},
    {"Max", kFunction, "xx", MaxFn},
    {"Min", kFunction, "xx", MinFn},
    {"Int", kFunction, "x", IntFn},
    {"FRAC", kFunction, "x", FracFn},
    {"ROUND", kFunction, "x", RoundFn},
    {"TRUNC", kFunction, "x", TruncFn},
    {"SQR", kFunction, "x", SqrFn},
    {"SQRT", kFunction, "x", SqrtFn},
    {"EXP", kFunction, "x", ExpFn},
    {"LN", kFunction, "x", LnFn},
    {"SIN", kFunction, "x", SinFn},
    {"COS", kFunction, "x", CosFn},
    {"Abs", kFunction, "x", AbsFn},
    // The second group: the usual functions on reals.
    {"ARCCOS", kFunction, "x", ArcCosFn},
    {"ARCSIN", kFunction, "x", ArcSinFn},
    {"ARCTAN2", kFunction, "xx", ArcTan2Fn},
    {"TAN", kFunction, "x", TanFn},
    {"COTAN", kFunction, "x", CotanFn},
    {"HYPOT", kFunction, "xx", HypotFn},
    {"DEGTORAD", kFunction, "x", DegToRadFn},
    {"RADTODEG", kFunction, "x", RadToDegFn},
    {"GRADTORAD", kFunction, "x", GradToRadFn},
    {"RADTOGRAD", kFunction, "x", RadToGradFn},
    {"CYCLETORAD", kFunction, "x", CycleToRadFn},
    {"RADTOCYCLE", kFunction, "x", RadToCycleFn},
    {"COSH", kFunction, "x", CoshFn},
    {"SINH", kFunction, "x", SinhFn},
    {"TANH", kFunction, "x", TanhFn},
    {"ARCCOSH", kFunction, "x", ArcCoshFn},
    {"ARCSINH", kFunction, "x", ArcSinhFn},
    {"ARCTANH", kFunction, "x", ArcTanhFn},
    {"LNXP1", kFunction, "x", LnXP1Fn},
    {"LOG10", kFunction, "x", Log10Fn},
    {"LOG2", kFunction, "x", Log2Fn},
    {"LOGN", kFunction, "xx", LogNFn},
    {"INTPOWER", kFunction, "xx", IntPowerFn},
    {"POWER", kFunction, "xx", PowerFn},
    {"LDEXP", kFunction, "xx", LdexpFn},
    {"CEIL", kFunction, "x", CeilFn},
    {"FLOOR", kFunction, "x", FloorFn},
};

}  // namespace

void RegisterMathBuiltins(TFunList& list) { RegisterBuiltinTable(list, kMathBuiltins); }

}  // namespace vornak
