// The status bar's progress bar.
#include "app/status_progress.h"

#include <algorithm>

namespace vornak {

StatusProgress::StatusProgress(QWidget* parent) : QProgressBar(parent) {
  setTextVisible(false);
  setMaximumWidth(160);
  Show();
}

void StatusProgress::Start(int64_t maximum, int64_t position) {
  model_.Start(maximum, position);
  Show();
}

void StatusProgress::Step(int64_t position) {
  model_.Step(position);
  Show();
}

// Qt's bar counts in int: large byte counts are scaled down to it.
void StatusProgress::Show() {
  int64_t maximum = model_.Maximum();
  int64_t scale = std::max<int64_t>(1, maximum / 1000000);
  setMaximum(static_cast<int>(std::max<int64_t>(1, maximum / scale)));
  setValue(static_cast<int>(std::clamp<int64_t>(model_.Position() / scale, 0, maximum / scale)));
  if (isVisible()) repaint();
}

}  // namespace vornak
