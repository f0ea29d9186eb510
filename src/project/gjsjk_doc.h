// TGjsjCollect, the component database (a data list of TGjsjkItem records
// indexed by "Csh,Fxgcdh,Gjbh,Srsm,Lx"), and TGjsjkDoc, its list document.
#pragma once

#include <memory>
#include <string>

#include "drawing/data_list.h"
#include "drawing/list_doc.h"
#include "project/gjsjk_item.h"

namespace vornak {

class TGjsjCollect : public TDataList {
  VORNAK_CLASS(TGjsjCollect)
 public:
  // Items TGjsjkItem, title "工程数据库", not sorted.
  explicit TGjsjCollect(TRvPersistent* owner = nullptr);
  TGjsjkItem* Record(int i) const { return ItemAs<TGjsjkItem>(i); }
  // Duplicate captions are accepted without asking.
  bool CanSetCaption(std::string&) override { return true; }
  // A record added (also by the stream reader) gets the owning document.
  int Add(std::unique_ptr<TRvPersistent> item) override;
  void Insert(int index, std::unique_ptr<TRvPersistent> item) override;

 private:
  void LinkToDocument(TRvPersistent* item) const;
};

class TGjsjkDoc : public TCustomDataListDoc {
  VORNAK_CLASS(TGjsjkDoc)
 public:
  explicit TGjsjkDoc(TRvPersistent* owner = nullptr);
  std::unique_ptr<TDataList> CreateDataList() override;

  TGjsjCollect& Records() const { return static_cast<TGjsjCollect&>(*DataList()); }
  // Copies value's records into this database.
  void SetRecords(TGjsjCollect* value);

  // One root captioned with the list's class name, described by the project
  // name (or the list title); an empty database with ShowCshLong shows one
  // node per floor; then every record that passes the filter.
  std::unique_ptr<TCustomNodeList> BuildTree() override;
  // True when a record's GjBh equals s, ignoring letter case.
  bool GjBhExists(const std::string& s) const;
  // After a read: every record gets the document.
  void Loaded() override;
};

}  // namespace vornak
