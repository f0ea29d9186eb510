// Progress reporting of long loads and saves: the Start/Step protocol of the
// process-wide progress bar, as an observer the window layer implements.
#pragma once

#include <cstdint>

namespace vornak {

// Receives the two progress events.  Start(maximum, position): the bar sets
// its maximum, then its position; Start(0, 0) clears it.  Step(position): the
// bar moves; reaching the maximum resets position and maximum to 0.
// The window layer posts these to its bar; the core only calls them.
class ProgressObserver {
 public:
  virtual ~ProgressObserver() = default;
  virtual void Start(int64_t maximum, int64_t position) = 0;
  virtual void Step(int64_t position) = 0;
};

// The process-wide progress bar; null while there is none (the default).
// Not owned: whoever sets it keeps it alive until it sets null again.
ProgressObserver* CurrentProgressBar();
void SetCurrentProgressBar(ProgressObserver* bar);

// The bar's state under the protocol, for windows that draw it and tests.
class ProgressBarModel : public ProgressObserver {
 public:
  void Start(int64_t maximum, int64_t position) override {
    maximum_ = maximum;
    position_ = position;
  }
  void Step(int64_t position) override {
    position_ = position;
    if (position_ == maximum_) maximum_ = position_ = 0;
  }

  int64_t Maximum() const { return maximum_; }  // default 0
  int64_t Position() const { return position_; }  // default 0
  bool IsClear() const { return maximum_ == 0 && position_ == 0; }

 private:
  int64_t maximum_ = 0;
  int64_t position_ = 0;
};

}  // namespace vornak
