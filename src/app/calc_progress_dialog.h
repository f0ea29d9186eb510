// CalcProgressDialog: the modal dialog of a running calculation, with the
// component being calculated, a bar and a cancel button.  The run asks it
// between components and while scripts run; it lets the window events in
// then (a few times a second), so the cancel button can be pressed.
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

#include "app/node_calculation.h"

namespace vornak {

class CalcProgressDialog final : public QProgressDialog, public CalculationProgress {
  Q_OBJECT
 public:
  explicit CalcProgressDialog(QWidget* parent = nullptr);

  void Begin(int components) override;
  void Step(const std::string& label) override;
  bool CancelRequested() override;
  void End() override;

 private:
  void ProcessEvents();
  QElapsedTimer sinceEvents_;  // since the window events were last let in
};

}  // namespace vornak
