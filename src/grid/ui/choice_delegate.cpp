// The grid's cell editors.
#include "grid/ui/choice_delegate.h"

#include <QComboBox>

#include "grid/ui/grid_table_model.h"

namespace vornak {

ChoiceDelegate::ChoiceDelegate(const GridTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

QWidget* ChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
  // Choices is empty in raw mode and for columns without a choice list, so those cells fall back
  // to the default line editor.
  QStringList names = model_.Choices(index.column());
  if (names.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
  auto* list = new QComboBox(parent);
  // Editable with NoInsert: any text may be typed, but typed text is never added to the
  // drop-down's list.
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->addItems(names);
  return list;
}

void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    // setEditText rather than picking an item, so a cell value that is not among the names still
    // shows as it is.
    list->setEditText(index.data(Qt::EditRole).toString());
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    // currentText holds a picked name or the typed text alike; the model converts it before
    // storing.
    model->setData(index, list->currentText(), Qt::EditRole);
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace vornak
