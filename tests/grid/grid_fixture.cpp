// The grid tests' setting.
#include "grid_fixture.h"

#include "project/gjsjk_item.h"

namespace vornak::test {

MemoryAdapter::MemoryAdapter(const std::vector<std::string>& captions, std::vector<std::vector<std::string>> rows)
    : rows(std::move(rows)) {
  // Each caption becomes a text column of width 20 whose remaining settings are fixed. this->rows
  // is needed because the parameter of the same name was moved from and is now empty.
  for (const std::string& caption : captions) columns_.push_back({caption, ColumnType::Text, 20, caption, 8, false, {}});
  OpenRows(static_cast<int>(this->rows.size()));
}

// Returns the indices of the refused columns. A "BAD" cell is skipped and every other cell is
// written in place. at() throws on a row or column out of range.
std::vector<int> MemoryAdapter::WriteCells(int row, const std::vector<vornak::CellText>& cells) {
  std::vector<int> refused;
  for (const vornak::CellText& cell : cells) {
    if (cell.text == "BAD") refused.push_back(cell.column);
    else rows.at(row).at(cell.column) = cell.text;
  }
  return refused;
}

// Puts a row of empty strings, one per column, at the given index and shifts later rows down.
// CommitPending has nothing to do because the row is already in rows.
void MemoryAdapter::CreatePending(int row) {
  rows.insert(rows.begin() + row, std::vector<std::string>(columns_.size()));
}

GridTest::GridTest() {
  AddTemplate("TA", {"构件参数", "B=400{缺省值:400};", "H=500{缺省值:500};", "N=4{缺省值:4};", "钢筋计算", "结束;"});
  AddTemplate("TB", {"构件参数", "B=300{缺省值:300};", "C=9{缺省值:9};", "钢筋计算", "结束;"});
  int n = 0;
  for (const char* figure : {"TA", "TA", "TB", "TA"}) {
    ++n;
    // Record n gets the number "L"+n, and its last field joins kind 2 to its template, for example
    // "2:TA".
    TGjsjkItem& record = AddRecord({"1", "1", "L" + std::to_string(n), "", std::string("2:") + figure});
    record.ZElement().InitInput();
    // B is set to 400 + n, so L1 to L4 hold 401 to 404.
    record.ZElement().SetInputValue("B", std::to_string(400 + n));
    record.SetCalculated();
  }
  adapter_ = Open();
}

std::unique_ptr<RecordGridAdapter> GridTest::Open() {
  std::vector<TGjsjkItem*> records;
  for (int i = 0; i < Doc().Records().Count(); ++i) records.push_back(Doc().Records().Record(i));
  return std::make_unique<RecordGridAdapter>(Doc(), records);
}

// Reads through a fresh adapter, so the result shows the document rather than adapter_'s state. A
// field with no column yields "-".
std::vector<std::string> GridTest::Table(const std::vector<std::string>& fields) {
  const std::unique_ptr<RecordGridAdapter> fresh = Open();
  std::vector<std::string> rows;
  for (int row = 0; row < fresh->RowCount(); ++row) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
      const std::optional<int> column = fresh->ColumnOf(fields[i]);
      text += (i == 0 ? "" : "|") + (column ? fresh->CellText(row, *column) : std::string("-"));
    }
    rows.push_back(text);
  }
  return rows;
}

}  // namespace vornak::test
