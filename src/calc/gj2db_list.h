// TGj2DbList: a summary table (统计表) of a result node, one row per child
// node: its name, then one "column=value" line per column it has weight in.
// Finish gathers the columns of all rows and adds the totals.
#pragma once

#include <string>
#include <vector>

#include "drawing/data_list.h"
#include "drawing/doc_item.h"
#include "persist/object/string_list.h"

namespace vornak {

class TGj2DbEntry : public TDocItem {
  VORNAK_CLASS(TGj2DbEntry)
 public:
  explicit TGj2DbEntry(TRvPersistent* owner = nullptr);

  // Lines of name "=" value; the first names the row ("层号=第一层").
  const TRvStringList& Data() const { return Data_; }
  TRvStringList& Data() { return Data_; }
  void SetData(const TRvStringList* value);

  // The value of the first line.
  std::string GetCaption() const override;
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: the line count, then the lines.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  TRvStringList Data_;  // 数据 the row's name=value lines
};

class TGj2DbList : public TDataList {
  VORNAK_CLASS(TGj2DbList)
 public:
  // Unsorted, items of TGj2DbEntry.
  explicit TGj2DbList(TRvPersistent* owner = nullptr);

  TGj2DbEntry* Row(int i) const { return ItemAs<TGj2DbEntry>(i); }
  // The column names Finish found (not stored): the first row's name, the
  // names of every row's values in sorted order, "总计".
  const std::vector<std::string>& Columns() const { return columns_; }

  // A new row holding a copy of lines.
  void AddRow(const std::vector<std::string>& lines);
  // Gathers the columns, gives every row with a positive sum "总计=" and that
  // sum, and appends the totals row (the first row's name "=总计", then
  // each column's positive sum).  Values that are not numbers count for
  // nothing; sums are written as FormatFloat("0.####").
  void Finish();
  // Empties the rows and the columns.
  void Clear() override;

 private:
  std::vector<std::string> columns_;
};

}  // namespace vornak
