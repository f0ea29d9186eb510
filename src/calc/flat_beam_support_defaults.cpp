// The default lengths of the support bars of a flat-method beam: a length
// entered at the same support on the neighbouring record first, else the
// support part plus R1 = f ln* (first row) or R2 = ln*/4 (second row), ln*
// the larger clear span on either side of the support (22G101-1); at a
// cantilever no further than 25 mm short of its end.
#include <algorithm>

#include "calc/flat_beam_span.h"
#include "persist/text/rounding.h"

namespace vornak::flat_beam {

namespace {

int64_t Clear(const FlatBeamRecord& r) { return int64_t{r.Ln} - r.a2 - r.a3; }

// The extension past the support: ln* times the fraction.
int64_t Extension(const FlatBeamRecord& r, const FlatBeamRecord* across, Extended fraction) {
  const int64_t larger = across ? std::max(Clear(r), Clear(*across)) : Clear(r);
  return RoundLength(static_cast<Extended>(larger) * fraction);
}

// The value entered (at least 1) or the default.
void Default(int32_t& value, int32_t entered, int64_t fallback) {
  if (value >= 1) return;
  value = entered >= 1 ? entered : static_cast<int32_t>(std::clamp<int64_t>(fallback, 0, INT32_MAX));
}

void Limit(int32_t& value, bool defaulted, int64_t most) {
  if (defaulted && value > most) value = static_cast<int32_t>(std::max<int64_t>(most, 0));
}

}  // namespace

void FillSupportBarLengths(std::vector<FlatBeamRecord*>& present, bool leftCantilever, bool rightCantilever,
                           Extended fraction) {
  // What was entered, before any default is filled in.
  std::vector<FlatBeamRecord> entered;
  for (const FlatBeamRecord* r : present) entered.push_back(*r);
  const size_t n = present.size();
  for (size_t i = 0; i < n; ++i) {
    FlatBeamRecord& r = *present[i];
    const FlatBeamRecord* prev = i > 0 ? &entered[i - 1] : nullptr;
    const FlatBeamRecord* next = i + 1 < n ? &entered[i + 1] : nullptr;
    const int64_t leftR1 = Extension(r, prev, fraction), leftR2 = Extension(r, prev, 0.25L);
    const int64_t rightR1 = Extension(r, next, fraction), rightR2 = Extension(r, next, 0.25L);
    const int64_t outerLeft = prev ? prev->a3 : r.a1;
    const int64_t outerRight = next ? next->a2 : r.a4;
    Default(r.Lf11, prev ? prev->Lf31 : 0, outerLeft + leftR1);
    Default(r.Lf21, prev ? prev->Lf41 : 0, int64_t{r.a2} + leftR1);
    Default(r.Lf12, prev ? prev->Lf32 : 0, outerLeft + leftR2);
    Default(r.Lf22, prev ? prev->Lf42 : 0, int64_t{r.a2} + leftR2);
    Default(r.Lf31, next ? next->Lf11 : 0, int64_t{r.a3} + rightR1);
    Default(r.Lf41, next ? next->Lf21 : 0, outerRight + rightR1);
    Default(r.Lf32, next ? next->Lf12 : 0, int64_t{r.a3} + rightR2);
    Default(r.Lf42, next ? next->Lf22 : 0, outerRight + rightR2);
  }
  // Bars that run into a cantilever stop 25 mm short of its end.
  if (leftCantilever && n >= 2) {
    const FlatBeamRecord& c = *present[0];
    const int64_t most = int64_t{c.Ln} + c.a1 - 25;
    Limit(present[1]->Lf11, entered[1].Lf11 < 1, most);
    Limit(present[1]->Lf12, entered[1].Lf12 < 1, most);
    Limit(present[0]->Lf31, entered[0].Lf31 < 1, most);
    Limit(present[0]->Lf32, entered[0].Lf32 < 1, most);
  }
  if (rightCantilever && n >= 2) {
    const FlatBeamRecord& c = *present[n - 1];
    const int64_t most = int64_t{c.Ln} + c.a4 - 25;
    Limit(present[n - 2]->Lf41, entered[n - 2].Lf41 < 1, most);
    Limit(present[n - 2]->Lf42, entered[n - 2].Lf42 < 1, most);
    Limit(present[n - 1]->Lf21, entered[n - 1].Lf21 < 1, most);
    Limit(present[n - 1]->Lf22, entered[n - 1].Lf22 < 1, most);
  }
}

}  // namespace vornak::flat_beam
