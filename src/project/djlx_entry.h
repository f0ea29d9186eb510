// TDjlxEntry, one splice type (接头类型), and TDjlxk, the splice type table
// "搭接类型定义" (kept in entry order).
#pragma once

#include <cstdint>
#include <string>

#include "drawing/data_list.h"
#include "drawing/doc_item.h"

namespace vornak {

class TDjlxEntry : public TDocItem {
  VORNAK_CLASS(TDjlxEntry)
 public:
  explicit TDjlxEntry(TRvPersistent* owner = nullptr);

  int32_t lx() const { return lx_; }
  void Setlx(int32_t value);
  const std::string& Name() const { return Name_; }
  void SetName(const std::string& value);
  const std::string& Dedh() const { return Dedh_; }
  void SetDedh(const std::string& value);
  Extended Cd() const { return Cd_; }
  void SetCd(Extended value);

  // lx as decimal text.
  std::string GetCaption() const override;
  std::string GetDescription() const override { return Name_; }

  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: lx, Name, Dedh, Cd.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  int32_t lx_ = 0;    // 类型 type code
  std::string Name_;  // 名称 name
  std::string Dedh_;  // 定额代号 quota code
  Extended Cd_ = 0;   // 搭接长度 lap length, multiples of d
};

class TDjlxk : public TDataList {
  VORNAK_CLASS(TDjlxk)
 public:
  // Unsorted, items of TDjlxEntry, title "搭接类型定义".
  explicit TDjlxk(TRvPersistent* owner = nullptr);

  TDjlxEntry* Entry(int i) const { return ItemAs<TDjlxEntry>(i); }
  // The item text is the Name.
  void ItemText(int i, std::string& s) const override;
  // The name of the type whose caption is code's decimal text; empty when
  // there is none.
  std::string NameOf(int32_t code) const;
};

}  // namespace vornak
