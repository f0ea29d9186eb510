// The dictionary's table of names and labels.
#include "app/dialogs/dictionary_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/dictionary_setup.h"
#include "persist/dictionary/english_to_chinese.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace t = app_texts;

// Column indexes of the table: the name is at 0 and its label at 1. Changes, ShowNames and
// showEvent find cells by these.
constexpr int kNameColumn = 0;
constexpr int kLabelColumn = 1;
// The label a row was loaded with, to tell which rows changed.
constexpr int kLoadedRole = Qt::UserRole;

// Returns the cell's text with blanks trimmed, or an empty string when the cell has no item.
// Changes therefore treats a missing item like an empty one.
std::string CellText(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? std::string(TrimBlanks(FromQ(item->text()))) : std::string();
}

}  // namespace

// Fill runs last, once the headers exist. That way the loaded rows and loadedRows_ are set before
// Edit's ShowNames appends any more.
DictionaryDialog::DictionaryDialog(QWidget* parent) : QDialog(parent), table_(new QTableWidget(0, 2, this)) {
  setWindowTitle(ToQ(t::kDictionaryCaption));
  table_->setObjectName(QStringLiteral("entries"));
  table_->setHorizontalHeaderLabels({ToQ(t::kDictionaryEnglish), ToQ(t::kDictionaryChinese)});
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setColumnWidth(kNameColumn, 220);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(ToQ(t::kOkCaption));
  buttons->button(QDialogButtonBox::Cancel)->setText(ToQ(t::kCancelCaption));
  QPushButton* add = buttons->addButton(ToQ(t::kDictionaryAdd), QDialogButtonBox::ActionRole);
  add->setObjectName(QStringLiteral("add"));
  connect(add, &QPushButton::clicked, this, &DictionaryDialog::AddRow);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  resize(480, 560);
  Fill();
}

// Builds one row per dictionary entry. With no directory the table stays empty and loadedRows_
// becomes 0.
void DictionaryDialog::Fill() {
  const TEnglishToChineseDir* dir = EnglishToChineseDir();
  const int count = dir ? dir->Diractory().Count() : 0;
  table_->setRowCount(count);
  for (int i = 0; i < count; ++i) {
    const TEnglishToChineseEntry& entry = dir->Diractory().Entry(i);
    auto* name = new QTableWidgetItem(ToQ(entry.EngLish()));
    // A loaded name is read-only, so the key of a loaded row can't change and Changes can compare
    // its label alone.
    name->setFlags(name->flags() & ~Qt::ItemIsEditable);
    auto* label = new QTableWidgetItem(ToQ(entry.Chinese()));
    // The loaded label is kept beside the shown one, so Changes can tell an edited label from an
    // untouched one.
    label->setData(kLoadedRole, ToQ(entry.Chinese()));
    table_->setItem(i, kNameColumn, name);
    table_->setItem(i, kLabelColumn, label);
  }
  loadedRows_ = count;
}

// Creates both items so that CellText and Changes always find them. The name stays editable,
// unlike a loaded name, and its editor opens at once.
void DictionaryDialog::AddRow() {
  const int row = table_->rowCount();
  table_->insertRow(row);
  table_->setItem(row, kNameColumn, new QTableWidgetItem());
  table_->setItem(row, kLabelColumn, new QTableWidgetItem());
  table_->setCurrentCell(row, kNameColumn);
  table_->editItem(table_->item(row, kNameColumn));
}

// Upper-casing makes names that differ only in case share one key, so "qd" and "QD" on two rows
// both land under "QD" and the later row wins.
DictionaryOverlay DictionaryDialog::Changes() const {
  DictionaryOverlay changes;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const std::string name = CellText(*table_, row, kNameColumn);
    const std::string label = CellText(*table_, row, kLabelColumn);
    if (name.empty() || label.empty()) continue;
    // A loaded row whose trimmed label equals its loaded text is unchanged and skipped. Rows at or
    // past loadedRows_ always count as additions.
    if (row < loadedRows_ && ToQ(label) == table_->item(row, kLabelColumn)->data(kLoadedRole).toString()) continue;
    changes[UpperCaseAscii(name)] = label;
  }
  return changes;
}

// MatchFixedString matches the whole text without regard to case. Only hits in the name column
// count, and the last such hit wins.
void DictionaryDialog::ShowNames(const std::vector<std::string>& names) {
  int first = -1;
  for (const std::string& name : names) {
    const QList<QTableWidgetItem*> found = table_->findItems(ToQ(name), Qt::MatchFixedString);
    int row = -1;
    for (const QTableWidgetItem* item : found) {
      if (item->column() == kNameColumn) row = item->row();
    }
    // A name not found is appended past loadedRows_ with an empty label. Changes skips it until a
    // label is typed.
    if (row < 0) {
      row = table_->rowCount();
      table_->insertRow(row);
      table_->setItem(row, kNameColumn, new QTableWidgetItem(ToQ(name)));
      table_->setItem(row, kLabelColumn, new QTableWidgetItem());
    }
    if (first < 0) first = row;
  }
  // With no names, nothing is selected or edited.
  if (first < 0) return;
  table_->setCurrentCell(first, kLabelColumn);
  table_->scrollToItem(table_->item(first, kLabelColumn), QAbstractItemView::PositionAtTop);
  // The editor only opens while the dialog is visible. Otherwise the row waits in editOnShow_ for
  // showEvent.
  if (isVisible()) table_->editItem(table_->item(first, kLabelColumn));
  else editOnShow_ = first;
}

void DictionaryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // editOnShow_ is cleared after its one use, so a later show doesn't reopen the editor.
  if (editOnShow_ < 0) return;
  table_->scrollToItem(table_->item(editOnShow_, kLabelColumn), QAbstractItemView::PositionAtTop);
  table_->editItem(table_->item(editOnShow_, kLabelColumn));
  editOnShow_ = -1;
}

bool DictionaryDialog::Edit(QWidget* parent, const std::vector<std::string>& names) {
  DictionaryDialog dialog(parent);
  dialog.ShowNames(names);
  // On cancel nothing is read or saved.
  if (dialog.exec() != QDialog::Accepted) return false;
  const DictionaryOverlay changes = dialog.Changes();
  // Accepted with nothing changed still counts as "确定": it returns true without writing the user's
  // file.
  if (changes.empty()) return true;
  try {
    SaveUserLabels(changes);
  } catch (const std::exception& error) {
    CurrentPrompt().ShowError(Format(t::kDictionarySaveFailed, {std::string(error.what())}));
  }
  return true;
}

}  // namespace vornak
