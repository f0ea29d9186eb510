// The roundings of the calculation (Round halves to even, Trunc toward
// zero; the 1e-7 and 1e-10 added before rounding make exact halves of
// positive values go up).
#pragma once

#include <cstdint>

#include "persist/text/extended.h"

namespace vornak {

// MakeInt, the rounding of script results:
//   makeIntType 0: Round(x + 1e-10);
//   otherwise: a whole x stays; a fractional part below carryThreshold
//   rounds, any other carries (Trunc(x) + 1);
// and 1e-7 < x < 1 gives 1.  Throws EInvalidOp beyond the 64-bit range.
int64_t MakeInt(Extended x, int32_t makeIntType, Extended carryThreshold);

// A figure parameter the script sets to a real: to a whole millimetre
// first, then to a multiple of modulus (both halves up), so that with
// modulus 10, 1234.4 gives 1230 and 1234.5 (1235) gives 1240.
int64_t RoundToModulus(Extended value, Extended modulus);

// A length that is a code minimum (an anchorage, a bend, a hook) rounded up
// to a multiple of modulus, so that rounding never takes it below itself:
// with modulus 10, 144 gives 150 and 150 stays (a value within 1e-7 of a
// multiple is that multiple).  Throws EInvalidOp beyond the 64-bit range.
int64_t RoundUpToModulus(Extended value, Extended modulus);

}  // namespace vornak
