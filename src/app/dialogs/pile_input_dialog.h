// "输入桩数据": the pile list with the floor, the class and the crack-width
// option of the records to generate.  The dialog edits a copy of the list;
// "生成数据" closes it with the choices (the floor and class by the number
// before ":"), and the caller generates the records (pile_records.h).  A
// class picked in "选择分项工程" that the project lacks joins the project's
// class table on "生成数据", not before.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "calc/pile_records.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace vornak {

class TFXGCKEntry;
class TGjProject;
class TZgLrk;

class PileInputDialog : public QDialog {
  Q_OBJECT
 public:
  // floor: the floor to preselect (the first when the project lacks it).
  PileInputDialog(TGjProject& project, const TZgLrk& piles, int32_t floor, QWidget* parent = nullptr);
  ~PileInputDialog() override;

  // The choices and the edited list after "生成数据".
  const PileChoice& Choice() const { return choice_; }
  const TZgLrk& Piles() const { return *piles_; }

  QComboBox& Floors() const { return *floors_; }
  QComboBox& Classes() const { return *classes_; }
  QCheckBox& Crack() const { return *crack_; }
  // Rows of 桩编号 and 个数, one empty row always last for a new pile.
  QTableWidget& Grid() const { return *grid_; }

 public slots:
  // Reads the grid: a count that is no whole number is named with its row
  // and the dialog stays open.
  void accept() override;
  // "选择分项工程": the class chosen there becomes the class of the records.
  void ChooseClass();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillGrid();
  void KeepOneEmptyRow();

  TGjProject& project_;
  std::unique_ptr<TZgLrk> piles_;
  std::vector<std::unique_ptr<TFXGCKEntry>> chosen_;  // picked classes the project lacks
  PileChoice choice_;
  QComboBox* floors_;
  QComboBox* classes_;
  QCheckBox* crack_;
  QTableWidget* grid_;
};

}  // namespace vornak
