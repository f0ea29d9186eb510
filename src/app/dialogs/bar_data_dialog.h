// "录入钢筋数据": the six bar values of a cutting-list row (figure number,
// figure parameters one per line, diameter, type, grade, count).
#pragma once

#include <QDialog>
#include <optional>

#include "calc/cutting_list_edit.h"

class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace vornak {

class BarDataDialog : public QDialog {
  Q_OBJECT
 public:
  explicit BarDataDialog(const RowBarData& data, QWidget* parent = nullptr);

  // Shows the dialog; the values on OK, nullopt on Cancel.
  static std::optional<RowBarData> Edit(const RowBarData& data, QWidget* parent);
  RowBarData Values() const;

  QLineEdit& FigureBox() const { return *figure_; }
  QPlainTextEdit& ParametersBox() const { return *parameters_; }

 private:
  QLineEdit* figure_;
  QPlainTextEdit* parameters_;
  QDoubleSpinBox* diameter_;
  QSpinBox* type_;
  QSpinBox* grade_;
  QSpinBox* count_;
};

}  // namespace vornak
