// GridTableModel: a Qt table model over a grid adapter.  Cells show the
// adapter's texts; an edit stages the text and posts the row, and the cells
// the adapter refused are reported (the view shows the stored text again).
#pragma once

#include <QAbstractTableModel>

namespace vornak {

class GridAdapter;

class GridTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // adapter is not owned and outlives the model.
  explicit GridTableModel(GridAdapter& adapter, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // After the adapter changed in bulk (a paste, a clear): the view shows it
  // anew.
  void Reload();
  // "显示原始数据": cells of columns with a choice list show their stored
  // keys instead of the names, and typed text is stored as it is.
  void SetShowRaw(bool raw);
  bool ShowRaw() const { return raw_; }
  // The names a cell's editor offers (empty: a plain line).
  QStringList Choices(int column) const;

 signals:
  // cells: how many cells the adapter refused in the last edit.
  void refused(int cells);

 private:
  GridAdapter& adapter_;
  bool raw_ = false;
};

}  // namespace vornak
