// The two settings dialogs of the options menu.
#include "app/dialogs/settings_dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "app/app_texts.h"
#include "app/program_settings.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format_float.h"
#include "persist/text/format.h"
#include "persist/text/number_parse.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

using namespace app_texts;

// Stored colours are 0xBBGGRR.
QColor ToColor(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
// Inverse of ToColor, with red in the low byte and blue in the third: QColor(0x12, 0x34, 0x56)
// gives 0x563412. Alpha is dropped.
uint32_t ToBgr(const QColor& color) {
  return static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
         static_cast<uint32_t>(color.blue()) << 16;
}

// A button showing a colour; a click offers the colour dialog.
class ColorButton : public QPushButton {
 public:
  // SetColor runs before the click is connected. A click seeds the colour dialog with the current
  // colour. Cancelling that dialog returns an invalid QColor, so bgr_ keeps its value.
  ColorButton(uint32_t bgr, QWidget* parent) : QPushButton(parent) {
    SetColor(bgr);
    connect(this, &QPushButton::clicked, this, [this] {
      QColor chosen = QColorDialog::getColor(ToColor(bgr_), this);
      if (chosen.isValid()) SetColor(ToBgr(chosen));
    });
  }
  uint32_t Color() const { return bgr_; }
  // The style sheet fills the button with the colour. name() gives "#rrggbb", so 0x563412 shows as
  // #123456.
  void SetColor(uint32_t bgr) {
    bgr_ = bgr;
    setStyleSheet(QStringLiteral("background-color: %1").arg(ToColor(bgr).name()));
  }

 private:
  uint32_t bgr_ = 0;
};

// Delete-on-close is off because callers hold the dialog in a unique_ptr and read its widgets
// after exec() returns. Deleting the dialog on close would free those widgets before they are
// read.
QDialog* NewDialog(std::string_view caption, QWidget* parent, const char* name) {
  auto* dialog = new QDialog(parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);
  dialog->setWindowTitle(ToQ(caption));
  dialog->setObjectName(QString::fromLatin1(name));
  return dialog;
}

// Only rejected is wired here. Each caller wires accepted itself, so EditAlarmLimits can check its
// fields before closing.
QDialogButtonBox* OkCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

// Every widget starts from settings, and nothing is written back until exec() returns Accepted.
// Cancel or closing the window leaves settings unchanged.
bool EditProgramSettings(ProgramSettings& settings, QWidget* parent) {
  std::unique_ptr<QDialog> dialog(NewDialog(kSettingsCaption, parent, "SettingsDialog"));
  auto* form = new QFormLayout();
  auto* interval = new QSpinBox(dialog.get());
  interval->setObjectName(QStringLiteral("interval"));
  // The lower bound comes from FileSettings. The value goes back through SetAutoBackupMinutes
  // rather than by plain assignment.
  interval->setRange(FileSettings::kMinAutoBackupMinutes, 10000);
  interval->setSuffix(QStringLiteral(" ") + ToQ(kMinutes));
  interval->setValue(settings.files.autoBackupMinutes);
  form->addRow(ToQ(kBackupInterval), interval);
  auto* keep = new QCheckBox(ToQ(kKeepBackup), dialog.get());
  keep->setChecked(settings.files.keepBackup);
  form->addRow(keep);
  auto* direction = new QComboBox(dialog.get());
  direction->addItems({ToQ(kForward), ToQ(kBackward)});
  // Any positive direction shows as forward (index 0), and zero or negative shows as backward. On
  // OK it is written back as 1 or -1, so a stored 0 comes back as -1.
  direction->setCurrentIndex(settings.printDirection > 0 ? 0 : 1);
  form->addRow(ToQ(kPrintDirectionLabel), direction);

  auto* formats = new QGroupBox(ToQ(kReportFormat), dialog.get());
  auto* formatGrid = new QGridLayout(formats);
  ReportFormatSwitches& s = settings.formats;
  // values, switches and kFormatKeys share one index. The i-th check box therefore writes the i-th
  // flag back in the loop after exec().
  const std::array<bool*, 6> values = {&s.byFloor, &s.byClass, &s.byComponent, &s.byRemark, &s.totalLength,
                                       &s.joints};
  std::array<QCheckBox*, 6> switches{};
  for (size_t i = 0; i < switches.size(); ++i) {
    switches[i] = new QCheckBox(ToQ(kFormatKeys[i]), formats);
    switches[i]->setChecked(*values[i]);
    // i / 3 and i % 3 lay the six switches out as two rows of three: i = 4 goes to row 1, column
    // 1.
    formatGrid->addWidget(switches[i], static_cast<int>(i / 3), static_cast<int>(i % 3));
  }
  auto* colors = new QGroupBox(ToQ(kColorScheme), dialog.get());
  auto* colorForm = new QFormLayout(colors);
  auto* noData = new ColorButton(settings.noDataColor, colors);
  auto* hasData = new ColorButton(settings.hasDataColor, colors);
  colorForm->addRow(ToQ(kColorLabels[0]), noData);
  colorForm->addRow(ToQ(kColorLabels[1]), hasData);

  QDialogButtonBox* buttons = OkCancel(*dialog);
  QPushButton* restore = buttons->addButton(ToQ(kRestoreDefaults), QDialogButtonBox::ResetRole);
  // The widgets are captured by pointer. Restore resets only the interval and the two colours,
  // leaving the other fields as they are, and writes nothing to settings before OK.
  QObject::connect(restore, &QPushButton::clicked, dialog.get(), [=] {
    interval->setValue(FileSettings::kDefaultAutoBackupMinutes);
    noData->SetColor(ProgramSettings{}.noDataColor);
    hasData->SetColor(ProgramSettings{}.hasDataColor);
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
  auto* layout = new QVBoxLayout(dialog.get());
  layout->addLayout(form);
  layout->addWidget(formats);
  layout->addWidget(colors);
  layout->addWidget(buttons);
  if (dialog->exec() != QDialog::Accepted) return false;
  settings.files.SetAutoBackupMinutes(interval->value());
  settings.files.keepBackup = keep->isChecked();
  settings.printDirection = direction->currentIndex() == 0 ? 1 : -1;
  for (size_t i = 0; i < switches.size(); ++i) *values[i] = switches[i]->isChecked();
  settings.noDataColor = noData->Color();
  settings.hasDataColor = hasData->Color();
  return true;
}

// values starts as a copy of the stored limits. It is written to settings only after every field
// has parsed.
bool EditAlarmLimits(ProgramSettings& settings, QWidget* parent) {
  std::unique_ptr<QDialog> dialog(NewDialog(kAlarmsCaption, parent, "AlarmsDialog"));
  auto* form = new QFormLayout();
  std::array<QLineEdit*, 6> fields{};
  for (size_t i = 0; i < fields.size(); ++i) {
    fields[i] = new QLineEdit(ToQ(FormatFloat("0.##", settings.alarms[i])), dialog.get());
    fields[i]->setObjectName(ToQ(kAlarmKeys[i]));
    QWidget* field = fields[i];
    // Indices 4 and 5 get a kilogram label beside the field, in a row widget with zero margins so
    // they line up with the other fields.
    if (i >= 4) {  // the weights
      auto* row = new QWidget(dialog.get());
      auto* rowLayout = new QHBoxLayout(row);
      rowLayout->setContentsMargins(0, 0, 0, 0);
      rowLayout->addWidget(fields[i]);
      rowLayout->addWidget(new QLabel(ToQ(kKilogram), row));
      field = row;
    }
    form->addRow(ToQ(kAlarmLabels[i]), field);
  }
  std::array<Extended, 6> values = settings.alarms;
  QDialogButtonBox* buttons = OkCancel(*dialog);
  // A field that is not a number keeps the dialog open and names it.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), [&] {
    for (size_t i = 0; i < fields.size(); ++i) {
      // The fields are parsed in order. At the first text that is not a number, the error shows
      // that text, the field gets focus, and the return skips accept(). Earlier fields may already
      // be in values, but settings are not touched.
      std::optional<Extended> value = ParseExtended(fields[i]->text().trimmed().toStdString());
      if (!value) {
        CurrentPrompt().ShowError(Format(kNotANumber, {fields[i]->text().toStdString()}));
        fields[i]->setFocus();
        return;
      }
      values[i] = *value;
    }
    dialog->accept();
  });
  auto* layout = new QVBoxLayout(dialog.get());
  layout->addLayout(form);
  layout->addWidget(buttons);
  if (dialog->exec() != QDialog::Accepted) return false;
  settings.alarms = values;
  return true;
}

}  // namespace vornak
