#include "calc/through_bar_stack.h"

namespace vornak {

bool TLiaTcGjStack::Push(const TLiaTcGjEntry&) { return false; }

std::vector<ClosedThroughBar> TLiaTcGjStack::Close() {
  entries_.clear();
  return {};
}

}  // namespace vornak
