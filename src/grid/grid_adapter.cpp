// The grid adapter's edit buffer and bookmarks.
#include "grid/grid_adapter.h"

#include <algorithm>
#include <stdexcept>

#include "persist/text/text_codec.h"

namespace vornak {

// Integer, SmallInteger and Float count as numeric.
bool IsNumeric(ColumnType type) { return type != ColumnType::Text && type != ColumnType::Boolean; }

std::optional<int> GridAdapter::ColumnOf(std::string_view field) const {
  for (int i = 0; i < ColumnCount(); ++i) {
    if (SameText(columns_[i].field, field)) return i;
  }
  return std::nullopt;
}

// Each open draws fresh bookmarks from the running counter, so a bookmark taken before a reload
// never finds a row after it. Any edit in progress is dropped without being written.
void GridAdapter::OpenRows(int count) {
  bookmarks_.clear();
  for (int i = 0; i < count; ++i) bookmarks_.push_back(nextBookmark_++);
  editRow_.reset();
  inserting_ = false;
  staged_.clear();
}

std::string GridAdapter::CellText(int row, int column) const {
  if (editRow_ == row) {
    // The staged texts belong only to the edited row; every other row reads its stored text.
    auto staged = std::find_if(staged_.begin(), staged_.end(), [&](const auto& c) { return c.column == column; });
    if (staged != staged_.end()) return staged->text;
  }
  return ReadCell(row, column);
}

void GridAdapter::SetCellText(int row, int column, std::string text) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) throw std::out_of_range("grid cell");
  // Posting the other row first keeps the buffer to one row. The columns refused by that implicit
  // post are not reported here.
  if (editRow_ && *editRow_ != row) Post();
  editRow_ = row;
  // The binary search keeps staged_ sorted by column, so Post writes in ascending columns, and
  // staging a cell again replaces its text. For example, staging columns 3, 1, 3 leaves cells 1
  // and 3.
  auto at = std::lower_bound(staged_.begin(), staged_.end(), column,
                             [](const vornak::CellText& c, int col) { return c.column < col; });
  if (at != staged_.end() && at->column == column) at->text = std::move(text);
  else staged_.insert(at, {column, std::move(text)});
}

std::vector<int> GridAdapter::Post() {
  if (!editRow_) return {};
  const int row = *editRow_;
  // The edit state is reset before WriteCells runs, so the row is no longer edited even if writing
  // throws.
  std::vector<vornak::CellText> cells = std::move(staged_);
  staged_.clear();
  editRow_.reset();
  std::vector<int> refused = WriteCells(row, cells);
  // An inserted row is handed to the list after its cells are written, even when some of them were
  // refused.
  if (inserting_) {
    inserting_ = false;
    CommitPending(row);
  }
  return refused;
}

void GridAdapter::Cancel() {
  if (!editRow_) return;
  const int row = *editRow_;
  staged_.clear();
  editRow_.reset();
  if (inserting_) {
    inserting_ = false;
    DropPending(row);
    // The pending row's bookmark leaves with it, so the rows after it move back by one index.
    bookmarks_.erase(bookmarks_.begin() + row);
  }
}

int GridAdapter::Insert(int before) {
  // Any edit is posted first, so a previous pending row is committed before the new one. The clamp
  // means that with 5 rows, Insert(9) appends at 5 and Insert(-1) inserts at 0.
  Post();
  before = std::clamp(before, 0, RowCount());
  CreatePending(before);
  bookmarks_.insert(bookmarks_.begin() + before, nextBookmark_++);
  editRow_ = before;
  inserting_ = true;
  return before;
}

void GridAdapter::Delete(int row) {
  if (editRow_ == row) {
    // Deleting an unposted inserted row is only its cancellation, which already removes its
    // bookmark; DeleteItem is not called.
    if (inserting_) return Cancel();
    // A listed row that is being edited loses its staged texts instead of having them written
    // before deletion.
    Cancel();
  } else {
    Post();
  }
  DeleteItem(row);
  bookmarks_.erase(bookmarks_.begin() + row);
}

std::vector<std::string> GridAdapter::RowLines(int row) const {
  std::vector<std::string> lines;
  // CellText is used, so an edited row yields its staged texts.
  for (int column = 0; column < ColumnCount(); ++column) lines.push_back(columns_[column].field + "=" + CellText(row, column));
  return lines;
}

void GridAdapter::ApplyRowLines(int row, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // The field part is trimmed before the lookup; the value after '=' is staged unchanged.
    if (std::optional<int> column = ColumnOf(TrimBlanks(std::string_view(line).substr(0, equals)))) {
      SetCellText(row, *column, line.substr(equals + 1));
    }
  }
}

std::optional<int> GridAdapter::RowOfBookmark(Bookmark bookmark) const {
  // The search is linear; the result is nullopt once the row is deleted or the rows are reopened.
  auto found = std::find(bookmarks_.begin(), bookmarks_.end(), bookmark);
  if (found == bookmarks_.end()) return std::nullopt;
  return static_cast<int>(found - bookmarks_.begin());
}

}  // namespace vornak
