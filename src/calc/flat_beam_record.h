// The state of a flat-method beam (平法梁) between the routine calls of one
// template run: the beam mode, the support-bar fraction, the common record
// (the central annotation) and the span records (index 0 the left
// cantilever, 1..n the spans, n + 1 the right cantilever).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/bar_spec.h"
#include "persist/text/extended.h"

namespace vornak {

// A "$" value that, with a "#" value below 0, marks that many bars of an
// entry as not anchored into the supports.
inline constexpr Extended kNotAnchoredMark = -20000;

// One entry of a bar row: the bar data and the count still left for the
// deductions between top and support bars.
struct FlatBeamEntry {
  BarSpec bar;
  int32_t remaining = 0;
};
using FlatBeamRow = std::vector<FlatBeamEntry>;
// Rows in order: the first row is the outermost (6B25 4/2: 4, then 2).
using FlatBeamRows = std::vector<FlatBeamRow>;

// A stirrup zone or inner bar data as a new record holds it: count and grade 0,
// the four reals -1.
inline BarSpec EmptyFlatBeamSpec() { return BarSpec{0, 0, -1, -1, -1, -1}; }

// The common record and every span record; lengths in mm.
struct FlatBeamRecord {
  int32_t B = 0, H = 0, H2 = 0;             // section; H2 the free end's height, 0 = H
  int32_t a1 = 0, a2 = 0, a3 = 0, a4 = 0;   // supports: a1|a2 left, a3|a4 right
  int32_t Ln = 0;                           // span between the supports' dividing lines
  FlatBeamRows topBars, bottomBars, sideBars, leftSupportBars, rightSupportBars, erectionBars;
  BarSpec zone1 = EmptyFlatBeamSpec();      // dense-zone stirrups; legs in the "#" slot
  BarSpec inner1 = EmptyFlatBeamSpec();
  BarSpec zone2 = EmptyFlatBeamSpec();      // middle-zone stirrups
  BarSpec inner2 = EmptyFlatBeamSpec();
  int32_t Lf11 = 0, Lf12 = 0, Lf21 = 0, Lf22 = 0, Lf31 = 0, Lf32 = 0, Lf41 = 0, Lf42 = 0;
};

// What SetValue did with a value.
enum class FlatBeamSet : uint8_t { Stored, NoRecord, UnknownName, Negative };

struct FlatBeamState {
  int mode = 2;  // 0, 1 or 2 (初始化平法梁)
  Extended fraction = Extended(1) / 3;  // support bars reach this part of the clear span
  FlatBeamRecord common;
  std::vector<FlatBeamRecord> spans;
  int cantileverKind = 0;  // 0 none, 1 one cantilever, 2 both ("(3A)", "(3B)")
  bool leftCantilever = false;   // set by a positive Ln of the first record
  bool rightCantilever = false;  // set by a positive Ln of the last record
  // The span count the annotation last gave; counts outside 1..99 make no
  // records, and the calculation names them.
  std::optional<int32_t> spanCountRead;

  // 初始化平法梁: mode 0 and 1 as given, anything else 2; fraction 0 is 1/3,
  // 1 is 1/4, anything else keeps it.  Frees every record.
  void Init(int32_t newMode, int32_t newFraction);
  // The span records made anew: n spans between the two cantilever slots;
  // none for a count outside 1..99.
  void MakeSpans(int32_t count, int kind);
  // The record of a target: 0 the common record, 1 the first span record,
  // 2 the last, n >= 3 the record n - 2; null when it does not exist.
  FlatBeamRecord* Target(int32_t target);
  // SetPfLCs: stores value into the integer field of that name (Ln, a1..a4,
  // Lf11..Lf42, any case) of the target.  A negative value is not stored.
  FlatBeamSet SetValue(std::string_view name, int32_t value, int32_t target);
};

inline constexpr int32_t kMaxFlatBeamSpans = 99;

}  // namespace vornak
