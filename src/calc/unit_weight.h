// The unit weight of a bar (kg/m): its diameter, written with two
// significant digits ("6.5", "8", "25"), is looked up in the project's
// weight table, the twisted-bar table NGjbzbk for grade 6 (L) and Gjbzbk
// for every other grade.  A diameter the table lacks weighs, except for
// twisted bars, the standard weight of GB/T 1499 (default_sys_data.h): a
// project without a weight table still gets its rows, and a missing
// diameter is not mistaken for a weightless bar.  A twisted bar the table
// lacks weighs 0.
#pragma once

#include <cstdint>

#include "persist/text/extended.h"

namespace vornak {

class TGjCustomProject;

Extended UnitWeight(const TGjCustomProject& project, int32_t grade, Extended diameter);

}  // namespace vornak
