// TCustomXLdProject / TXLdProject: a cutting list (下料单) as a document of
// its own, made from a node's results: the system data, the figure library
// and four result lists (rows, bar statistics, joint statistics, quota).
// A ".GXW" file holds one TXLdProject as its "Data" stream.
#pragma once

#include "calc/djtjb_list.h"
#include "calc/gj_tdeb_list.h"
#include "calc/gjtjb_list.h"
#include "calc/gjylb_list.h"
#include "project/gj_project.h"

namespace vornak {

class TCustomXLdProject : public TGjCustomProject {
  VORNAK_CLASS(TCustomXLdProject)
 public:
  explicit TCustomXLdProject(TRvPersistent* owner = nullptr);

  TGjylbList& Gjylb() { return Gjylb_; }
  const TGjylbList& Gjylb() const { return Gjylb_; }
  TGjtjbList& Gjtjb() { return Gjtjb_; }
  const TGjtjbList& Gjtjb() const { return Gjtjb_; }
  TDjtjbList& Djtjb() { return Djtjb_; }
  const TDjtjbList& Djtjb() const { return Djtjb_; }
  TGjTdebList& GjTdeb() { return GjTdeb_; }
  const TGjTdebList& GjTdeb() const { return GjTdeb_; }
  // The setters copy into the held lists.
  void SetGjylb(TGjylbList* value);
  void SetGjtjb(TGjtjbList* value);
  void SetDjtjb(TDjtjbList* value);
  void SetGjTdeb(TGjTdebList* value);

  // The four lists, then the project part.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot: the project's, then the four lists'.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  TGjylbList Gjylb_;    // 配筋表 cutting-list rows
  TGjtjbList Gjtjb_;    // 重量表 bar statistics
  TDjtjbList Djtjb_;    // 接头表 joint statistics
  TGjTdebList GjTdeb_;  // quota quantities
};

// Publishes, in stream order: SysData, Gjtk, Gjylb, Gjtjb, Djtjb, GjTdeb.
class TXLdProject : public TCustomXLdProject {
  VORNAK_CLASS(TXLdProject)
 public:
  explicit TXLdProject(TRvPersistent* owner = nullptr);
};

// Registers the cutting-list project classes; RegisterCalcClasses calls it
// after the project classes and the result lists they hold.
void RegisterCuttingListClasses();

}  // namespace vornak
