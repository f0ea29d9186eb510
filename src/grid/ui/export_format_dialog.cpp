// The grid's export format.
#include "grid/ui/export_format_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "grid/grid_texts.h"
#include "persist/object/user_prompt.h"
#include "uikit/qt_text.h"

namespace vornak {

namespace t = grid_texts;

ExportFormatDialog::ExportFormatDialog(const ExportFormat& format, QWidget* parent)
    : QDialog(parent), kinds_(new QButtonGroup(this)), special_(new QLineEdit(this)) {
  setWindowTitle(ToQ(t::kExportFormatCaption));
  setObjectName(QStringLiteral("ExportFormat"));
  auto* group = new QGroupBox(ToQ(t::kSeparatorKindLabel), this);
  auto* column = new QVBoxLayout(group);
  for (size_t i = 0; i < t::kSeparatorKinds.size(); ++i) {
    auto* radio = new QRadioButton(ToQ(t::kSeparatorKinds[i]), group);
    // Each radio's id is its index in kSeparatorKinds, which Format casts straight to
    // SeparatorKind, so the texts must be in the order of the enum's values.
    kinds_->addButton(radio, static_cast<int>(i));
    column->addWidget(radio);
  }
  special_->setObjectName(QStringLiteral("special"));
  column->addWidget(special_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &ExportFormatDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(buttons);
  // Runs last, once the radios and the line both exist.
  SetFormat(format);
}

ExportFormat ExportFormatDialog::Format() const {
  // checkedId is -1 when no radio is checked; max turns that into kind 0.
  return {static_cast<SeparatorKind>(std::max(kinds_->checkedId(), 0)), FromQ(special_->text())};
}

void ExportFormatDialog::SetFormat(const ExportFormat& format) {
  // A kind with no matching button leaves every radio as it was.
  if (QAbstractButton* radio = kinds_->button(static_cast<int>(format.kind))) radio->setChecked(true);
  special_->setText(ToQ(format.special));
}

void ExportFormatDialog::accept() {
  // Only the Special kind needs the text; the other kinds are accepted with an empty line.
  if (Format().kind == SeparatorKind::Special && Format().special.empty()) {
    CurrentPrompt().ShowError(std::string(t::kEmptySeparator));
    special_->setFocus();
    return;
  }
  QDialog::accept();
}

}  // namespace vornak
