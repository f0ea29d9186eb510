// TDjtjbList: joint statistics (搭接统计), one entry per grade, diameter,
// way of counting, joint type and splice length, keyed
// "Gh;Zj;Djfs;Djlx;Djcd" (Format "%1d;%3d;%1d;%1d;%1d", Zj in 0.1 mm).
#pragma once

#include <cstdint>
#include <string>

#include "drawing/data_list.h"
#include "drawing/doc_item.h"

namespace vornak {

class TDjtjbEntry : public TDocItem {
  VORNAK_CLASS(TDjtjbEntry)
 public:
  explicit TDjtjbEntry(TRvPersistent* owner = nullptr);

  int32_t Gh() const { return Gh_; }
  void SetGh(int32_t value) { Gh_ = value; }
  int32_t Zj() const { return Zj_; }
  void SetZj(int32_t value) { Zj_ = value; }
  int32_t Djcd() const { return Djcd_; }
  void SetDjcd(int32_t value) { Djcd_ = value; }
  int32_t Djlx() const { return Djlx_; }
  void SetDjlx(int32_t value) { Djlx_ = value; }
  int32_t Djfs() const { return Djfs_; }
  void SetDjfs(int32_t value) { Djfs_ = value; }
  const std::string& DjMc() const { return DjMc_; }
  void SetDjMc(const std::string& value) { DjMc_ = value; }
  int32_t Gs() const { return Gs_; }
  void SetGs(int32_t value) { Gs_ = value; }
  Extended ZL() const { return ZL_; }
  void SetZL(Extended value) { ZL_ = value; }

  // The key.
  std::string GetCaption() const override;
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: Gh, Zj, Djcd, Djlx, Djfs, DjMc, Gs, ZL.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  int32_t Gh_ = 0;    // 钢号 grade
  int32_t Zj_ = 0;    // 直径 diameter, 0.1 mm
  int32_t Djcd_ = 0;  // 搭接长度 splice length, multiples of d
  int32_t Djlx_ = 0;  // 接头类型 joint type code
  int32_t Djfs_ = 0;  // 搭接方式 1: one joint per bar by the figure; 0: from stock lengths
  std::string DjMc_;  // 接头名称 joint name
  int32_t Gs_ = 0;    // 个数 number of joints
  Extended ZL_ = 0;   // 重量 weight of the splice lengths, kg
};

class TDjtjbList : public TDataList {
  VORNAK_CLASS(TDjtjbList)
 public:
  // Sorted by key, items of TDjtjbEntry.
  explicit TDjtjbList(TRvPersistent* owner = nullptr);

  TDjtjbEntry* Entry(int i) const { return ItemAs<TDjtjbEntry>(i); }
  // zj in mm.  An entry of the key takes gs and zl added; otherwise a new
  // entry.  Throws Error when the count leaves the range of the counts.
  void Add(int32_t gh, int32_t djfs, Extended zj, int32_t djlx, int32_t djcd, const std::string& djmc, int32_t gs,
           Extended zl);
};

}  // namespace vornak
