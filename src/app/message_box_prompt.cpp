// The message boxes behind the core's questions.
#include "app/message_box_prompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "app/app_texts.h"

namespace vornak {
namespace {

QString ToQ(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Title() { return ToQ(app_texts::kProductName); }

// A box whose buttons answer; the hourglass of a long operation is lifted
// while the user reads it.
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const std::string& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton fallback) {
  QMessageBox box(icon, title, QString::fromStdString(text), buttons, parent);
  box.setDefaultButton(fallback);
  bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  int answer = box.exec();
  if (busy) QApplication::restoreOverrideCursor();
  return static_cast<QMessageBox::StandardButton>(answer);
}

}  // namespace

bool MessageBoxPrompt::Confirm(const std::string& text) {
  return Ask(parent_, QMessageBox::Question, Title(), text, QMessageBox::Ok | QMessageBox::Cancel,
             QMessageBox::Ok) == QMessageBox::Ok;
}

YesNoCancel MessageBoxPrompt::AskYesNoCancel(const std::string& text) {
  switch (Ask(parent_, QMessageBox::Question, Title(), text,
              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes: return YesNoCancel::Yes;
    case QMessageBox::No: return YesNoCancel::No;
    default: return YesNoCancel::Cancel;
  }
}

void MessageBoxPrompt::ShowError(const std::string& text) {
  Ask(parent_, QMessageBox::Critical, ToQ(app_texts::kErrorTitle), text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxPrompt::ShowMessage(const std::string& text) {
  Ask(parent_, QMessageBox::Information, Title(), text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<std::string> MessageBoxPrompt::InputText(const std::string& caption, const std::string& prompt,
                                                       const std::string& value) {
  bool ok = false;
  QString text = QInputDialog::getText(parent_, QString::fromStdString(caption), QString::fromStdString(prompt),
                                       QLineEdit::Normal, QString::fromStdString(value), &ok);
  if (!ok) return std::nullopt;
  return text.toStdString();
}

}  // namespace vornak
