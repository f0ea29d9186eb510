// TemplateDelegate: the 图库编号 (Mbbh) cells are edited in a line with a
// "…" button that opens the figure chooser of the row's kind at the
// cell's number; the chosen number is written into the cell at once.
// Rows of the beam and slab kinds (3, 12) have no figure to choose: their
// button is disabled.
#pragma once

#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vornak {

// Opens the chooser of the kind at current; the chosen number, nullopt
// when cancelled.
using TemplateChooser =
    std::function<std::optional<std::string>(int32_t kind, const std::string& current, QWidget* parent)>;
// The kind (Lx) of a row as it is edited.
using RowKind = std::function<int32_t(int row)>;

// Whether rows of the kind choose a template (not beams and slabs).
bool ChoosesTemplate(int32_t kind);

class TemplateDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  TemplateDelegate(TemplateChooser chooser, RowKind kindOf, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 private:
  TemplateChooser chooser_;
  RowKind kindOf_;
};

}  // namespace vornak
