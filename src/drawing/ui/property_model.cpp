// The inspector's tree model.
#include "drawing/ui/property_model.h"

#include <QColor>

#include "drawing/inspector/inspector_session.h"
#include "drawing/graphics_names.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

// A null row stands for the invisible root, whose children are the session's top-level rows, so
// index() and rowCount() use one lookup for every level of the tree.
const PropertyRows& ChildrenOf(const InspectorSession& session, const PropertyRow* row) {
  return row ? row->Children() : session.Rows();
}

// The swatch of a colour cell: 0xBBGGRR values; system colours and clNone
// have none.
QVariant Swatch(const PropertyRow& row) {
  // Set members, rows whose type name is not TColor and rows with no text get no swatch.
  if (row.SetMember() >= 0 || !SameText(row.Info().TypeName(), "TColor") || row.Text().empty()) return {};
  std::optional<int32_t> value;
  // The text is first looked up as a colour identifier, and it is parsed as a number only when
  // that lookup finds nothing.
  if (std::optional<Color> named = IdentToColor(row.Text())) value = static_cast<int32_t>(*named);
  if (!value) value = ParseInt32(row.Text());  // "$00BBGGRR"
  // Any bit set in the top byte rejects the value, so only plain 0x00BBGGRR colours draw a swatch.
  if (!value || (*value & 0xFF000000) != 0) return {};
  // The low byte is red, the next green and the third blue; for example $000080FF gives red 0xFF,
  // green 0x80 and blue 0x00.
  return QColor(*value & 0xFF, (*value >> 8) & 0xFF, (*value >> 16) & 0xFF);
}

}  // namespace

PropertyModel::PropertyModel(InspectorSession& session, QObject* parent)
    : QAbstractItemModel(parent), session_(session) {
  // The row rebuild is bracketed by begin/endResetModel, so views drop every index, each of which
  // holds a raw PropertyRow pointer, before the session replaces the rows.
  session_.OnRowsAboutToChange = [this] { beginResetModel(); };
  session_.OnRowsChanged = [this] { endResetModel(); };
  // A value change keeps the tree's shape, so instead of a reset the model walks the tree depth
  // first and emits dataChanged over both columns of each non-empty level.
  session_.OnValuesChanged = [this] {
    // Every level: a nested value may follow its owner's change.
    std::function<void(const QModelIndex&)> refresh = [&](const QModelIndex& parent) {
      int rows = rowCount(parent);
      if (rows == 0) return;
      emit dataChanged(index(0, NameColumn, parent), index(rows - 1, ValueColumn, parent));
      // The recursion goes through name-column indexes because rowCount reports children only for
      // column 0.
      for (int r = 0; r < rows; ++r) refresh(index(r, NameColumn, parent));
    };
    refresh({});
  };
}

// The session outlives the model, so its callbacks are cleared here; otherwise the session would
// call into a destroyed model.
PropertyModel::~PropertyModel() {
  session_.OnRowsAboutToChange = nullptr;
  session_.OnRowsChanged = nullptr;
  session_.OnValuesChanged = nullptr;
}

const PropertyRow* PropertyModel::RowOf(const QModelIndex& index) {
  // The internal pointer is the PropertyRow that IndexOfRow stored, and an invalid index is the
  // root.
  return index.isValid() ? static_cast<const PropertyRow*>(index.internalPointer()) : nullptr;
}

QModelIndex PropertyModel::IndexOfRow(const PropertyRow& row, int column) const {
  // The row number comes from the row's own IndexInParent, and the const_cast only fits
  // createIndex's non-const pointer, which RowOf hands back as const.
  return createIndex(row.IndexInParent(), column, const_cast<PropertyRow*>(&row));
}

QModelIndex PropertyModel::IndexOf(const std::vector<std::string>& path, int column) const {
  const PropertyRow* row = session_.FindRow(path);
  // A path that FindRow does not resolve gives an invalid index.
  return row ? IndexOfRow(*row, column) : QModelIndex();
}

QModelIndex PropertyModel::index(int row, int column, const QModelIndex& parent) const {
  const PropertyRows& rows = ChildrenOf(session_, RowOf(parent));
  // An out-of-range row or column gives an invalid index before the row vector is touched.
  if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 || column > ValueColumn) return {};
  return IndexOfRow(*rows[static_cast<size_t>(row)], column);
}

QModelIndex PropertyModel::parent(const QModelIndex& child) const {
  const PropertyRow* row = RowOf(child);
  // A parent index always uses the name column, and a row with no parent is a top-level row, so
  // its parent is the root.
  return row && row->Parent() ? IndexOfRow(*row->Parent(), NameColumn) : QModelIndex();
}

int PropertyModel::rowCount(const QModelIndex& parent) const {
  // Only the name column has children, so a value-column parent reports none.
  if (parent.isValid() && parent.column() != NameColumn) return 0;
  return static_cast<int>(ChildrenOf(session_, RowOf(parent)).size());
}

int PropertyModel::columnCount(const QModelIndex&) const { return 2; }

QVariant PropertyModel::data(const QModelIndex& index, int role) const {
  const PropertyRow* row = RowOf(index);
  if (!row) return {};
  if (index.column() == NameColumn) {
    // The name column gives the label for both display and tooltip, and nothing for the other
    // roles.
    return role == Qt::DisplayRole || role == Qt::ToolTipRole ? QVariant(ToQ(row->Label())) : QVariant();
  }
  switch (role) {
    case Qt::DisplayRole:
      // A boolean row shows no text, because its value is shown by the check box from
      // CheckStateRole.
      return row->IsBoolean() ? QVariant() : QVariant(ToQ(row->Text()));
    // The edit role returns the text for every kind of row, and an editor starts from it.
    case Qt::EditRole: return ToQ(row->Text());
    case Qt::DecorationRole: return Swatch(*row);
    case Qt::CheckStateRole: {
      if (!row->IsBoolean()) return {};
      std::string text = row->Text();
      // Empty text on a boolean row shows as partly checked, and any text other than "True" as
      // unchecked.
      if (text.empty()) return Qt::PartiallyChecked;
      return SameText(text, "True") ? Qt::Checked : Qt::Unchecked;
    }
    default: return {};
  }
}

bool PropertyModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const PropertyRow* row = RowOf(index);
  if (!row || index.column() != ValueColumn) return false;
  std::string text;
  // A check-box toggle writes the literal text "True" or "False" through the same SetText path
  // that typed edits use.
  if (role == Qt::CheckStateRole && row->IsBoolean()) {
    text = value.value<Qt::CheckState>() == Qt::Checked ? "True" : "False";
  } else if (role == Qt::EditRole) {
    text = FromQ(value.toString());
  } else {
    return false;
  }
  // Only EditResult::Written gives true, so for any other result the view is told that nothing
  // changed.
  return session_.SetText(*row, text).result == EditResult::Written;
}

Qt::ItemFlags PropertyModel::flags(const QModelIndex& index) const {
  const PropertyRow* row = RowOf(index);
  if (!row) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // The name column and read-only rows stay selectable but cannot be edited.
  if (index.column() != ValueColumn || row->IsReadOnly()) return flags;
  // A boolean row toggles through its check box rather than an editor.
  return flags | (row->IsBoolean() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

}  // namespace vornak
