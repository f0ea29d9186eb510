// First-fit decreasing: every piece, longest first, goes into the first bar
// opened that still holds it; a new bar is the longest stock length still
// available.  The plan's fallback, and the mark every other plan must meet.
#pragma once

#include <optional>
#include <vector>

#include "cutting/cut_instance.h"

namespace vornak::cutting {

// Bars still available of each stock length (none: unlimited).
using Availability = std::vector<std::optional<int64_t>>;
Availability AvailabilityOf(const CutInstance& instance);

struct Packing {
  std::vector<LayoutUse> uses;
  std::vector<int64_t> unplaced;  // pieces of each length no bar could take
};

// Packs demand (pieces per length of instance) into bars, taking them from
// available.
Packing FirstFitDecreasing(const CutInstance& instance, const std::vector<int64_t>& demand, Availability& available);

}  // namespace vornak::cutting
