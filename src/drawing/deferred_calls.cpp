// The deferred-call poster and the queue used without an event loop.
#include "drawing/deferred_calls.h"

#include <utility>

namespace vornak {
namespace {

// A function-local static, so the poster exists on first use from any caller.
DeferredCallPoster& Poster() {
  static DeferredCallPoster poster;
  return poster;
}

}  // namespace

// Calls with no poster installed, and empty calls, are dropped without a word.
void PostDeferredCall(DeferredCall call) {
  if (Poster() && call) Poster()(std::move(call));
}

void SetDeferredCallPoster(DeferredCallPoster poster) { Poster() = std::move(poster); }

DeferredCallQueue::DeferredCallQueue() {
  // The lambda captures this, so the destructor must uninstall it.
  SetDeferredCallPoster([this](DeferredCall call) { calls_.push_back(std::move(call)); });
}

DeferredCallQueue::~DeferredCallQueue() { SetDeferredCallPoster({}); }

void DeferredCallQueue::RunAll() {
  while (!calls_.empty()) {
    // Moved out before running, so calls posted during the batch collect in calls_ and run in the
    // next pass; the loop ends once a pass posts nothing.
    std::vector<DeferredCall> batch = std::move(calls_);
    calls_.clear();
    for (DeferredCall& call : batch) call();
  }
}

}  // namespace vornak
