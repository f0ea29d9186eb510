// GridAdapter: a list shown as a grid, one row per item and typed columns,
// edited one row at a time: cell texts are staged and written on Post, in
// column order.  Rows keep bookmarks (running numbers) across insertions and
// deletions, so a model can identify them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vornak {

enum class ColumnType : uint8_t { Integer, SmallInteger, Float, Boolean, Text };

// Numeric columns clear to "0", the others to empty.
bool IsNumeric(ColumnType type);

// One entry of a column's choice list: the stored key and the shown name.
struct GridChoice {
  std::string key;
  std::string name;
};

struct DataColumn {
  std::string field;    // the field name ("Csh", a parameter name)
  ColumnType type = ColumnType::Text;
  int size = 0;         // text columns: characters held; 0 otherwise
  std::string caption;  // the title shown
  int width = 8;        // display width, characters
  bool required = false;  // an empty text is refused
  std::vector<GridChoice> choices;  // empty: free input
};

using Bookmark = int64_t;

// A cell staged for writing: its column and text.
struct CellText {
  int column = 0;
  std::string text;
  bool operator==(const CellText&) const = default;
};

class GridAdapter {
 public:
  virtual ~GridAdapter() = default;

  const std::vector<DataColumn>& Columns() const { return columns_; }
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  // The column of a field (letter case ignored).
  std::optional<int> ColumnOf(std::string_view field) const;
  int RowCount() const { return static_cast<int>(bookmarks_.size()); }
  void SetCaption(int column, std::string caption) { columns_.at(column).caption = std::move(caption); }
  // The column's choice list (empty: free input).
  void SetChoices(int column, std::vector<GridChoice> choices) { columns_.at(column).choices = std::move(choices); }

  // The cell's text: the staged text while its row is edited, else stored.
  std::string CellText(int row, int column) const;
  // Stages text for a cell; a different row being edited is posted first
  // (post explicitly to learn which of its cells were refused).
  void SetCellText(int row, int column, std::string text);
  // Writes the edited row's staged cells in column order (an inserted row is
  // then handed to the list).  Returns the columns whose text was refused:
  // not a value of the column's type, empty in a required column, or
  // refused by the item.  Nothing edited: nothing written.
  std::vector<int> Post();
  // Drops the staged texts; an inserted row not yet posted leaves the grid.
  void Cancel();
  // Whether a row is being edited, and which.
  std::optional<int> EditedRow() const { return editRow_; }

  // A new empty row before `before` (RowCount(): appended), edited until
  // posted.  A row being edited is posted first.  Returns the new row.
  int Insert(int before);
  // The row leaves the grid and its item the list.
  void Delete(int row);

  // GetRowText: every column as a line field "=" cell text.
  std::vector<std::string> RowLines(int row) const;
  // ApplyRowText: stages each line's text in the column of its field (letter
  // case ignored); lines naming no column are ignored.
  void ApplyRowLines(int row, const std::vector<std::string>& lines);

  // Whether a clone of a row ("增加" cloning the current row) copies the
  // column; a column that identifies the item (a layout's number) is not.
  virtual bool ClonesColumn(int /*column*/) const { return true; }

  Bookmark BookmarkOf(int row) const { return bookmarks_.at(row); }
  std::optional<int> RowOfBookmark(Bookmark bookmark) const;

 protected:
  // Subclasses fill columns_ and call OpenRows with their row count.
  void OpenRows(int count);
  virtual std::string ReadCell(int row, int column) const = 0;
  // Writes the cells (ascending columns) into the row's item; returns the
  // refused columns.
  virtual std::vector<int> WriteCells(int row, const std::vector<vornak::CellText>& cells) = 0;
  // A pending row at index row (not yet in the list), its item hand-over,
  // its cancellation and the deletion of a listed row.
  virtual void CreatePending(int row) = 0;
  virtual void CommitPending(int row) = 0;
  virtual void DropPending(int row) = 0;
  virtual void DeleteItem(int row) = 0;

  std::vector<DataColumn> columns_;

 private:
  std::vector<Bookmark> bookmarks_;  // one per row, in row order
  Bookmark nextBookmark_ = 1;
  std::optional<int> editRow_;
  bool inserting_ = false;
  std::vector<vornak::CellText> staged_;  // the edited row's cells, ascending columns
};

}  // namespace vornak
