// The annotation parser of flat-method beams (ParsePfL): reads one
// annotation text ("300*700", "(3A)", "A8@100/200(2)", "2B25+(2B12)",
// "6B25 2(-2)/4", "6B25 4/2(2500/2000)") into a record of the beam state.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/flat_beam_record.h"

namespace vornak {

// The fields of ParsePfL: what the text starts as.
enum FlatBeamField : int32_t {
  kFieldSectionAndBars = 0,  // section B*H[/H2], bars, "G"/"N"/"*" side bars
  kFieldSpanCount = 1,       // "(3)", "(3A)", "(3B)" (the beam's number may precede)
  kFieldStirrups = 2,        // "A8@100/200(2)", "A10@100(2) 300*700"
  kFieldTopBars = 3,         // "2B25+(2B12)", "2B25;4B25"
  kFieldBottomBars = 4,      // "6B25 2(-2)/4"
  kFieldLeftSupport = 5,     // "6B25 4/2(2500/2000)"
  kFieldRightSupport = 6,
};

// Parses text into the record of target (FlatBeamState::Target); nothing
// when there is no such record.  Tokens that read neither as a number nor
// as bar data with grade and diameter are passed over; the parser never
// raises an alarm, so templates may parse on trial.  A span count outside
// 1..99 leaves no span records (state.spanCountRead keeps it).
void ParseFlatBeamAnnotation(FlatBeamState& state, std::string_view text, int32_t target, int32_t field);

}  // namespace vornak
