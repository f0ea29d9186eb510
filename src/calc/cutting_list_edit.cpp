// Editing a cutting list.
#include "calc/cutting_list_edit.h"

#include <algorithm>

#include "persist/text/rounding.h"

namespace vornak {

// Rows are deleted from the end backwards, so a deletion never shifts a row not yet checked; null
// rows are dropped as well.
std::unique_ptr<TXLdProject> FilterCuttingList(const TXLdProject& project, const std::string& remark) {
  auto copy = std::make_unique<TXLdProject>();
  project.AssignTo(*copy);
  TGjylbList& rows = copy->Gjylb();
  for (int i = rows.Count() - 1; i >= 0; --i) {
    const TGjylbEntry* row = rows.Row(i);
    if (!row || row->Bz() != remark) rows.Delete(i);
  }
  rows.ReindexRows();
  return copy;
}

// The remark goes between stem and extension, so "dir/a.GXW" with "B" gives "dir/a(B).GXW"; a name
// without an extension just ends in "(B)".
std::filesystem::path FilteredName(const std::filesystem::path& name, const std::string& remark) {
  std::filesystem::path result = name.parent_path() / name.stem();
  result += "(" + remark + ")";
  result += name.extension();
  return result;
}

RowBarData BarDataOf(const TGjylbEntry& row) {
  return {row.Gjtbh(), row.TxCs(), row.TxZj(), row.Lx(), row.Gh(), row.Gs()};
}

void ApplyBarData(TGjylbEntry& row, const RowBarData& data) {
  row.SetGjtbh(data.Gjtbh);
  row.SetTxCs(data.TxCs);
  row.SetTxZj(data.Zj);
  row.SetLx(data.Lx);
  row.SetGh(data.Gh);
  row.SetGs(data.Gs);
}

void ChooseRowFigure(TGjylbEntry& row, const std::string& figureNumber) { row.SetGjtbh(figureNumber); }

// Xh is 10 past the largest Xh in the list, not the last row's, and 10 when the list is empty;
// XhSm is taken before Add, so it is the new row's 1-based position.
TGjylbEntry& AppendEmptyRow(TGjylbList& rows) {
  int32_t last = 0;
  for (int i = 0; i < rows.Count(); ++i) {
    if (const TGjylbEntry* row = rows.Row(i)) last = std::max(last, row->Xh());
  }
  auto row = std::make_unique<TGjylbEntry>(&rows);
  TGjylbEntry& added = *row;
  added.SetXh(last + 10);
  added.SetXhSm(std::to_string(rows.Count() + 1));
  rows.Add(std::move(row));
  rows.ReindexRows();
  return added;
}

}  // namespace vornak
