// CuttingListAdapter: the rows of a cutting list as the grid of its window
// ("数据表"), twenty columns in a fixed order: 排序值, 序号, 类型, 图编号,
// 图参数, 层号, 层说明, 分项, 构件编号, 个数, 钢号, 直径, 总根数, 断料长mm,
// 重量 ("0.###"), 备注, 搭接类型, 搭接d, 搭接个数, 搭接重量 ("0.###").
// The grid's index field is Xh.  Cells are written with the cutting list
// current, so that a floor or class number takes its name from the list's
// own tables.
#pragma once

#include <memory>

#include "grid/grid_adapter.h"

namespace vornak {

class TGjylbEntry;
class TXLdProject;

class CuttingListAdapter : public GridAdapter {
 public:
  // project outlives the adapter; its rows are shown in list order.
  explicit CuttingListAdapter(TXLdProject& project);
  ~CuttingListAdapter() override;

  static constexpr const char* kIndexField = "Xh";
  // The row's item (a pending inserted row's before it is posted).
  TGjylbEntry& Row(int row) const;
  // After the rows changed outside the grid (a calculation, an edit).
  void Reload();

 protected:
  std::string ReadCell(int row, int column) const override;
  std::vector<int> WriteCells(int row, const std::vector<vornak::CellText>& cells) override;
  void CreatePending(int row) override;
  void CommitPending(int row) override;
  void DropPending(int row) override;
  void DeleteItem(int row) override;

 private:
  TXLdProject& project_;
  std::unique_ptr<TGjylbEntry> pending_;  // an inserted row until posted
  int pendingRow_ = -1;
};

}  // namespace vornak
