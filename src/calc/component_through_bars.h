// The through bars a component leaves: every component whose script pushed
// through-bar pieces (a beam's spans, a stand-alone span template, a
// flat-method beam) has them closed and saved as its own rows when its
// script is done; a component that failed keeps none of them, and its
// alarm lines say how many groups were dropped.
#pragma once

namespace vornak {

class CalcContext;
class TCustomGjsjElement;
class TGjsjkItem;

// Closes the stack and saves its bars as the element's rows, when pieces
// are pending.
void SavePendingThroughBars(TCustomGjsjElement& element);

// Empties the stack; an alarm line of the record counts the groups dropped.
void DiscardPendingThroughBars(CalcContext& context, const TGjsjkItem* record);

}  // namespace vornak
