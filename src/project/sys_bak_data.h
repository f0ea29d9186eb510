// TSysBakData: the process-wide catalogue of component classes from which
// classes are copied into a project.
#pragma once

#include "persist/object/rv_persistent.h"
#include "project/fxgck_entry.h"

namespace vornak {

class TSysBakData : public TRvPersistent {
  VORNAK_CLASS(TSysBakData)
 public:
  explicit TSysBakData(TRvPersistent* owner = nullptr);

  TFxgck& FxgcBak() { return FxgcBak_; }
  const TFxgck& FxgcBak() const { return FxgcBak_; }
  TFxgck& FxZtjgk() { return FxZtjgk_; }
  const TFxgck& FxZtjgk() const { return FxZtjgk_; }
  TFxgck& FxLxgjk() { return FxLxgjk_; }
  const TFxgck& FxLxgjk() const { return FxLxgjk_; }
  TFxgck& FxZdyk() { return FxZdyk_; }
  const TFxgck& FxZdyk() const { return FxZdyk_; }

  // Empties the four tables.
  void Clear();
  void AssignTo(TPersistent& dest) const override;
  // Snapshot: the four tables' snapshots.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  TFxgck FxgcBak_;  // 构件分类总表 the full catalogue ("2000定额")
  TFxgck FxZtjgk_;  // 主体结构 main structure
  TFxgck FxLxgjk_;  // 零星构件 minor components
  TFxgck FxZdyk_;   // 自定义 user-defined
};

// The process-wide catalogue, created on first use and kept until exit.
TSysBakData& SysBakData();

}  // namespace vornak
