// TBzbEntry, the unit weight of one bar diameter, and TGjbzbk, the weight
// table "钢筋比重表", sorted by the diameter's caption text.
#pragma once

#include <optional>
#include <string>

#include "drawing/data_list.h"
#include "drawing/doc_item.h"

namespace vornak {

class TBzbEntry : public TDocItem {
  VORNAK_CLASS(TBzbEntry)
 public:
  explicit TBzbEntry(TRvPersistent* owner = nullptr);

  Extended Zj() const { return Zj_; }
  // A change of more than 1e-7 re-sorts the entry in its list.
  void SetZj(Extended value);
  Extended bz() const { return bz_; }
  void Setbz(Extended value);

  // Zj as "%1.1g": two significant digits, no trailing zeros ("6", "6.5",
  // "10", "36").
  std::string GetCaption() const override;

  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: Zj, bz.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  Extended Zj_ = 0;  // 直径 bar diameter, mm
  Extended bz_ = 0;  // 比重 unit weight, kg/m
};

class TGjbzbk : public TDataList {
  VORNAK_CLASS(TGjbzbk)
 public:
  // Sorted, items of TBzbEntry, title "钢筋比重表".
  explicit TGjbzbk(TRvPersistent* owner = nullptr);

  TBzbEntry* Entry(int i) const { return ItemAs<TBzbEntry>(i); }
  // The unit weight of the entry whose diameter is within 1e-7 of zj.
  std::optional<Extended> WeightOf(Extended zj) const;
};

}  // namespace vornak
