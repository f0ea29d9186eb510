// BoxEditor: the line (or drop-down list) laid over a figure's box while its
// value is typed in place.  Enter commits, Tab and Shift+Tab commit and ask
// for the next or previous box, Escape cancels, losing the focus commits.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "drawing/logical_geometry.h"

class QComboBox;
class QLineEdit;

namespace vornak {

class BoxEditor : public QWidget {
  Q_OBJECT
 public:
  explicit BoxEditor(QWidget* parent);

  // Opens over rect (parent pixels) showing text selected; with choices, a
  // drop-down list that still takes any text.
  void Open(const QRect& rect, const QString& text, const QStringList& choices, const QFont& font);
  // The same over a rectangle of the view's pixels, with the texts in UTF-8.
  void Open(const DeviceRect& rect, const std::string& text, const std::vector<std::string>& choices,
            const QFont& font);
  bool IsOpen() const { return isVisible(); }
  QString Text() const;
  // Commits what is typed (as Enter does) when open.
  void Commit();
  // Closes without committing.
  void Cancel();

 signals:
  // step: 0 Enter or focus lost, 1 Tab, -1 Shift+Tab.
  void committed(const QString& text, int step);
  void cancelled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Finish(int step);

  QLineEdit* line_;
  QComboBox* list_;
  bool finishing_ = false;
};

}  // namespace vornak
