// TLiapjkDataSet: the layouts of a layout list as grid rows, the project's
// stirrup layouts or a beam's spans.  Columns PjBh "编号", Mbbh "图库编号",
// then one column per parameter of the layouts' elements.  Numbers keep the
// list's rules: a stirrup layout's number is never empty, and a number
// another layout has is asked about ("编号:%s 重复,是否确定?"; No shows
// "编号重复,修改无效!!" and the cell is refused); a span's number may
// repeat, and its list orders and numbers the spans again after a change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "grid/element_adapter.h"

namespace vornak {

class TCustomListDoc;
class TGjPjkItem;

class TLiapjkDataSet : public ElementGridAdapter {
 public:
  // PjBh and Mbbh, before the parameter columns.
  static constexpr int kFixedColumns = 2;

  // doc: the list document of the layouts (a stirrup layout library or a
  // beam's span list), which outlives the adapter; rows: layouts of its
  // list in the order shown (not owned).
  TLiapjkDataSet(TCustomListDoc& doc, std::vector<TGjPjkItem*> rows);
  ~TLiapjkDataSet() override;

  // The row's layout (a pending inserted row's before it is posted).
  TGjPjkItem& Layout(int row) const { return *rows_.at(row); }
  TRecordElement& Element(int row) const override;
  // Layouts whose template has figures to draw.
  bool Previews(int row) const override;
  std::unique_ptr<ElementGridAdapter> Subset(const std::vector<int>& rows) const override;
  // A stirrup layout's clone keeps its own number.
  bool ClonesColumn(int column) const override;

 protected:
  std::string ReadCell(int row, int column) const override;
  std::vector<int> WriteCells(int row, const std::vector<vornak::CellText>& cells) override;
  void CreatePending(int row) override;
  void CommitPending(int row) override;
  void DropPending(int row) override;
  void DeleteItem(int row) override;

 private:
  bool SpanList() const;
  bool WriteNumber(TGjPjkItem& layout, const std::string& text);
  bool WriteTemplate(TGjPjkItem& layout, const std::string& mbbh);

  TCustomListDoc& doc_;                  // the layouts' document; outlives the adapter
  std::vector<TGjPjkItem*> rows_;        // the rows' layouts (not owned)
  std::unique_ptr<TGjPjkItem> pending_;  // an inserted row's layout until posted
};

}  // namespace vornak
