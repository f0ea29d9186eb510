// MakeInt and the rounding of figure parameters.
#include "calc/calc_rounding.h"

#include <cmath>

#include "persist/text/rounding.h"

namespace vornak {

int64_t MakeInt(Extended x, int32_t makeIntType, Extended carryThreshold) {
  int64_t r;
  if (makeIntType == 0) {
    r = Round(x + 1e-10L);
  } else {
    const Extended fraction = x - std::trunc(x);
    if (fraction == 0) {
      r = Trunc(x);
    } else if (fraction < carryThreshold) {
      r = Round(x);
    } else {
      r = Round(std::trunc(x) + 1);
    }
  }
  if (x > 1e-7L && x < 1) r = 1;
  return r;
}

int64_t RoundToModulus(Extended value, Extended modulus) {
  const Extended whole = static_cast<Extended>(Round(value + 1e-7L));
  return Round(static_cast<Extended>(Round(whole / modulus + 1e-7L)) * modulus);
}

int64_t RoundUpToModulus(Extended value, Extended modulus) {
  if (!(modulus >= 1)) modulus = 1;
  return Round(std::ceil(value / modulus - 1e-7L) * modulus + 1e-7L);
}

}  // namespace vornak
