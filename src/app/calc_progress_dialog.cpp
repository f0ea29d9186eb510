// The calculation's progress dialog.
#include "app/calc_progress_dialog.h"

#include <QApplication>

#include "app/app_texts.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

// Events are let in at most this often while a script runs.
constexpr qint64 kEventIntervalMs = 50;


}  // namespace

CalcProgressDialog::CalcProgressDialog(QWidget* parent) : QProgressDialog(parent) {
  setWindowTitle(ToQ(app_texts::kCalculateCaption));
  setWindowModality(Qt::WindowModal);
  setLabelText(ToQ(app_texts::kProgressCaption));
  setCancelButtonText(ToQ(app_texts::kCancelCaption));
  setMinimumDuration(0);
  setAutoClose(false);
  setAutoReset(false);
}

void CalcProgressDialog::Begin(int components) {
  setRange(0, components);
  setValue(0);
  show();
  ProcessEvents();
}

void CalcProgressDialog::Step(const std::string& label) {
  setLabelText(ToQ(app_texts::kProgressCaption) + '\n' + QString::fromStdString(label));
  if (value() < maximum()) setValue(value() + 1);
}

bool CalcProgressDialog::CancelRequested() {
  if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= kEventIntervalMs) ProcessEvents();
  return wasCanceled();
}

void CalcProgressDialog::End() {
  setValue(maximum());
  hide();
}

void CalcProgressDialog::ProcessEvents() {
  QApplication::processEvents();
  sinceEvents_.start();
}

}  // namespace vornak
