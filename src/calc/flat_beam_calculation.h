// The calculation of a flat-method beam (计算平法梁) as a pure function: from
// the beam state and the values the environment gives, the bar groups of
// every span in order, each either saved through its figure or handed to
// the through-bar stack as a piece, and the alarm texts.  The routine then
// writes each group into the environment (flat_beam_routines.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/bar_spec.h"
#include "calc/flat_beam_record.h"
#include "persist/text/extended.h"

namespace vornak {

// What the calculation reads of the environment and the project's settings
// (lengths in mm, multiples of d where said).
struct FlatBeamSettings {
  Extended c = 25;            // Bhchd cover, to the stirrup
  Extended La = 0;            // anchorage of top and side bars; below 1 the floor's
  Extended Lad = 0;           // anchorage of bottom bars; below 1 La
  Extended Ld = 0;            // lap of erection bars; below 1 JLjDjcd
  Extended H15 = 0;           // dense zone: >= 10 mm, else x H; <= 0 1.5
  std::string tieBars;        // "@1": bar data of the side bars' ties, "A6@400"
  Extended CMgcd[6] = {0, 0, 0, 0, 0, 0};  // the floor's anchorage by grade group 1..5, x d
  Extended JLjDjcd = 150;     // erection bar lap; <= 80 x d
  Extended GjLjH1 = 10, GjLjH2 = 10;  // tie hooks, x d
  Extended GjMinBhchd = 10;   // smallest cover of a stirrup
  Extended ZLSBWZCD = 15;     // bend at an end support, top and support bars, x d
  Extended ZLXBWZCD = 15;     // the same for bottom and side bars
  Extended ZLMINMGXS = 0.4;   // the bent anchorage's straight part must reach this part of u
  int32_t PFLFjCsType = 0;    // 1: support-bar lengths entered from the support face
  int32_t PFLDjTcType = 0;    // 0: span bottom bars are not joined through supports
};

// One figure parameter: integer quantities stay integers, real ones are
// rounded to the modulus GjQzms when written, code minimums (tie hooks)
// rounded up to it.
struct FlatBeamParam {
  std::string name;
  Extended value = 0;
  bool real = false;
  bool minimum = false;
  bool operator==(const FlatBeamParam&) const = default;
};

// One bar group of the beam.
struct FlatBeamBar {
  int32_t span = 0;          // the record's position in the beam, from 1
  std::string figure;        // Gjtbh
  std::vector<FlatBeamParam> params;
  int32_t count = 0;         // Gs
  int32_t grade = 0;         // Gh
  Extended diameter = 0;     // Zj, mm
  Extended spacing = 0;      // Jj: stirrups and ties
  std::string remark;        // Bz
  bool stirrup = false;      // GjLx
  bool piece = false;        // handed to the through-bar stack (else saved)
  int32_t kind = 0;          // the piece's kind: 1/2 bottom rows, 3/4 through top rows, 5/6 others
  int32_t mode = 0;          // the piece's open ends (ThroughBarMode)
  // The record's values the environment holds while its bars are made.
  int32_t Ln = 0, a2 = 0, a3 = 0;

  // The value of a parameter (0 when absent).
  Extended Param(std::string_view name) const;
};

struct FlatBeamResult {
  std::vector<FlatBeamBar> bars;
  std::vector<std::string> alarms;
};

// Calculates the beam.  The state is taken by value: the calculation fills
// defaults, removes absent cantilevers and counts bars down on its own copy,
// so the same beam calculated again gives the same bars.
FlatBeamResult CalculateFlatBeam(FlatBeamState state, const FlatBeamSettings& settings);

}  // namespace vornak
