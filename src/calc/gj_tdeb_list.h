// TGjTdebList: the quota quantities (套定额), one entry per quota code with
// its item name, unit and quantity, keyed by the code's sortable form
// (quota_code.h).
#pragma once

#include <string>

#include "drawing/data_list.h"
#include "drawing/doc_item.h"

namespace vornak {

class TGjTdeEntry : public TDocItem {
  VORNAK_CLASS(TGjTdeEntry)
 public:
  explicit TGjTdeEntry(TRvPersistent* owner = nullptr);

  const std::string& Dedh() const { return Dedh_; }
  void SetDedh(const std::string& value) { Dedh_ = value; }
  const std::string& DeMc() const { return DeMc_; }
  void SetDeMc(const std::string& value) { DeMc_ = value; }
  const std::string& Dedw() const { return Dedw_; }
  void SetDedw(const std::string& value) { Dedw_ = value; }
  Extended ZL() const { return ZL_; }
  void SetZL(Extended value) { ZL_ = value; }

  // The normalized quota code.
  std::string GetCaption() const override;
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: Dedh, DeMc, Dedw, ZL.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  std::string Dedh_;  // 定额编号 quota code
  std::string DeMc_;  // 定额名称 item name
  std::string Dedw_;  // 单位 unit ("t", "只")
  Extended ZL_ = 0;   // 数量 quantity: tonnes, or 1000 per joint
};

class TGjTdebList : public TDataList {
  VORNAK_CLASS(TGjTdebList)
 public:
  // Sorted by key, items of TGjTdeEntry.
  explicit TGjTdebList(TRvPersistent* owner = nullptr);

  TGjTdeEntry* Entry(int i) const { return ItemAs<TGjTdeEntry>(i); }
  // An entry of the code takes zl added; otherwise a new entry.
  void Add(const std::string& dedh, const std::string& demc, Extended zl, const std::string& dedw);
};

}  // namespace vornak
