// The installed slab dialogs.
#include "slab/slab_dialogs.h"

#include <utility>

namespace vornak {
namespace {

// Answers OK to every dialog and leaves the values as the tool filled them, so each tool runs on
// its presets.
class HeadlessSlabDialogs : public SlabDialogs {
 public:
  bool EditNegativeBar(NegativeBarValues&) override { return true; }
  bool EditSlabBar(SlabBarValues&) override { return true; }
  bool EditRectSlab(RectSlabValues&) override { return true; }
};

// A function-local static, so the fallback dialogs exist on first use whatever the order of static
// initialization.
HeadlessSlabDialogs& Headless() {
  static HeadlessSlabDialogs dialogs;
  return dialogs;
}

// Returns a reference to the pointer so that the setter and the scope can overwrite it; null means
// the headless dialogs answer.
SlabDialogs*& Installed() {
  static SlabDialogs* dialogs = nullptr;
  return dialogs;
}

std::vector<std::string>& BarData() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

SlabDialogs& CurrentSlabDialogs() { return Installed() ? *Installed() : Headless(); }

void SetCurrentSlabDialogs(SlabDialogs* dialogs) { Installed() = dialogs; }

// Keeps the pointer installed before, possibly null, so nested scopes put each other back in
// reverse order.
SlabDialogsScope::SlabDialogsScope(SlabDialogs& dialogs) : previous_(Installed()) { Installed() = &dialogs; }

SlabDialogsScope::~SlabDialogsScope() { Installed() = previous_; }

const std::vector<std::string>& CommonBarData() { return BarData(); }

void SetCommonBarData(std::vector<std::string> lines) { BarData() = std::move(lines); }

}  // namespace vornak
