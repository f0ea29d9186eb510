// RowExplanationPanel: beside the 配筋表 page, the rows of the cutting list
// shown and why the current one has its length (the figure, its formula,
// the values with their sources, the terms, the rounding, the splices and
// the script line that saved it).  The explanation comes from calculating
// the row's components again with a trace; the stored results stay.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace vornak {

class TGjProject;
class TGjylbList;

class RowExplanationPanel : public QWidget {
  Q_OBJECT
 public:
  explicit RowExplanationPanel(QWidget* parent = nullptr);

  // The rows shown and the project of their components (neither owned;
  // null: none).  No row is current after it.
  void SetRows(TGjProject* project, const TGjylbList* rows);
  // Makes the row at index current (-1: none) and explains it.
  void SetCurrentRow(int index);
  int CurrentRow() const;
  QListWidget& RowList() const { return *rowList_; }
  // The explanation shown (the hint without a current row).
  QString Explanation() const;

 private:
  void Explain(int index);

  QLabel* caption_;
  QListWidget* rowList_;
  QPlainTextEdit* text_;
  TGjProject* project_ = nullptr;
  const TGjylbList* rows_ = nullptr;
};

}  // namespace vornak
