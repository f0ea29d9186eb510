// An exact plan for a handful of pieces: depth-first over the bars, each
// bar holding the longest piece left and as many more as fit (adding a
// piece to a bar never costs more), the cheapest rest remembered by what
// is left.  The rounding's last few bars are where a heuristic loses most
// (16 x 3300 from 12000 and 9000: five 12 m bars and one 9 m, where four
// and two cost less).
#pragma once

#include <optional>
#include <vector>

#include "cutting/cut_instance.h"

namespace vornak::cutting {

// Up to this many pieces are planned exactly.
inline constexpr int64_t kExactPieces = 14;

// The cheapest bars for demand (pieces of each length of instance); nothing
// when there are more than kExactPieces pieces, when a stock length is
// limited, or when the search grows beyond its fixed budget (so the answer
// does not depend on the machine's speed).
std::optional<std::vector<LayoutUse>> ExactFill(const CutInstance& instance, const std::vector<int64_t>& demand);

}  // namespace vornak::cutting
