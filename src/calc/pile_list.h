// TZgLrkEntry, one pile code with its number of piles, and TZgLrk, the pile
// list "桩录入表" from which pile records are generated (pile_records.h).
#pragma once

#include <cstdint>
#include <string>

#include "drawing/data_list.h"
#include "drawing/doc_item.h"

namespace vornak {

class TZgLrkEntry : public TDocItem {
  VORNAK_CLASS(TZgLrkEntry)
 public:
  explicit TZgLrkEntry(TRvPersistent* owner = nullptr);

  const std::string& Bh() const { return Bh_; }
  // A change re-keys the entry in its list.
  void SetBh(const std::string& value);
  int32_t Gs() const { return Gs_; }
  void SetGs(int32_t value);

  // The key: Bh.
  std::string GetCaption() const override { return Bh_; }

  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: Bh, Gs.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  std::string Bh_;  // 桩编号 pile code
  int32_t Gs_ = 0;  // 个数 number of piles
};

class TZgLrk : public TDataList {
  VORNAK_CLASS(TZgLrk)
 public:
  // Unsorted, items of TZgLrkEntry, title "桩录入表".
  explicit TZgLrk(TRvPersistent* owner = nullptr);

  TZgLrkEntry* Entry(int i) const { return ItemAs<TZgLrkEntry>(i); }
  // Appends a row.
  TZgLrkEntry& AddPile(const std::string& bh, int32_t gs);
};

}  // namespace vornak
