// The process-wide progress bar pointer.
#include "persist/containers/progress.h"

#include <atomic>

namespace vornak {
namespace {
std::atomic<ProgressObserver*> currentBar{nullptr};
}  // namespace

ProgressObserver* CurrentProgressBar() { return currentBar.load(); }
void SetCurrentProgressBar(ProgressObserver* bar) { currentBar.store(bar); }

}  // namespace vornak
