// StatusProgress: the process-wide progress bar of the status area, driven
// by the core's Start/Step events; it repaints at once, so long loads show
// progress without running the event loop inside them.
#pragma once

#include <QProgressBar>

#include "persist/containers/progress.h"

namespace vornak {

class StatusProgress final : public QProgressBar, public ProgressObserver {
  Q_OBJECT
 public:
  explicit StatusProgress(QWidget* parent = nullptr);
  void Start(int64_t maximum, int64_t position) override;
  void Step(int64_t position) override;

 private:
  void Show();
  ProgressBarModel model_;
};

}  // namespace vornak
