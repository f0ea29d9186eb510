// The in-place box editor.
#include "drawing/ui/box_editor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedLayout>

namespace vornak {

// Only one of the two editors is visible at a time. The filter also watches the list's inner line
// edit, because keys typed into an editable list reach that widget, not the list.
BoxEditor::BoxEditor(QWidget* parent) : QWidget(parent), line_(new QLineEdit(this)), list_(new QComboBox(this)) {
  setObjectName(QStringLiteral("boxEditor"));
  line_->setObjectName(QStringLiteral("boxEditorLine"));
  list_->setObjectName(QStringLiteral("boxEditorList"));
  list_->setEditable(true);
  // Enter does not add the typed text to the list as a new choice.
  list_->setInsertPolicy(QComboBox::NoInsert);
  auto* layout = new QStackedLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(line_);
  layout->addWidget(list_);
  line_->installEventFilter(this);
  list_->installEventFilter(this);
  list_->lineEdit()->installEventFilter(this);
  // The editor stays hidden until Open; IsOpen is just its visibility.
  hide();
}

void BoxEditor::Open(const DeviceRect& rect, const std::string& text, const std::vector<std::string>& choices,
                     const QFont& font) {
  QStringList items;
  for (const std::string& choice : choices) items << QString::fromStdString(choice);
  // A QRect built from two corner points includes both of them, so its width is right − left + 1.
  Open(QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)), QString::fromStdString(text), items, font);
}

void BoxEditor::Open(const QRect& rect, const QString& text, const QStringList& choices, const QFont& font) {
  auto* layout = static_cast<QStackedLayout*>(this->layout());
  setFont(font);
  if (choices.isEmpty()) {
    layout->setCurrentWidget(line_);
    line_->setText(text);
    line_->selectAll();
  } else {
    layout->setCurrentWidget(list_);
    // Old choices are cleared so those of a previous box don't remain.
    list_->clear();
    list_->addItems(choices);
    // The text is set after the items, so the given text is shown rather than the first choice.
    list_->setEditText(text);
    list_->lineEdit()->selectAll();
  }
  // One pixel larger than the box on every side, and tall enough to type in.
  QRect area = rect.adjusted(-1, -1, 1, 1);
  // For example, a font 16 pixels high makes the editor at least 24 pixels tall; it is also at
  // least 60 pixels wide.
  area.setHeight(std::max(area.height(), fontMetrics().height() + 8));
  area.setWidth(std::max(area.width(), 60));
  setGeometry(area);
  show();
  raise();
  (choices.isEmpty() ? static_cast<QWidget*>(line_) : list_)->setFocus();
}

QString BoxEditor::Text() const {
  auto* layout = static_cast<QStackedLayout*>(this->layout());
  // For an editable list, currentText is what is typed, even when it matches no choice.
  return layout->currentWidget() == line_ ? line_->text() : list_->currentText();
}

void BoxEditor::Commit() {
  if (IsOpen()) Finish(0);
}

void BoxEditor::Cancel() {
  if (!IsOpen()) return;
  // Hiding takes the focus away, and the resulting FocusOut must not commit; finishing_ blocks
  // that.
  finishing_ = true;
  hide();
  finishing_ = false;
  emit cancelled();
}

void BoxEditor::Finish(int step) {
  // Finish is guarded because hide() can send FocusOut back into eventFilter, which would call
  // Finish again. The text is read before hiding. The flag is cleared before the signal, so a slot
  // may open the next box.
  if (finishing_) return;
  finishing_ = true;
  QString text = Text();
  hide();
  finishing_ = false;
  emit committed(text, step);
}

bool BoxEditor::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps these keys from the watched widget. Tab, for example, would otherwise
  // move the focus.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: Finish(0); return true;
      case Qt::Key_Tab: Finish(1); return true;
      case Qt::Key_Backtab: Finish(-1); return true;
      case Qt::Key_Escape: Cancel(); return true;
      default: break;
    }
  } else if (event->type() == QEvent::FocusOut && IsOpen() && !finishing_) {
    // The list's own popup takes the focus without ending the edit.
    QWidget* focus = QApplication::focusWidget();
    // Focus moving between the editor's own children, such as from the list to its line edit, does
    // not end the edit.
    if (!focus || !isAncestorOf(focus)) {
      if (!(list_->view() && list_->view()->isVisible())) Finish(0);
    }
  }
  // All other events go on to the watched widget.
  return QWidget::eventFilter(watched, event);
}

}  // namespace vornak
