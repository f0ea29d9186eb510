// PropertyDelegate: the value cell's editor by the row's kind -- a line
// edit; a combo box of the choices (typing allowed unless only the choices
// may be entered), with "..." for the colour dialog on colours; "..." for
// the font dialog on fonts.  The editor's text is committed only through
// the model, which writes nothing for an unchanged text.
#pragma once

#include <QStyledItemDelegate>

namespace vornak {

class PropertyDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace vornak
