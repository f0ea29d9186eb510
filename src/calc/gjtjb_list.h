// TGjtjbList: bar statistics (钢筋统计), one entry per bar type, use, grade
// and diameter with its total length and weights, keyed
// "Lx;Yt;Gh;Zj" (Format "%1d;%1d;%1d;%3d", Zj in 0.1 mm).
#pragma once

#include <cstdint>
#include <string>

#include "drawing/data_list.h"
#include "drawing/doc_item.h"

namespace vornak {

class TGjtjbEntry : public TDocItem {
  VORNAK_CLASS(TGjtjbEntry)
 public:
  explicit TGjtjbEntry(TRvPersistent* owner = nullptr);

  int32_t Lx() const { return Lx_; }
  void SetLx(int32_t value) { Lx_ = value; }
  int32_t Yt() const { return Yt_; }
  void SetYt(int32_t value) { Yt_ = value; }
  int32_t Gh() const { return Gh_; }
  void SetGh(int32_t value) { Gh_ = value; }
  int32_t Zj() const { return Zj_; }
  void SetZj(int32_t value) { Zj_ = value; }
  Extended Cd() const { return Cd_; }
  void SetCd(Extended value) { Cd_ = value; }
  Extended GjBz() const { return GjBz_; }
  void SetGjBz(Extended value) { GjBz_ = value; }
  Extended ZL() const { return ZL_; }
  void SetZL(Extended value) { ZL_ = value; }
  Extended ShXs() const { return ShXs_; }
  void SetShXs(Extended value) { ShXs_ = value; }
  Extended ShZL() const { return ShZL_; }
  void SetShZL(Extended value) { ShZL_ = value; }

  // The key.
  std::string GetCaption() const override;
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: Lx, Yt, Gh, Zj, Cd, GjBz, ZL, ShXs, ShZL.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  int32_t Lx_ = 0;     // 类型 kind of the statistics row
  int32_t Yt_ = 0;     // 用途 bar type of the rows: 0 bars, otherwise stirrups
  int32_t Gh_ = 0;     // 钢号 grade
  int32_t Zj_ = 0;     // 直径 diameter, 0.1 mm
  Extended Cd_ = 0;    // 长度 total length, m
  Extended GjBz_ = 0;  // 比重 unit weight, kg/m
  Extended ZL_ = 0;    // 重量 weight, kg
  Extended ShXs_ = 0;  // 损耗系数 loss factor
  Extended ShZL_ = 0;  // 损耗重量 weight with losses, kg
};

class TGjtjbList : public TDataList {
  VORNAK_CLASS(TGjtjbList)
 public:
  // Sorted by key, items of TGjtjbEntry.
  explicit TGjtjbList(TRvPersistent* owner = nullptr);

  TGjtjbEntry* Entry(int i) const { return ItemAs<TGjtjbEntry>(i); }
  // yt counts only with 箍筋分开统计 on (else 0); zj in mm.  An entry of the
  // key takes cd, zl and shzl added (its unit weight and loss factor stay);
  // otherwise a new entry.
  void Add(int32_t lx, int32_t yt, int32_t gh, Extended zj, Extended cd, Extended gjbz, Extended zl,
           Extended shxs, Extended shzl);
};

}  // namespace vornak
