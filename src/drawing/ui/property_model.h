// PropertyModel: the inspector's rows as a two-column Qt tree model (label,
// value).  It only shows and forwards: texts, editability and choices come
// from the rows, edits go to the inspector session.
#pragma once

#include <QAbstractItemModel>

namespace vornak {

class InspectorSession;
class PropertyRow;

class PropertyModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  enum Column { NameColumn = 0, ValueColumn = 1 };

  // The session must outlive the model; the model takes its row callbacks.
  explicit PropertyModel(InspectorSession& session, QObject* parent = nullptr);
  ~PropertyModel() override;

  InspectorSession& Session() const { return session_; }
  // The row of an index; nullptr for the root.
  static const PropertyRow* RowOf(const QModelIndex& index);
  // The index of a path of property names ("Font", "Size") in a column.
  QModelIndex IndexOf(const std::vector<std::string>& path, int column = ValueColumn) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // Edit role: the text, given to every selected object (see
  // InspectorSession::SetText); check state: "True" or "False".  False
  // when nothing was written.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QModelIndex IndexOfRow(const PropertyRow& row, int column) const;

  InspectorSession& session_;
};

}  // namespace vornak
