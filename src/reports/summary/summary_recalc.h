// Recalculating a summary: a group from its children, a project item from
// its file through a SummarySource, and the target project's records.
//
// A project item is rebuilt in a fresh item that is swapped in only when
// all of it succeeded: an item whose source fails keeps the lists it had.
// Every failure is collected, one line per source, for the caller to show.
#pragma once

#include <string>
#include <vector>

#include "reports/summary/summary_records.h"

namespace vornak {

class SummarySource;
class TCustomGsDataItemPrj;
class TCustomGsDataItemTj;
class TGjCustomProject;
class TGsDataItemPrj;

struct SummaryRun {
  explicit SummaryRun(SummarySource& from, bool gather = false) : source(from), gatherRecords(gather) {}
  SummarySource& source;
  bool gatherRecords = false;       // the sources' records are gathered for a target
  std::vector<std::string> errors;  // one line per source that failed
  RecordCopies copies;              // the records gathered (AddRecordCopies)
};

// Recalculates item and everything below it: a project item from its file
// (calculate: its results through CalcDoc; with run.gatherRecords also its
// records and classes gathered into run.copies), a group from its
// children.
void RecalculateItem(TCustomGsDataItemTj& item, SummaryRun& run, bool calculate = true);

// The project item's lists from the answer of CalcDoc: its rows re-added
// (floor and class texts kept) and numbered, the statistics merged, one row
// in each table for it, the totals; into is cleared first.
void FillFromAnswer(TCustomGsDataItemTj& into, TGsDataItemPrj& answer);

// The summary command: item recalculated with its sources, then its
// ancestors rebuilt; when every source succeeded and target is given, the
// target's records are replaced by the sources' (an undo snapshot first).
// Returns the failures (nothing of target changed when there are any).
std::vector<std::string> RecalculateSummary(TCustomGsDataItemTj& item, SummarySource& source,
                                            TGjCustomProject* target);

}  // namespace vornak
