// DialogScript: answers the modal dialogs that a test's action opens, in
// order, and records what each showed.  A dialog nobody scripted, or one
// that stays open after its answer, is rejected and recorded as
// unexpected, so a test fails instead of hanging.
#pragma once

#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

class QDialog;

namespace vornak::test {

class DialogScript {
 public:
  // What one dialog showed.
  struct Seen {
    QString kind;   // "box", "input", "file", "dialog" or "unexpected"
    QString title;  // the window title
    QString text;   // a box's text, an input's label
    bool masked = false;  // an input that shows no characters
  };

  DialogScript();
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  // The next message box: press button.
  DialogScript& Box(QMessageBox::StandardButton button);
  // The next input box: type text and press OK; nullopt presses Cancel.
  DialogScript& Input(std::optional<QString> text);
  // The next file dialog: choose path (nullopt: Cancel).
  DialogScript& File(std::optional<QString> path);
  // The next dialog of another kind: answer must close it.
  DialogScript& Dialog(std::function<void(QDialog&)> answer);

  const QList<Seen>& Shown() const { return shown_; }
  // The texts (titles for plain dialogs) in the order shown.
  QStringList Texts() const;
  bool AllAnswered() const { return answers_.empty(); }

 private:
  // What to do to the dialog (run once the poll has returned, so that the
  // dialogs it opens in turn are answered too), or nullopt when the dialog
  // is not of its kind; fills in what the dialog showed.
  using Action = std::function<void()>;
  using Answer = std::function<std::optional<Action>(QDialog&, Seen&)>;
  void Poll();

  QTimer timer_;
  std::deque<Answer> answers_;
  QList<Seen> shown_;
  QPointer<QWidget> answered_;  // the dialog answered last (it may still be closing)
  int stillOpen_ = 0;           // polls that found it open after its answer
};

}  // namespace vornak::test
