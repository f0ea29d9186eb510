// RecordGridAdapter: component records of the component document as grid
// rows.  Fixed columns (Csh .. Mbbh) come first, then one column per
// parameter name entered in any row's element, in first-met order.  A post
// writes Lx before Mbbh and Mbbh before the parameters, since a new kind
// replaces the element and a new template re-reads its parameters.  Records
// whose input changes need calculation (the record decides, InputChanged).
#pragma once

#include <memory>
#include <vector>

#include "grid/element_adapter.h"

namespace vornak {

class TGjsjkDoc;
class TGjsjkItem;

class RecordGridAdapter : public ElementGridAdapter {
 public:
  // The fixed columns, in order, before the parameter columns.
  static constexpr int kFixedColumns = 11;

  // rows: records of doc, in the order shown (not owned; doc keeps them
  // alive while the adapter is open).
  RecordGridAdapter(TGjsjkDoc& doc, std::vector<TGjsjkItem*> rows);
  ~RecordGridAdapter() override;

  // The row's record (a pending inserted row's record before it is posted).
  TGjsjkItem& Record(int row) const { return *rows_.at(row); }
  TRecordElement& Element(int row) const override;
  // Kinds with a template figure (PreviewsKind).
  bool Previews(int row) const override;
  std::unique_ptr<ElementGridAdapter> Subset(const std::vector<int>& rows) const override;

 protected:
  std::string ReadCell(int row, int column) const override;
  std::vector<int> WriteCells(int row, const std::vector<vornak::CellText>& cells) override;
  void CreatePending(int row) override;
  void CommitPending(int row) override;
  void DropPending(int row) override;
  void DeleteItem(int row) override;

 private:
  void BuildColumns();
  bool WriteFixed(TGjsjkItem& record, int column, const std::string& text);

  TGjsjkDoc& doc_;                        // the records' document; outlives the adapter
  std::vector<TGjsjkItem*> rows_;         // the rows' records (not owned)
  std::unique_ptr<TGjsjkItem> pending_;   // an inserted row's record until posted
};

}  // namespace vornak
