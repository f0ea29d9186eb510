// One BVBS 2.0 record: a bent bar ("BF2D") for a bending machine, one line
//
//   BF2D@Hj<project>@r<plan>@i<index>@p<mark>@l<length>@n<count>@e<weight>
//       @d<diameter>@g<grade>@s<mandrel>@Gl<leg>@w<bend>@...@l<leg>@w0@C<sum>@
//
// (without the line breaks): the header block H, the geometry block G (each
// leg's length and the bend after it, the last bend 0) and the checksum
// block C.  Fields end with "@"; a block's letter stands before its first
// field.  docs/bvbs.md documents every field and works one record by hand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/text/extended.h"

namespace vornak {

// A leg of the bar and the bend that follows it: degrees, positive to the
// left (counter-clockwise) walking along the bar, 0 after the last leg.
struct BvbsLeg {
  Extended length = 0;  // mm, outer dimension
  Extended bend = 0;    // degrees
};

struct BvbsBar {
  std::string project;   // j
  std::string plan;      // r
  std::string mark;      // p, the row's number
  int64_t length = 0;    // l, cut length, mm
  int64_t count = 0;     // n
  Extended weight = 0;   // e, kg of one bar
  int32_t diameter10 = 0;               // d, in 0.1 mm
  std::string grade;                    // g
  std::optional<int64_t> mandrel;       // s, mm; empty field without one
  std::vector<BvbsLeg> legs;            // G
};

// The checksum of a record's text from "BF2D" through the "C" of its
// checksum block: 96 minus the sum of the bytes modulo 32 (65 .. 96).
int BvbsChecksum(std::string_view text);

// The text as a header field may hold it: printable ASCII only, without the
// separator "@" (a machine's reader splits on it and sums bytes), so other
// characters are left out.
std::string BvbsFieldText(std::string_view text);

// The whole record, checksum included, without the line end.
std::string BvbsRecord(const BvbsBar& bar);

}  // namespace vornak
