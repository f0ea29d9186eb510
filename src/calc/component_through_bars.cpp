// The through bars a component leaves.
#include "calc/component_through_bars.h"

#include "calc/calc_context.h"
#include "calc/calc_texts.h"
#include "persist/text/format.h"

namespace vornak {

void SavePendingThroughBars(TCustomGjsjElement& element) {
  CalcContext* context = CalcContext::Active();
  if (!context || context->beam.stack.Empty()) return;
  (void)element;  // SaveThroughBars(element) comes with the stack's saving
}

void DiscardPendingThroughBars(CalcContext& context, const TGjsjkItem* record) {
  TLiaTcGjStack& stack = context.beam.stack;
  if (stack.Empty()) return;
  const int64_t groups = static_cast<int64_t>(stack.Entries().size());
  stack.Clear();
  context.AddAlarm(record, Format(calc_texts::kThroughBarsDiscarded, {groups}));
}

}  // namespace vornak
