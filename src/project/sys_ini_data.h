// TSysIniData: the system data every project carries (floors, classes,
// weights, splice types, common parameters and options), read from and
// written to "sysdata.ini".
#pragma once

#include <cstdint>
#include <string>

#include "persist/object/rv_persistent.h"
#include "persist/object/string_list.h"
#include "project/field_setter.h"
#include "project/bzb_entry.h"
#include "project/csbh_entry.h"
#include "project/djlx_entry.h"
#include "project/fxgck_entry.h"
#include "project/project_description.h"

namespace vornak {

class IniFile;

class TSysIniData : public TRvPersistent {
  VORNAK_CLASS(TSysIniData)
 public:
  explicit TSysIniData(TRvPersistent* owner = nullptr);
  ~TSysIniData() override;

  // ---- Tables and lists, owned; the setters copy the given object in.
  TProjectDescription& Gcsm() { return Gcsm_; }
  const TProjectDescription& Gcsm() const { return Gcsm_; }
  TCsbhk& Csbhk() { return Csbhk_; }
  const TCsbhk& Csbhk() const { return Csbhk_; }
  TFxgck& Fxgck() { return Fxgck_; }
  const TFxgck& Fxgck() const { return Fxgck_; }
  TFxgck& FxgcBak() { return FxgcBak_; }
  const TFxgck& FxgcBak() const { return FxgcBak_; }
  TGjbzbk& Gjbzbk() { return Gjbzbk_; }
  const TGjbzbk& Gjbzbk() const { return Gjbzbk_; }
  TGjbzbk& NGjbzbk() { return NGjbzbk_; }
  const TGjbzbk& NGjbzbk() const { return NGjbzbk_; }
  TDjlxk& Djlxk() { return Djlxk_; }
  const TDjlxk& Djlxk() const { return Djlxk_; }
  TRvStringList& Cysz() { return Cysz_; }
  const TRvStringList& Cysz() const { return Cysz_; }
  TRvStringList& MbInit() { return MbInit_; }
  const TRvStringList& MbInit() const { return MbInit_; }
  TRvStringList& CyGjSm() { return CyGjSm_; }
  const TRvStringList& CyGjSm() const { return CyGjSm_; }
  TRvStringList& CyGhZj() { return CyGhZj_; }
  const TRvStringList& CyGhZj() const { return CyGhZj_; }
  TRvStringList& GjbhDyb() { return GjbhDyb_; }
  const TRvStringList& GjbhDyb() const { return GjbhDyb_; }

  // ---- Options.
  bool ShowGjLong() const { return ShowGjLong_; }
  void SetShowGjLong(bool value) { SetField(*this, ShowGjLong_, value); }
  bool ShowCshLong() const { return ShowCshLong_; }
  void SetShowCshLong(bool value) { SetField(*this, ShowCshLong_, value); }
  bool SaveJsjg() const { return SaveJsjg_; }
  void SetSaveJsjg(bool value) { SetField(*this, SaveJsjg_, value); }
  bool GjTjType() const { return GjTjType_; }
  void SetGjTjType(bool value) { SetField(*this, GjTjType_, value); }
  int32_t CalcType() const { return CalcType_; }
  void SetCalcType(int32_t value) { SetField(*this, CalcType_, value); }
  int32_t GjylbType() const { return GjylbType_; }
  void SetGjylbType(int32_t value) { SetField(*this, GjylbType_, value); }
  int32_t MakeIntType() const { return MakeIntType_; }
  void SetMakeIntType(int32_t value) { SetField(*this, MakeIntType_, value); }
  int32_t PFLIniType() const { return PFLIniType_; }
  void SetPFLIniType(int32_t value) { SetField(*this, PFLIniType_, value); }
  int32_t PFLFjCsType() const { return PFLFjCsType_; }
  void SetPFLFjCsType(int32_t value) { SetField(*this, PFLFjCsType_, value); }
  int32_t PFLDjTcType() const { return PFLDjTcType_; }
  void SetPFLDjTcType(int32_t value) { SetField(*this, PFLDjTcType_, value); }
  int32_t JlqJjJsType() const { return JlqJjJsType_; }
  void SetJlqJjJsType(int32_t value) { SetField(*this, JlqJjJsType_, value); }
  int32_t JSKIniType() const { return JSKIniType_; }
  void SetJSKIniType(int32_t value) { SetField(*this, JSKIniType_, value); }
  int32_t FpDjIniType() const { return FpDjIniType_; }
  void SetFpDjIniType(int32_t value) { SetField(*this, FpDjIniType_, value); }
  int32_t BanJmgJsType() const { return BanJmgJsType_; }
  void SetBanJmgJsType(int32_t value) { SetField(*this, BanJmgJsType_, value); }

