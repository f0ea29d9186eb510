// ChoiceDelegate: cells of a column with a choice list are edited in a
// drop-down of the names (any text may still be typed); other cells in a
// plain line.
#pragma once

#include <QStyledItemDelegate>

namespace vornak {

class GridTableModel;

class ChoiceDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  ChoiceDelegate(const GridTableModel& model, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  const GridTableModel& model_;
};

}  // namespace vornak
