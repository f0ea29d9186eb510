// The routines that look values up for the current bar: hook allowances,
// bend adjustments, anchorage and splice lengths (all in multiples of d),
// and MakeInt.  The calculation method CalcType chooses the parameter set:
// 0 the geometric one (names beginning with JH), otherwise the cutting one
// (names beginning with DL).
#include <string>

#include "calc/bar_spec.h"
#include "calc/calc_rounding.h"
#include "calc/routine_support.h"
#include "persist/text/rounding.h"

namespace vornak::routines {

namespace {

bool Geometric() { return Settings().CalcType == 0; }
std::string Method() { return Geometric() ? "JH" : "DL"; }

// The hook parameter of an ordinary bar or of a stirrup by its hook kind
// (0 seismic, 1 ordinary, 2 torsion); empty for another kind.
std::string HookParameter(bool stirrup, int32_t hookKind) {
  if (!stirrup) return "WGCD";
  switch (hookKind) {
    case 0: return "GKWGCD";
    case 1: return "GPWGCD";
    case 2: return "GNWGCD";
    default: return {};
  }
}

void HookAllowance(NativeCall& call, bool gradeAOnly) {
  TCustomGjsjElement* e = Current();
  if (!e) return call.result.SetInteger(0);
  const int32_t grade = Integer(*e, "Gh");
  const bool stirrup = Integer(*e, "GjLx") != 0;
  const int32_t hookKind = Integer(*e, "KzLx");
  const std::string name = HookParameter(stirrup, hookKind);
  if ((gradeAOnly && grade != 1) || name.empty()) return call.result.SetReal(0);
  call.result.SetReal(Real(*e, Method() + name));
}

void BendAdjustment(NativeCall& call, const char* angle) {
  TCustomGjsjElement* e = Current();
  if (!e) return call.result.SetInteger(0);
  if (Geometric()) return call.result.SetReal(0);
  const int32_t grade = Integer(*e, "Gh");
  const int level = grade == 1 ? 1 : grade == 2 ? 2 : 3;
  call.result.SetReal(Real(*e, "DLWZTZ" + std::to_string(level) + angle));
}

}  // namespace

void WGCD(NativeCall& call) { HookAllowance(call, true); }
void WGCDA(NativeCall& call) { HookAllowance(call, false); }

// Geometric: two hooks of the bar or stirrup; cutting: the adjustment of a
// stirrup cut by its outer dimensions, by grade A or any other grade.
void GJWGCD(NativeCall& call) {
  TCustomGjsjElement* e = Current();
  if (!e) return call.result.SetInteger(0);
  const int32_t grade = Integer(*e, "Gh");
  const bool stirrup = Integer(*e, "GjLx") != 0;
  const int32_t hookKind = Integer(*e, "KzLx");
  if (Geometric()) {
    const std::string name = HookParameter(stirrup, hookKind);
    return call.result.SetReal(name.empty() ? 0 : 2 * Real(*e, "JH" + name));
  }
  const std::string name = HookParameter(true, hookKind);
  if (name.empty()) return call.result.SetReal(0);
  call.result.SetReal(Real(*e, "DL" + name + (grade == 1 ? "1" : "2")));
}

void WZTZ45(NativeCall& call) { BendAdjustment(call, "45"); }
void WZTZ90(NativeCall& call) { BendAdjustment(call, "90"); }
void WZTZ135(NativeCall& call) { BendAdjustment(call, "135"); }

void CMgcd(NativeCall& call) {
  TCustomGjsjElement* e = Current();
  if (!e) return call.result.SetInteger(0);
  const int group = GradeGroup(Integer(*e, "Gh"));
  call.result.SetReal(Real(*e, "CMgcd" + std::to_string(group)));
}

// The joint type of the class or component applies from its smallest
// diameter on; a mechanical joint (length 0) adds no length, and so does a
// class without a joint type: its bars from that diameter on are welded
// (GB 50010-2010 8.4.2: no lap splices of tension bars above 25 mm).
void CDjcd(NativeCall& call) {
  TCustomGjsjElement* e = Current();
  if (!e) return call.result.SetInteger(0);
  const int32_t grade = Integer(*e, "Gh");
  const double zj = Real(*e, "Zj");
  const double minZj = Real(*e, "GJJtMinZj");
  const double djcd = Real(*e, "GJJtDjcd");
  if (minZj >= 0 && minZj <= zj) {
    return call.result.SetInteger(djcd >= 0 ? static_cast<int32_t>(Round(static_cast<Extended>(djcd))) : 0);
  }
  call.result.SetReal(Real(*e, "CDjcd" + std::to_string(GradeGroup(grade))));
}

void MakeIntRoutine(NativeCall& call) {
  const CalcContext* context = CalcContext::Active();
  if (!context || !context->currentElement) return call.result.SetInteger(0);
  const int64_t r = MakeInt(call.ArgReal(0), context->settings.MakeIntType, context->carryThreshold);
  if (r >= INT32_MIN && r <= INT32_MAX) {
    call.result.SetInteger(static_cast<int32_t>(r));
  } else {
    call.result.SetReal(static_cast<double>(r));
  }
}

// A code minimum rounded up to the modulus GjQzms in force, so that the
// rounding of figure parameters never takes it below itself.
void CeilQzms(NativeCall& call) {
  TCustomGjsjElement* e = Current();
  if (!e) return call.result.SetInteger(0);
  const int64_t r = RoundUpToModulus(call.ArgReal(0), e->RoundModulus());
  if (r >= INT32_MIN && r <= INT32_MAX) {
    call.result.SetInteger(static_cast<int32_t>(r));
  } else {
    call.result.SetReal(static_cast<double>(r));
  }
}

}  // namespace vornak::routines
