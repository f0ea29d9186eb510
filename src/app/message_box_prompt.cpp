// The message boxes behind the core's questions.
#include "app/message_box_prompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "app/app_texts.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {


QString Title() { return ToQ(app_texts::kProductName); }

// A message's own title ("完成" for "口令已修改!"), else the product name.
QString MessageTitle(const std::string& text) {
  for (const app_texts::TitledMessage& message : app_texts::kTitledMessages) {
    if (text == message.text) return ToQ(message.title);
  }
  return Title();
}

// The hourglass of a long operation is lifted while the user reads a box.
class ArrowWhileAsking {
 public:
  ArrowWhileAsking() : busy_(QApplication::overrideCursor() != nullptr) {
    if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowWhileAsking() {
    if (busy_) QApplication::restoreOverrideCursor();
  }
  ArrowWhileAsking(const ArrowWhileAsking&) = delete;
  ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

 private:
  bool busy_;
};

// A box whose buttons answer.
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const std::string& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton fallback) {
  QMessageBox box(icon, title, QString::fromStdString(text), buttons, parent);
  box.setDefaultButton(fallback);
  ArrowWhileAsking arrow;
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<std::string> AskLine(QWidget* parent, const std::string& caption, const std::string& prompt,
                                   const std::string& value, QLineEdit::EchoMode echo) {
  ArrowWhileAsking arrow;
  bool ok = false;
  QString text = QInputDialog::getText(parent, QString::fromStdString(caption), QString::fromStdString(prompt),
                                       echo, QString::fromStdString(value), &ok);
  if (!ok) return std::nullopt;
  return text.toStdString();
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
  Ask(parent_, QMessageBox::Information, MessageTitle(text), text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<std::string> MessageBoxPrompt::InputText(const std::string& caption, const std::string& prompt,
                                                       const std::string& value) {
  return AskLine(parent_, caption, prompt, value, QLineEdit::Normal);
}

std::optional<std::string> MessageBoxPrompt::InputPassword(const std::string& caption, const std::string& prompt) {
  return AskLine(parent_, caption, prompt, "", QLineEdit::Password);
}

std::optional<int> MessageBoxPrompt::Choose(const std::string& caption, const std::vector<std::string>& choices,
                                            int preset) {
  if (choices.empty()) return std::nullopt;
  QStringList items;
  for (const std::string& choice : choices) items << ToQ(choice);
  bool ok = false;
  const int start = preset >= 0 && preset < items.size() ? preset : 0;
  const QString chosen = QInputDialog::getItem(parent_, ToQ(caption), QString(), items, start, false, &ok);
  if (!ok) return std::nullopt;
  const int index = items.indexOf(chosen);
  return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

}  // namespace vornak
