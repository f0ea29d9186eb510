// Calculating a row's components again with a trace.
#include "calc/row_recalculation.h"

#include "calc/calc_context.h"
#include "calc/calc_node.h"
#include "calc/gjsj_element.h"
#include "calc/gjylb_entry.h"
#include "calc/row_explanation.h"
#include "calc/row_trace.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"

namespace vornak {

namespace {

// Takes the rows and forgets them: only the trace is wanted.
class DiscardingNode : public CalcNode {
 public:
  void AddBar(const GjylbRowValues&) override {}
  void AddStirrup(const GjylbRowValues&) override {}
  void AddJoint(const JointValues&) override {}
};

// Calculates the records of the row's floor and class into node; sameNumber:
// only those of the row's component number.
void CalculateRecords(TGjProject& project, const TGjylbEntry& row, bool sameNumber, CalcContext& context,
                      CalcNode& node) {
  const TGjsjCollect& records = project.ZGjsjk().Records();
  for (int i = 0; i < records.Count(); ++i) {
    TGjsjkItem* record = records.Record(i);
    if (!record || record->Csh() != row.Csh() || record->Fxgcdh() != row.Fxgcdh()) continue;
    if ((record->GjBh() == row.Gjbh()) != sameNumber) continue;
    auto* element = dynamic_cast<TCustomGjsjElement*>(&record->ZElement());
    if (!element) continue;
    context.BeginComponent();
    try {
      element->Calculate(&node);
    } catch (const Error&) {
      // A component that fails explains nothing; the others still may.
    }
  }
}

}  // namespace

std::string ExplainRowByRecalculating(TGjProject& project, const TGjylbEntry& row) {
  CurrentProjectScope current(&project);
  CalcContext context(&project);
  CalcRunScope run(context);
  CalcTrace trace;
  CalcTraceScope tracing(trace);
  DiscardingNode node;
  // The row's own component first; a slab's parts number their rows by
  // slab, so the others of its floor and class come after.
  CalculateRecords(project, row, true, context, node);
  std::string text = ExplanationText(trace, TracesOfRow(trace, row));
  if (!text.empty()) return text;
  CalculateRecords(project, row, false, context, node);
  return ExplanationText(trace, TracesOfRow(trace, row));
}

}  // namespace vornak
