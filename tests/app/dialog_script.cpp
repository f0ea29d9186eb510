// Scripted answers to modal dialogs.
#include "dialog_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

namespace vornak::test {
namespace {

// How many polls (10 ms each) an answered dialog may take to close.
constexpr int kClosingPolls = 50;

}  // namespace

DialogScript::DialogScript() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(10);
}

DialogScript::~DialogScript() = default;

DialogScript& DialogScript::Box(QMessageBox::StandardButton button) {
  answers_.push_back([button](QDialog& dialog, Seen& seen) -> std::optional<Action> {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (!box || !box->button(button)) return std::nullopt;
    seen = {QStringLiteral("box"), box->windowTitle(), box->text()};
    return [box, button] { box->button(button)->click(); };
  });
  return *this;
}

DialogScript& DialogScript::Input(std::optional<QString> text) {
  answers_.push_back([text](QDialog& dialog, Seen& seen) -> std::optional<Action> {
    auto* input = qobject_cast<QInputDialog*>(&dialog);
    if (!input) return std::nullopt;
    seen = {QStringLiteral("input"), input->windowTitle(), input->labelText(),
            input->textEchoMode() == QLineEdit::Password};
    return [input, text] {
      if (!text) {
        input->reject();
        return;
      }
      input->setTextValue(*text);
      input->accept();
    };
  });
  return *this;
}

DialogScript& DialogScript::File(std::optional<QString> path) {
  answers_.push_back([path](QDialog& dialog, Seen& seen) -> std::optional<Action> {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (!files) return std::nullopt;
    seen = {QStringLiteral("file"), files->windowTitle(), files->selectedFiles().value(0)};
    return [files, path] {
      if (!path) {
        files->reject();
        return;
      }
      // selectFile leaves the name field alone while it has the focus.
      files->selectFile(*path);
      if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(*path);
      static_cast<QDialog*>(files)->accept();
    };
  });
  return *this;
}

DialogScript& DialogScript::Dialog(std::function<void(QDialog&)> answer) {
  answers_.push_back([answer](QDialog& dialog, Seen& seen) -> std::optional<Action> {
    seen = {QStringLiteral("dialog"), dialog.windowTitle(), QString()};
    return [answer, &dialog] { answer(dialog); };
  });
  return *this;
}

QStringList DialogScript::Texts() const {
  QStringList texts;
  for (const Seen& seen : shown_) texts << (seen.text.isEmpty() ? seen.title : seen.text);
  return texts;
}

void DialogScript::Poll() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || !dialog->isVisible()) return;
  bool refusedToClose = dialog == answered_ && ++stillOpen_ > kClosingPolls;
  if (dialog == answered_ && !refusedToClose) return;
  answered_ = dialog;
  stillOpen_ = 0;
  Seen seen;
  std::optional<Action> action;
  if (!refusedToClose && !answers_.empty()) action = answers_.front()(*dialog, seen);
  if (!action) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    shown_.push_back({QStringLiteral("unexpected"), dialog->windowTitle(), box ? box->text() : QString()});
    action = [dialog] { dialog->reject(); };
  } else {
    answers_.pop_front();
    shown_.push_back(seen);
  }
  // Run from the event loop: a dialog the answer opens gets its own poll.
  QTimer::singleShot(0, dialog, *action);
}

}  // namespace vornak::test
