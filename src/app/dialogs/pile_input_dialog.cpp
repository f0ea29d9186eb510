// The pile dialog.
#include "app/dialogs/pile_input_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/dialogs/class_chooser_dialog.h"
#include "calc/pile_list.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/csbh_entry.h"
#include "project/fxgck_entry.h"
#include "project/gj_project.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace t = app_texts;

// Column widths in characters.
constexpr int kCodeWidth = 30;
constexpr int kCountWidth = 10;

std::string Entry(int32_t code, const std::string& text) { return IntToStr(code) + ": " + text; }

// The number before ":" of a combo box's item.
int32_t LeadingCode(const QComboBox& box) {
  const std::string text = FromQ(box.currentText());
  return ParseInt32(TrimBlanks(text.substr(0, text.find(':')))).value_or(0);
}

std::string CellText(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item ? std::string(TrimBlanks(FromQ(item->text()))) : std::string();
}

}  // namespace

PileInputDialog::PileInputDialog(TGjProject& project, const TZgLrk& piles, int32_t floor, QWidget* parent)
    : QDialog(parent), project_(project), piles_(std::make_unique<TZgLrk>()) {
  setWindowTitle(ToQ(t::kPileCaption));
  piles_->Assign(piles);
  floors_ = new QComboBox(this);
  floors_->setObjectName(QStringLiteral("floors"));
  const TCsbhk& floorTable = project.SysData().Csbhk();
  for (int i = 0; i < floorTable.Count(); ++i) {
    floors_->addItem(ToQ(Entry(floorTable.Entry(i)->Csh(), floorTable.Entry(i)->Chsm())));
    if (floorTable.Entry(i)->Csh() == floor) floors_->setCurrentIndex(i);
  }
  classes_ = new QComboBox(this);
  classes_->setObjectName(QStringLiteral("classes"));
  classes_->installEventFilter(this);
  const TFxgck& classTable = project.SysData().Fxgck();
  for (int i = 0; i < classTable.Count(); ++i) {
    classes_->addItem(ToQ(Entry(classTable.Entry(i)->Fxgcdh(), classTable.Entry(i)->Fxgcmc())));
  }
  auto* classButton = new QPushButton(QStringLiteral("..."), this);
  classButton->setObjectName(QStringLiteral("chooseClass"));
  classButton->setToolTip(ToQ(t::kPileChooseClass));
  connect(classButton, &QPushButton::clicked, this, &PileInputDialog::ChooseClass);
  crack_ = new QCheckBox(ToQ(t::kPileCrackOption), this);
  crack_->setObjectName(QStringLiteral("crack"));

  grid_ = new QTableWidget(0, 2, this);
  grid_->setObjectName(QStringLiteral("piles"));
  grid_->setHorizontalHeaderLabels({ToQ(t::kPileCodeColumn), ToQ(t::kPileCountColumn)});
  const int charWidth = grid_->fontMetrics().averageCharWidth();
  grid_->setColumnWidth(0, kCodeWidth * charWidth);
  grid_->setColumnWidth(1, kCountWidth * charWidth);
  FillGrid();
  connect(grid_, &QTableWidget::itemChanged, this, [this] { KeepOneEmptyRow(); });

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* generate = buttons->addButton(ToQ(t::kPileGenerate), QDialogButtonBox::AcceptRole);
  generate->setObjectName(QStringLiteral("generate"));
  buttons->addButton(ToQ(t::kPileCancel), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &PileInputDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PileInputDialog::reject);

  auto* classRow = new QHBoxLayout();
  classRow->addWidget(classes_, 1);
  classRow->addWidget(classButton);
  auto* fields = new QFormLayout();
  fields->addRow(ToQ(t::kPileFloorLabel), floors_);
  fields->addRow(ToQ(t::kPileClassLabel), classRow);
  fields->addRow(QString(), crack_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(grid_, 1);
  layout->addWidget(buttons);
}

PileInputDialog::~PileInputDialog() = default;

void PileInputDialog::FillGrid() {
  QSignalBlocker block(grid_);
  grid_->setRowCount(piles_->Count());
  for (int i = 0; i < piles_->Count(); ++i) {
    grid_->setItem(i, 0, new QTableWidgetItem(ToQ(piles_->Entry(i)->Bh())));
    grid_->setItem(i, 1, new QTableWidgetItem(ToQ(IntToStr(piles_->Entry(i)->Gs()))));
  }
  KeepOneEmptyRow();
}

void PileInputDialog::KeepOneEmptyRow() {
  const int rows = grid_->rowCount();
  if (rows > 0 && CellText(*grid_, rows - 1, 0).empty() && CellText(*grid_, rows - 1, 1).empty()) return;
  QSignalBlocker block(grid_);
  grid_->insertRow(rows);
}

bool PileInputDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == classes_ && event->type() == QEvent::MouseButtonDblClick) {
    ChooseClass();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void PileInputDialog::ChooseClass() {
  ClassChooserDialog chooser(project_.SysData().Djlxk(), this);
  if (chooser.exec() != QDialog::Accepted || !chooser.Chosen()) return;
  const TFXGCKEntry& picked = *chooser.Chosen();
  const QString text = ToQ(Entry(picked.Fxgcdh(), picked.Fxgcmc()));
  for (int i = 0; i < classes_->count(); ++i) {
    if (classes_->itemText(i).section(QLatin1Char(':'), 0, 0).trimmed().toInt() == picked.Fxgcdh()) {
      classes_->setCurrentIndex(i);
      return;
    }
  }
  auto entry = std::make_unique<TFXGCKEntry>();
  picked.AssignTo(*entry);
  if (chooser.SpliceType() != 0) entry->SetDjlx(chooser.SpliceType());
  if (chooser.Threshold() > 0) entry->SetDjZj(static_cast<Extended>(chooser.Threshold()));
  chosen_.push_back(std::move(entry));
  classes_->addItem(text);
  classes_->setCurrentIndex(classes_->count() - 1);
}

void PileInputDialog::accept() {
  auto list = std::make_unique<TZgLrk>();
  for (int row = 0; row < grid_->rowCount(); ++row) {
    const std::string code = CellText(*grid_, row, 0);
    const std::string count = CellText(*grid_, row, 1);
    if (code.empty() && count.empty()) continue;
    std::optional<int32_t> number;
    if (count.find_first_not_of("0123456789") == std::string::npos) number = ParseInt32(count);
    if (!number) {
      CurrentPrompt().ShowError(Format(t::kPileBadCount, {int64_t{row + 1}, count}));
      grid_->setCurrentCell(row, 1);
      return;
    }
    list->AddPile(code, *number);
  }
  piles_ = std::move(list);
  choice_ = {LeadingCode(*floors_), LeadingCode(*classes_), crack_->isChecked()};
  for (const auto& chosen : chosen_) {
    if (chosen->Fxgcdh() != choice_.fxgcdh || project_.SysData().Fxgck().FindClass(chosen->Fxgcdh())) continue;
    auto entry = std::make_unique<TFXGCKEntry>();
    chosen->AssignTo(*entry);
    project_.SysData().Fxgck().Add(std::move(entry));
  }
  QDialog::accept();
}

}  // namespace vornak
