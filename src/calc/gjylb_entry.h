// TGjylbEntry: one row of a cutting list (料单): a distinct bar of a
// component with its figure parameters, count, cut length and weight.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/interned_text.h"
#include "drawing/doc_item.h"

namespace vornak {

class TGjylbEntry : public TDocItem {
  VORNAK_CLASS(TGjylbEntry)
 public:
  explicit TGjylbEntry(TRvPersistent* owner = nullptr);

  int32_t Xh() const { return Xh_; }
  void SetXh(int32_t value) { Xh_ = value; }
  const std::string& XhSm() const { return XhSm_; }
  void SetXhSm(const std::string& value) { XhSm_ = value; }
  int32_t Csh() const { return Csh_; }
  // Also takes ChSm from the current project's floor (empty without one).
  void SetCsh(int32_t value);
  const std::string& ChSm() const { return ChSm_; }
  void SetChSm(const std::string& value) { ChSm_ = value; }
  int32_t Fxgcdh() const { return Fxgcdh_; }
  // Also takes FxSm from the current project's class (empty without one).
  void SetFxgcdh(int32_t value);
  const std::string& FxSm() const { return FxSm_; }
  void SetFxSm(const std::string& value) { FxSm_ = value; }
  const std::string& Gjbh() const { return Gjbh_; }
  void SetGjbh(const std::string& value) { Gjbh_ = value; }
  int32_t Lx() const { return Lx_; }
  void SetLx(int32_t value) { Lx_ = value; }
  int32_t Gh() const { return Gh_; }
  void SetGh(int32_t value) { Gh_ = value; }
  // The diameter in tenths of a millimetre, and in millimetres.
  int32_t Zj10() const { return Zj10_; }
  void SetZj10(int32_t value) { Zj10_ = value; }
  Extended TxZj() const { return Zj10_ * 0.1L; }
  // Stores Round(value * 10).
  void SetTxZj(Extended value);
  int32_t Gs() const { return Gs_; }
  void SetGs(int32_t value) { Gs_ = value; }
  int32_t Gsxs() const { return Gsxs_; }
  // A new value v >= 1 scales the row by v / old (by 1 when the old value is
  // below 1): Gs and DjGs rounded, ZL and DjZL exactly.  Below 1: ignored.
  void SetGsxs(int32_t value);
  int32_t Djcd() const { return Djcd_; }
  void SetDjcd(int32_t value) { Djcd_ = value; }
  int32_t Djlx() const { return Djlx_; }
  void SetDjlx(int32_t value) { Djlx_ = value; }
  int32_t Dlcd() const { return Dlcd_; }
  void SetDlcd(int32_t value) { Dlcd_ = value; }
  const std::string& Gjtbh() const { return Gjtbh_; }
  // A different key takes that figure's declared parameters as TxCs.
  void SetGjtbh(const std::string& value);
  // The key with the parameter lines a calculation gave it (no look-up).
  void SetFigure(const std::string& key, std::vector<std::string> lines) {
    Gjtbh_ = key;
    TxCs_ = std::move(lines);
  }
  Extended GjBz() const { return GjBz_; }
  void SetGjBz(Extended value) { GjBz_ = value; }
  Extended ZL() const { return ZL_; }
  void SetZL(Extended value) { ZL_ = value; }
  int32_t DjGs() const { return DjGs_; }
  void SetDjGs(int32_t value) { DjGs_ = value; }
  Extended DjZL() const { return DjZL_; }
  void SetDjZL(Extended value) { DjZL_ = value; }
  const std::string& Bz() const { return Bz_; }
  void SetBz(const std::string& value) { Bz_ = value; }
  const std::vector<std::string>& TxCs() const { return TxCs_; }
  void SetTxCs(std::vector<std::string> lines) { TxCs_ = std::move(lines); }
  // TxCs as comma text (its file form).
  std::string TxCsText() const;
  void SetTxCsText(const std::string& text);

  // Copies every field as it is.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: Xh, XhSm, Csh, ChSm, Fxgcdh, FxSm,
  // Gjbh, Lx, Gh, Zj10, Gs, Gsxs, Djcd, Djlx, Dlcd, Gjtbh, GjBz, ZL, DjGs,
  // DjZL, Bz, then TxCs as a count and its lines.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  // A project holds rows by the hundred thousand: the numbers come first so
  // that no padding falls between them, the texts repeated over many rows
  // are interned.
  int32_t Xh_ = 0;          // 序号 row number
  int32_t Csh_ = 0;         // 层号 floor
  int32_t Fxgcdh_ = 0;      // 分项号 class code (not published)
  int32_t Lx_ = 0;          // 类型 bar type: 0 bar, otherwise stirrup
  int32_t Gh_ = 0;          // 钢号 grade 1..6
  int32_t Zj10_ = 0;        // 直径 diameter, 0.1 mm
  int32_t Gs_ = 0;          // 根数 number of bars
  int32_t Gsxs_ = 0;        // 个数系数 identical components included
  int32_t Djcd_ = 0;        // 搭接长度 splice length, multiples of d
  int32_t Djlx_ = 0;        // 接头类型 joint type code
  int32_t Dlcd_ = 0;        // 断料长度 cut length of one bar, mm
  int32_t DjGs_ = 0;        // 接头个数 number of joints
  InternedText XhSm_;       // 序号说明 row number text
  InternedText ChSm_;       // 层号说明 floor description
  InternedText FxSm_;       // 分项说明 class name
  InternedText Gjtbh_;      // 图号 figure key
  std::string Gjbh_;        // 构件编号 component number
  std::string Bz_;          // 备注 remark
  std::vector<std::string> TxCs_;  // 图形参数 figure parameters, name=value
  Extended GjBz_ = 0;       // 比重 unit weight, kg/m (not published)
  Extended ZL_ = 0;         // 重量 weight of the row, kg
  Extended DjZL_ = 0;       // 接头重量 weight of the splice lengths, kg
};

}  // namespace vornak
