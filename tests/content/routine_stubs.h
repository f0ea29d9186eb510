// The calculation routines as the figures and templates call them, stood in
// for by functions that return set values: the figures' scripts can then
// run without a calculation, and every script compiles against the names,
// kinds and parameter counts the calculation registers.
#pragma once

namespace vornak::test {

// The values the look-up routines return (multiples of d).
struct RoutineValues {
  double WGCD = 0;
  double WGCDA = 0;
  double GJWGCD = 0;
  double WZTZ45 = 0;
  double WZTZ90 = 0;
  double WZTZ135 = 0;
  double CMgcd = 0;
  double CDjcd = 0;
};

// Registers the stand-ins (once per program) and makes values current.
// MakeInt rounds half up; the procedures do nothing.
void UseRoutineValues(const RoutineValues& values);

}  // namespace vornak::test
