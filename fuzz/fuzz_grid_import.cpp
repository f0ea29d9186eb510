// Feeds arbitrary bytes to the grid's text import: the first byte picks the
// separator kind and the special separator, the rest is the file's GBK text.
// The text is planned over a small grid with each selection kind and the
// plan applied (headless prompt: questions answered yes); the same text is
// read as a saved column layout, and the raw bytes as a table file, text
// (GBK) and CSV (UTF-8, its header naming the columns).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid_adapter.h"
#include "grid/grid_files.h"
#include "grid/grid_layouts.h"
#include "grid/grid_plan.h"
#include "grid/plan_apply.h"
#include "persist/text/errors.h"
#include "persist/text/text_codec.h"

namespace {

// Three text columns over rows of strings; refuses the text "x".
class SmallGrid : public vornak::GridAdapter {
 public:
  SmallGrid() {
    for (const char* field : {"A", "B", "C"}) columns_.push_back({field, vornak::ColumnType::Text, 20, field, 8, false, {}});
    rows_ = {{"1", "2", "3"}, {"4", "5", "6"}};
    OpenRows(2);
  }

 protected:
  std::string ReadCell(int row, int column) const override { return rows_.at(row).at(column); }
  std::vector<int> WriteCells(int row, const std::vector<vornak::CellText>& cells) override {
    std::vector<int> refused;
    for (const auto& cell : cells) {
      if (cell.text == "x") refused.push_back(cell.column);
      else rows_.at(row).at(cell.column) = cell.text;
    }
    return refused;
  }
  void CreatePending(int row) override { rows_.insert(rows_.begin() + row, std::vector<std::string>(3)); }
  void CommitPending(int) override {}
  void DropPending(int row) override { rows_.erase(rows_.begin() + row); }
  void DeleteItem(int row) override { rows_.erase(rows_.begin() + row); }

 private:
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 4096) return 0;
  const uint8_t head = data[0];
  const std::string text = vornak::GbkToUtf8(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  vornak::ExportFormat format{static_cast<vornak::SeparatorKind>(head % 6), std::string(head / 6 % 3, '|')};
  const std::vector<vornak::GridSelection> selections = {
      vornak::GridSelection::None(), vornak::GridSelection::Rows({1, 0}), vornak::GridSelection::Block(0, 1, {2, 0}),
      vornak::GridSelection::Columns({1}), vornak::GridSelection::All()};
  for (const vornak::GridSelection& selection : selections) {
    SmallGrid grid;
    try {
      const vornak::GridPlan plan = vornak::PlanImport(grid, selection, 1, {0, 1, 2}, text, format);
      vornak::StatusText(vornak::ApplyPlan(grid, plan));
      vornak::ExportText(grid, vornak::GridSelection::All(), {0, 1, 2}, format);
    } catch (const vornak::Error&) {
      // An empty special separator, or a value it cannot hold on export.
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (vornak::GridFileKind kind : {vornak::GridFileKind::Text, vornak::GridFileKind::Csv}) {
      SmallGrid file;
      try {
        vornak::ApplyPlan(file, vornak::PlanGridFileBytes(file, selection, 0, {2, 1}, bytes, kind, format));
      } catch (const vornak::Error&) {
        // Not UTF-8 (CSV), an empty special separator.
      }
    }
  }
  vornak::ReadLayoutText(text);
  return 0;
}
