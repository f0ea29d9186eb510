// Explaining a row of a cutting list shown from stored results: the
// components that can have made it (same floor, class and component
// number) are calculated again with a trace, into nothing, so that their
// stored results and the project stay as they are.
#pragma once

#include <string>

namespace vornak {

class TGjProject;
class TGjylbEntry;

// The explanation text of row (row_explanation.h); empty when no
// component of the project calculates to it now (its records were edited
// since, or it was not calculated from them).
std::string ExplainRowByRecalculating(TGjProject& project, const TGjylbEntry& row);

}  // namespace vornak
