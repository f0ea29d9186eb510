// Deferred calls: work that must not run where the need for it is noticed
// (a question found while painting) is posted here and runs later, from the
// event loop.  The window layer installs the poster; without one (headless)
// posted calls are dropped, so nothing is ever asked or done behind a
// command-line run.  Process-wide state: the installed poster.
#pragma once

#include <functional>
#include <vector>

namespace vornak {

using DeferredCall = std::function<void()>;
using DeferredCallPoster = std::function<void(DeferredCall)>;

// Hands the call to the installed poster, or drops it.
void PostDeferredCall(DeferredCall call);
// Installs a poster (an empty one drops posted calls again).
void SetDeferredCallPoster(DeferredCallPoster poster);

// A poster that keeps the calls until RunAll, installed for its lifetime
// (tests, and headless runs that want the deferred work done).
class DeferredCallQueue {
 public:
  DeferredCallQueue();
  ~DeferredCallQueue();
  DeferredCallQueue(const DeferredCallQueue&) = delete;
  DeferredCallQueue& operator=(const DeferredCallQueue&) = delete;

  size_t Pending() const { return calls_.size(); }
  // Runs the calls posted so far, and those they post, in order.
  void RunAll();

 private:
  std::vector<DeferredCall> calls_;
};

}  // namespace vornak
