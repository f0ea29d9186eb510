// Summary items: a tree that sums the results of several projects.  A group
// item (TGsDataItemTj) holds further items in its List and the merge of
// their lists; a project item (TGsDataItemPrj) stands for one project file
// and holds that project's calculated lists.  Every item keeps the four
// result lists of a calculation, the two summary tables (one row per child)
// and its total weights in tonnes.
//
// A group's cutting list holds copies of its children's rows, never the
// rows themselves: every list owns its entries, so recalculating or freeing
// a child never leaves its parent holding a freed row.
#pragma once

#include <memory>
#include <string>

#include "calc/djtjb_list.h"
#include "calc/gj2db_list.h"
#include "calc/gj_tdeb_list.h"
#include "calc/gjtjb_list.h"
#include "calc/gjylb_list.h"
#include "persist/object/level_item.h"
#include "persist/object/level_list.h"

namespace vornak {

class TCustomGsDataItemTj;

// The child list of a summary item: summary items only.
class TGsLevelList : public TCustomLevelList {
  VORNAK_CLASS(TGsLevelList)
 public:
  explicit TGsLevelList(TRvPersistent* owner = nullptr);
  TCustomGsDataItemTj* Item(int i) const;
  bool AcceptsItemClass(const ClassInfo& cls) const override;
};

class TCustomGsDataItemTj : public TCustomLevelItem {
  VORNAK_CLASS(TCustomGsDataItemTj)
 public:
  explicit TCustomGsDataItemTj(TRvPersistent* owner = nullptr);
  ~TCustomGsDataItemTj() override;

  // The item's name; it heads the item's rows in its parent's tables.
  const std::string& Dh() const { return Dh_; }
  void SetDh(const std::string& value) { Dh_ = value; }
  // Total weight of the bars, and including losses, t.
  Extended ZLJ() const { return ZLJ_; }
  void SetZLJ(Extended value) { ZLJ_ = value; }
  Extended ZLSh() const { return ZLSh_; }
  void SetZLSh(Extended value) { ZLSh_ = value; }

  TGsLevelList& List() const { return *List_; }
  void SetList(TGsLevelList* value);
  TGjylbList& Gjylb() const { return *Gjylb_; }
  void SetGjylb(TGjylbList* value);
  TGjtjbList& Gjtjb() const { return *Gjtjb_; }
  void SetGjtjb(TGjtjbList* value);
  TDjtjbList& Djtjb() const { return *Djtjb_; }
  void SetDjtjb(TDjtjbList* value);
  TGjTdebList& GjTdeb() const { return *GjTdeb_; }
  void SetGjTdeb(TGjTdebList* value);
  // 统计表1 by bar size and 统计表2 by sub-item, finished.  Setting one
  // copies the given rows and finishes them.
  TGj2DbList& Gj2Db() const { return *Gj2Db_; }
  void SetGj2Db(TGj2DbList* value);
  TGj2DbList& Gj3Db() const { return *Gj3Db_; }
  void SetGj3Db(TGj2DbList* value);

  // The child items (null for an item of another class).
  int ChildCount() const { return List_->Count(); }
  TCustomGsDataItemTj* Child(int i) const { return List_->Item(i); }
  // Adds item to the children; returns it.
  TCustomGsDataItemTj* AddChild(std::unique_ptr<TCustomGsDataItemTj> item);

  // ---- clearing before a rebuild
  void ClearGjylb() { Gjylb_->Clear(); }
  void ClearGjtjb() { Gjtjb_->Clear(); }
  void ClearDjtjb() { Djtjb_->Clear(); }
  void ClearGjTdeb() { GjTdeb_->Clear(); }
  void ClearGj2Db() { Gj2Db_->Clear(); }  // rows and columns
  void ClearGj3Db() { Gj3Db_->Clear(); }
  void ClearLists();
  // Takes the totals and the six lists of from, which gets this item's:
  // a rebuilt item swapped in at once, never half filled.
  void SwapResults(TCustomGsDataItemTj& from);

  // ---- merging a child's lists (MergeItem in summary_merge.h does all)
  void AddGjylb(const TGjylbList& rows);
  void AddGjtjb(const TGjtjbList& entries);
  void AddDjtjb(const TDjtjbList& entries);
  void AddGjTdeb(const TGjTdebList& entries);

  // ---- TCustomLevelItem
  TCustomLevelList* ChildList() const override { return List_.get(); }
  std::string GetCaption() const override { return Dh_; }
  std::string GetDescription() const override { return Dh_; }
  int32_t GetImageIndex() const override { return 5; }
  // A group item has no file: its "FileName" reads empty.
  void GetPropertyText(const std::string& name, std::string& text) const override;

  // Deep: the children and every list.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot: Dh, ZLJ, ZLSh, then List, Gjylb, Gjtjb, Djtjb, GjTdeb, Gj2Db,
  // Gj3Db.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  std::string Dh_;      // 代号 the item's name
  Extended ZLJ_ = 0;    // 重量 t
  Extended ZLSh_ = 0;   // 含损耗重量 t
  std::unique_ptr<TGsLevelList> List_;    // the child items
  std::unique_ptr<TGjylbList> Gjylb_;     // 料单 cutting list
  std::unique_ptr<TGjtjbList> Gjtjb_;     // 钢筋统计 bar statistics
  std::unique_ptr<TDjtjbList> Djtjb_;     // 搭接统计 joint statistics
  std::unique_ptr<TGjTdebList> GjTdeb_;   // 套定额 quota quantities
  std::unique_ptr<TGj2DbList> Gj2Db_;     // 统计表1 by bar size
  std::unique_ptr<TGj2DbList> Gj3Db_;     // 统计表2 by sub-item
};

class TCustomGsDataItemPrj : public TCustomGsDataItemTj {
  VORNAK_CLASS(TCustomGsDataItemPrj)
 public:
  explicit TCustomGsDataItemPrj(TRvPersistent* owner = nullptr);

  // The project file: absolute or relative to the working directory.
  const std::string& FileName() const { return FileName_; }
  void SetFileName(const std::string& value) { FileName_ = value; }

  int32_t GetImageIndex() const override { return 0; }
  void GetPropertyText(const std::string& name, std::string& text) const override { text = name; }

  void AssignTo(TPersistent& dest) const override;
  // Snapshot: the group's, then FileName.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  std::string FileName_;  // 文件名
};

// Files hold a group's Dh, ZLJ, ZLSh and List (its lists are rebuilt from
// its children).
class TGsDataItemTj : public TCustomGsDataItemTj {
  VORNAK_CLASS(TGsDataItemTj)
 public:
  using TCustomGsDataItemTj::TCustomGsDataItemTj;
};

// Files hold a project item's Dh, ZLJ, ZLSh, List, FileName and its six
// lists.
class TGsDataItemPrj : public TCustomGsDataItemPrj {
  VORNAK_CLASS(TGsDataItemPrj)
 public:
  using TCustomGsDataItemPrj::TCustomGsDataItemPrj;
};

// Registers the summary classes for streaming (also the calculation's,
// whose lists they hold).  Calling it again does nothing.
void RegisterSummaryClasses();

}  // namespace vornak
