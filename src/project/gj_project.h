// TGjCustomProject / TGjProject: one project — system data, header, the
// project's own library collections, the component database — with the
// globals script built from the common parameters and the look-ups records
// and calculations make.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawing/custom_project.h"
#include "project/gjsjk_doc.h"
#include "library/tk_collections.h"
#include "project/gj_pj_collect.h"
#include "project/sys_head_data.h"
#include "project/sys_ini_data.h"

namespace vornak {

class TGjCustomProject : public TCustomProject {
  VORNAK_CLASS(TGjCustomProject)
 public:
  explicit TGjCustomProject(TRvPersistent* owner = nullptr);
  ~TGjCustomProject() override;

  int32_t Version() const { return Version_; }
  void SetVersion(int32_t value) { Version_ = value; }
  TSysIniData& SysData() { return SysData_; }
  const TSysIniData& SysData() const { return SysData_; }
  // Copies value, then rebuilds the globals script.
  void SetSysData(TSysIniData* value);
  TSysHeadData& SysHead() { return SysHead_; }
  const TSysHeadData& SysHead() const { return SysHead_; }
  void SetSysHead(TSysHeadData* value);
  TGjtCollect& Gjtk() { return Gjtk_; }
  const TGjtCollect& Gjtk() const { return Gjtk_; }
  void SetGjtk(TGjtCollect* value);
  TMbtCollect& Mbtk() { return Mbtk_; }
  const TMbtCollect& Mbtk() const { return Mbtk_; }
  void SetMbtk(TMbtCollect* value);
  TGgtCollect& Ggtk() { return Ggtk_; }
  const TGgtCollect& Ggtk() const { return Ggtk_; }
  void SetGgtk(TGgtCollect* value);
  TGjPjCollect& GjPjk() { return GjPjk_; }
  const TGjPjCollect& GjPjk() const { return GjPjk_; }
  void SetGjPjk(TGjPjCollect* value);
  TGjsjkDoc& ZGjsjk() { return ZGjsjk_; }
  const TGjsjkDoc& ZGjsjk() const { return ZGjsjk_; }
  void SetZGjsjk(TGjsjkDoc* value);

  // ---- Globals script (its text; the script host compiles it)
  // "Begin", a line per common parameter, "End;" (see globals_script.h).
  void BuildGlobalsScript();
  const std::vector<std::string>& GlobalsScript() const { return globalsScript_; }
  // Rebuilds the globals script.
  void NotifyChanged() override;

  // ---- Look-ups
  // The floor's Chsm, or the number as text when there is no such floor.
  std::string FloorText(int32_t csh) const;
  // The class's Fxgcmc, or the code as text.
  std::string ClassText(int32_t fxgcdh) const;
  // The class's cover (0 when absent) and splice type (0 when absent).
  Extended ClassCover(int32_t fxgcdh) const;
  int32_t ClassSpliceType(int32_t fxgcdh) const;
  // The unit weight (kg/m) of a bar of the grade code and diameter: twisted
  // bars (code 6) from NGjbzbk, others from Gjbzbk; 0 when absent.
  Extended BarWeight(int32_t code, Extended diameter) const;

  // ---- Library choices
  // Fills list with copies of the items offered for a library choice of
  // kind 0..15 (figures, stirrup figures, templates, templates of one type):
  // the project's own first, then the system library's whose caption the
  // list does not hold yet; sets the list's title and index fields.
  // current: the caption to position on (kept for the choice window).
  void CollectLibrary(TDataList& list, int kind, const std::string& current) const;

  // ---- Bar-number table
  // Applies SysData.GjbhDyb to one template (the library installs it).
  using BarNumberHook = std::function<void(TRvPersistent& templateItem, const TRvStringList& table)>;
  static void SetBarNumberHook(BarNumberHook hook);
  // Every template of the project, then of the system library, through the
  // hook; nothing without one.
  void ApplyBarNumberTable();

  // Clears the stored results of every record's element.
  void StripResults();

  void AssignTo(TPersistent& dest) const override;
  // Snapshot after Caption and Description: Version, SysData, SysHead, Gjtk,
  // Mbtk, the second template collection, Ggtk, GjPjk, the three further
  // collections (figure, template, stirrup), ZGjsjk.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  int32_t Version_ = 1;        // 数据版本 data version of the project
  TSysIniData SysData_;        // 系统参数 system parameters
  TSysHeadData SysHead_;       // 文件头 password and version
  TGjtCollect Gjtk_;           // 钢筋图库 own rebar figures
  TMbtCollect Mbtk_;           // 组件图库 own component templates
  TMbtCollect Mbtk2_;          // second template collection (snapshot only)
  TGgtCollect Ggtk_;           // 箍筋图库 own stirrup figures
  TGjPjCollect GjPjk_;         // 箍筋配筋库 named reinforcement layouts
  TGjtCollect Gjtk3_;          // further collections (snapshot only)
  TMbtCollect Mbtk3_;
  TGgtCollect Ggtk3_;
  TGjsjkDoc ZGjsjk_;           // 工程数据库 the component database
  std::vector<std::string> globalsScript_;  // the globals script's lines
};

// Publishes the project's properties.
class TGjProject : public TGjCustomProject {
  VORNAK_CLASS(TGjProject)
 public:
  explicit TGjProject(TRvPersistent* owner = nullptr);
};

// The root object of project files: one TGjProject.
class TGjProjectFile : public TRvPersistent {
  VORNAK_CLASS(TGjProjectFile)
 public:
  explicit TGjProjectFile(TRvPersistent* owner = nullptr);
  TGjProject& GjProject() { return GjProject_; }
  const TGjProject& GjProject() const { return GjProject_; }
  // Copies value.
  void SetGjProject(TGjProject* value);
  void AssignTo(TPersistent& dest) const override;
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  TGjProject GjProject_;
};

// Registers the project classes (and the system-data classes they hold).
void RegisterProjectClasses();

}  // namespace vornak
