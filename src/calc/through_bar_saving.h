// Through bars between the calculation and the stack: 计算通长钢筋 hands the
// current bar of a span to the stack; when the beam (or any component) is
// done the stack is closed and its bars are saved through their figures.
#pragma once

#include <cstdint>

namespace vornak {

class TCustomGjsjElement;

// The current bar (Gjtbh, GjLx, Gs, Gh, Zj, Bz, a2, a3 and the figure's
// parameter lines) of the current span, pushed as a piece of kind and mode
// (ThroughBarMode).  A piece without a numeric "_L" is an alarm line.
void PushThroughBar(TCustomGjsjElement& element, int32_t kind, int32_t mode);

// Closes the stack of the running calculation and saves each bar through
// its figure (as 计算钢筋图 without the joint flag); entries that cannot be
// completed are alarm lines.  Pieces that a figure pushes meanwhile are
// discarded with an alarm.
void SaveThroughBars(TCustomGjsjElement& element);

// A component that failed: its pending pieces are dropped with an alarm, so
// none reaches the next component.
void DiscardThroughBars();

}  // namespace vornak
