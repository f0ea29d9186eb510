// The message boxes behind the core's questions.
#include "app/message_box_prompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <string_view>
#include <utility>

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

// Whether the text names the button as a word of its own ("请按OK").
bool Names(std::string_view text, std::string_view word) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end]))) return true;
  }
  return false;
}

// The buttons a message names keep those names whatever language Qt's own
// texts are in; the others read in it.
void KeepNamedButtons(QMessageBox& box, const std::string& text) {
  static constexpr std::pair<QMessageBox::StandardButton, const char*> kNamed[] = {
      {QMessageBox::Ok, "OK"}, {QMessageBox::Cancel, "Cancel"}, {QMessageBox::Yes, "Yes"}, {QMessageBox::No, "No"}};
  for (const auto& [button, name] : kNamed) {
    if (QAbstractButton* shown = box.button(button); shown && Names(text, name))
      shown->setText(QString::fromLatin1(name));
  }
}

// A box whose buttons answer.
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const std::string& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton fallback) {
  QMessageBox box(icon, title, QString::fromStdString(text), buttons, parent);
  box.setDefaultButton(fallback);
  KeepNamedButtons(box, text);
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

// A list of the choices with OK and Cancel ("请选择").
std::optional<int> MessageBoxPrompt::Choose(const std::string& caption, const std::vector<std::string>& choices,
                                            int preset) {
  if (choices.empty()) return std::nullopt;
  ArrowWhileAsking arrow;
  QStringList items;
  for (const std::string& choice : choices) items << QString::fromStdString(choice);
  bool ok = false;
  const int start = preset >= 0 && preset < static_cast<int>(choices.size()) ? preset : 0;
  const QString chosen = QInputDialog::getItem(parent_, QString::fromStdString(caption), QString(), items, start,
                                               false, &ok);
  if (!ok) return std::nullopt;
  const qsizetype index = items.indexOf(chosen);
  return index < 0 ? std::nullopt : std::optional<int>(static_cast<int>(index));
}

std::optional<std::string> MessageBoxPrompt::InputPassword(const std::string& caption, const std::string& prompt) {
  return AskLine(parent_, caption, prompt, "", QLineEdit::Password);
}

}  // namespace vornak
