// The unit weight of a bar (kg/m): its diameter, written with two
// significant digits ("6.5", "8", "25"), is looked up in the project's
// weight table, the twisted-bar table NGjbzbk for grade 6 (L) and Gjbzbk
// for every other grade; 0 when the table has no such diameter.
#pragma once

#include <cstdint>

#include "persist/text/extended.h"

namespace vornak {

class TGjCustomProject;

Extended UnitWeight(const TGjCustomProject& project, int32_t grade, Extended diameter);

}  // namespace vornak
