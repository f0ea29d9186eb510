// Averaging a slab's cutting list: rows of one bar that differ only in
// their length become one row of the average length, so that a slab of
// varying width gives one row per bar instead of one per length.
#pragma once

namespace vornak {

class TGjylbList;

// Rows alike as AddRow sees them (the cut length apart, the remark compared
// up to its first "(") whose parameters differ only in a numeric "_L", or
// only in numeric "_C" and "_R", are combined: counts, weights and joints add
// up, the cut length and those parameters become count-weighted averages
// (rounded half to even), and the remark ends in "(已平均化)".
void AverageSlabRows(TGjylbList& rows);

}  // namespace vornak
