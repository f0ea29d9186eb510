// The grid tests' setting: a project with two templates and four component
// records open in a record adapter, a scripted prompt, and a small in-memory
// adapter for the text rules.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "grid/grid_adapter.h"
#include "grid/record_adapter.h"
#include "persist/object/scripted_prompt.h"
#include "project/gjsjk_doc.h"

namespace vornak::test {

// Text columns over rows of strings; refuses the text "BAD".
class MemoryAdapter : public GridAdapter {
 public:
  MemoryAdapter(const std::vector<std::string>& captions, std::vector<std::vector<std::string>> rows);
  std::vector<std::vector<std::string>> rows;

 protected:
  std::string ReadCell(int row, int column) const override { return rows.at(row).at(column); }
  std::vector<int> WriteCells(int row, const std::vector<vornak::CellText>& cells) override;
  void CreatePending(int row) override;
  void CommitPending(int) override {}
  void DropPending(int row) override { rows.erase(rows.begin() + row); }
  void DeleteItem(int row) override { rows.erase(rows.begin() + row); }
};

// Records L1 (TA), L2 (TA), L3 (TB), L4 (TA) on floor 1, class 1, kind 2;
// TA has B, H, N and TB has B, C.  Every record starts calculated.
class GridTest : public CalcTest {
 protected:
  GridTest();

  TGjsjkDoc& Doc() { return project_.ZGjsjk(); }
  // A record adapter over every record of the document, in order.
  std::unique_ptr<RecordGridAdapter> Open();
  // Each record of the document as its cells of the fields joined by "|".
  std::vector<std::string> Table(const std::vector<std::string>& fields);
  int Column(const std::string& field) const { return *adapter_->ColumnOf(field); }

  ScriptedPrompt prompt_;
  PromptScope scope_{prompt_};
  std::unique_ptr<RecordGridAdapter> adapter_;
};

}  // namespace vornak::test
