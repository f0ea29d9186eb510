// TFXGCKEntry, one component class (分项工程), and TFxgck, the class table
// "分项工程定义" sorted by the class code's text.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/data_list.h"
#include "drawing/doc_item.h"

namespace vornak {

class TFXGCKEntry : public TDocItem {
  VORNAK_CLASS(TFXGCKEntry)
 public:
  explicit TFXGCKEntry(TRvPersistent* owner = nullptr);

  int32_t Fxgcdh() const { return Fxgcdh_; }
  // A change re-sorts the entry in its list.
  void SetFxgcdh(int32_t value);
  const std::string& Fxgcmc() const { return Fxgcmc_; }
  void SetFxgcmc(const std::string& value);
  Extended Bhchd() const { return Bhchd_; }
  // Negative values are ignored.
  void SetBhchd(Extended value);
  const std::string& Dedh() const { return Dedh_; }
  void SetDedh(const std::string& value);
  int32_t Djlx() const { return Djlx_; }
  // A new code clears DjMc and, when the list belongs to a TSysIniData,
  // takes the name of the splice type of that code from its Djlxk.
  void SetDjlx(int32_t value);
  const std::string& DjMc() const { return DjMc_; }
  void SetDjMc(const std::string& value);
  Extended DjZj() const { return DjZj_; }
  void SetDjZj(Extended value);

  // Fxgcdh as decimal text.
  std::string GetCaption() const override;
  std::string GetDescription() const override { return Fxgcmc_; }
  void SetDescription(const std::string& s) override { SetFxgcmc(s); }

  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: Fxgcdh, Fxgcmc, Bhchd, Dedh, Djlx,
  // DjMc, DjZj.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  int32_t Fxgcdh_ = 0;     // 分类代号 class code
  std::string Fxgcmc_;     // 分类说明 class name
  Extended Bhchd_ = 25.0L; // 保护层厚度 concrete cover, mm
  std::string Dedh_;       // 定额编号 quota number
  int32_t Djlx_ = 0;       // 接头类型 splice type code; 0 = chosen by the calculation
  std::string DjMc_;       // 接头名称 splice type name
  Extended DjZj_ = 20.0L;  // 最小直径 minimum diameter of the splice type, mm
};

class TFxgck : public TDataList {
  VORNAK_CLASS(TFxgck)
 public:
  // Sorted, items of TFXGCKEntry, title "分项工程定义".
  explicit TFxgck(TRvPersistent* owner = nullptr);

  TFXGCKEntry* Entry(int i) const { return ItemAs<TFXGCKEntry>(i); }
  // The class of code fxgcdh, or null.
  TFXGCKEntry* FindClass(int32_t fxgcdh) const;
};

}  // namespace vornak