  // ---- "sysdata.ini" (see sysdata_ini.h for the sections and line forms).
  // Appends the file's table rows and lines to the tables and lists, refills
  // the process-wide class catalogue, then reads the option keys.  A missing
  // file changes nothing; an unreadable one throws Error.  Never asks.
  void LoadFromIni(const std::string& fileName);
  void LoadFromIni(const IniFile& ini);
  // Writes every section and the option keys into the file, keeping what
  // else it holds (other sections, unknown keys, their order); atomic.
  void SaveToIni(const std::string& fileName) const;
  void SaveToIni(IniFile& ini) const;

  // Copies every property.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot: the seven tables' snapshots, the five string lists (count and
  // lines), the four booleans, the ten integers.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  TProjectDescription Gcsm_;  // 工程说明 project description
  TCsbhk Csbhk_;              // 楼层定义 floor table
  TFxgck Fxgck_;              // 当前工程使用表 class table of the project
  TFxgck FxgcBak_;            // second class table, kept and copied
  TGjbzbk Gjbzbk_;            // 钢筋比重表 bar weight table
  TGjbzbk NGjbzbk_;           // 扭钢筋比重表 twisted-bar weight table
  TDjlxk Djlxk_;              // 接头类型表 splice type table
  TRvStringList Cysz_;        // 常用缺省值 common calculation parameters
  TRvStringList MbInit_;      // 组件缺省值 template initial values
  TRvStringList CyGjSm_;      // 常用钢筋说明 common bar descriptions
  TRvStringList CyGhZj_;      // 常用配筋参数 common grade-diameter-spacing texts
  TRvStringList GjbhDyb_;     // 钢筋编号转换表 bar number conversion table
  bool ShowGjLong_ = true;
  bool ShowCshLong_ = true;
  bool SaveJsjg_ = true;      // 保存计算结果 save calculation results
  bool GjTjType_ = true;      // 箍筋统计 stirrups counted separately
  int32_t CalcType_ = 0;      // 计算方式 0 geometric size, 1 cutting size
  int32_t GjylbType_ = 0;     // 板钢筋统计 0 merged, 1 detailed
  int32_t MakeIntType_ = 0;   // 取整方式 0 round half up, 1 carry from WSJWXS
  int32_t PFLIniType_ = 0;    // 平法梁缺省 0 "00(96)G101", 1 "中南标", 2 "03G101-1"
  int32_t PFLFjCsType_ = 0;   // 平法梁负筋长度参数 0 含支座, 1 不含支座
  int32_t PFLDjTcType_ = 0;   // 平法梁底筋连通 0 不连通, 1 能通则通
  int32_t JlqJjJsType_ = 0;   // 剪力墙水平筋个数 0 扣加筋, 1 不扣加筋
  int32_t JSKIniType_ = 0;    // 集水坑缺省 0 有放射筋, 1 无放射筋
  int32_t FpDjIniType_ = 0;   // 分批搭接缺省 0 是, 1 否
  int32_t BanJmgJsType_ = 0;  // 板筋深入梁内长度计算 0 按锚固值, 1 伸到远端
};

}  // namespace vornak
