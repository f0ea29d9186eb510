// vornak-cli report … --format bvbs: the cutting list's bars as BVBS
// records for bending machines (reports/bvbs/bvbs_export.h), of a node of a
// project or of a cutting-list file.
#pragma once

#include "cli/commands.h"

namespace vornak::cli {

// True when --format is bvbs, or no format is given and --out ends in
// ".abs" or ".bvbs" (any case).
bool IsBvbsReport(const ReportOptions& options);

// Writes the records to --out (atomically) or stdout; the rows left out
// are "警告: …" lines on stderr.  Throws Error for a table other than the
// cutting list.
int ReportBvbs(const ReportOptions& options);

}  // namespace vornak::cli
