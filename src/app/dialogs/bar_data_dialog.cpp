// The bar-data window of a cutting-list row.
#include "app/dialogs/bar_data_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "uikit/qt_text.h"

namespace vornak {
namespace {

// The box accepts 0 to maximum. QSpinBox clamps a value outside that range, so a stored grade of 8
// shows and comes back as 6.
QSpinBox* IntBox(int value, int maximum, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(0, maximum);
  box->setValue(value);
  return box;
}

}  // namespace

BarDataDialog::BarDataDialog(const RowBarData& data, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("录入钢筋数据"));
  auto* form = new QFormLayout;
  figure_ = new QLineEdit(ToQ(data.Gjtbh), this);
  figure_->setObjectName(QStringLiteral("figureNumber"));
  QStringList lines;
  // The figure parameters become one line each in the text box, joined by '\n'; Values splits them
  // again the same way.
  for (const std::string& line : data.TxCs) lines << ToQ(line);
  parameters_ = new QPlainTextEdit(lines.join('\n'), this);
  parameters_->setObjectName(QStringLiteral("figureParameters"));
  diameter_ = new QDoubleSpinBox(this);
  diameter_->setRange(0, 1000);
  diameter_->setDecimals(1);
  // The diameter is edited with one decimal within 0 to 1000; larger stored values are clamped to
  // 1000.
  diameter_->setValue(static_cast<double>(data.Zj));
  type_ = IntBox(data.Lx, 99, this);
  grade_ = IntBox(data.Gh, 6, this);
  // The type allows 0 to 99, the grade 0 to 6, and the count 0 to 99999999.
  count_ = IntBox(data.Gs, 99999999, this);
  form->addRow(QStringLiteral("图编号"), figure_);
  form->addRow(QStringLiteral("图参数"), parameters_);
  form->addRow(QStringLiteral("直径"), diameter_);
  form->addRow(QStringLiteral("类型"), type_);
  form->addRow(QStringLiteral("钢号"), grade_);
  form->addRow(QStringLiteral("根数"), count_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

RowBarData BarDataDialog::Values() const {
  RowBarData data;
  // The figure number comes back without surrounding whitespace.
  data.Gjtbh = FromQ(figure_->text().trimmed());
  // Empty parts are skipped by the split, and whitespace-only lines are skipped by the test; the
  // other lines are stored trimmed. For example, "a\n  \n b " gives the two lines "a" and "b".
  for (const QString& line : parameters_->toPlainText().split('\n', Qt::SkipEmptyParts)) {
    if (!line.trimmed().isEmpty()) data.TxCs.push_back(FromQ(line.trimmed()));
  }
  data.Zj = diameter_->value();
  data.Lx = type_->value();
  data.Gh = grade_->value();
  data.Gs = count_->value();
  return data;
}

std::optional<RowBarData> BarDataDialog::Edit(const RowBarData& data, QWidget* parent) {
  // The dialog runs modally on the stack, and its values are read before it is destroyed. On
  // Cancel nothing of the caller's data is touched.
  BarDataDialog dialog(data, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Values();
}

}  // namespace vornak
