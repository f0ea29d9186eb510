// TGjPjkItem, one named stirrup layout (配筋编号 and the element holding its
// parameters), and TGjPjCollect, the project's stirrup layout library
// "箍筋配筋库" that component scripts refer to by number.
#pragma once

#include <memory>
#include <string>

#include "drawing/data_list.h"
#include "drawing/indexed_doc_item.h"
#include "project/record_element.h"

namespace vornak {

class TGjPjkItem : public TCustomIndexedDocItem {
  VORNAK_CLASS(TGjPjkItem)
 public:
  // PjBh "配筋编号"; PjData a stirrup-layout element (its Owner: this item).
  explicit TGjPjkItem(TRvPersistent* owner = nullptr);
  ~TGjPjkItem() override;

 protected:
  // An item whose element plays role, numbered pjbh.
  TGjPjkItem(TRvPersistent* owner, ElementRole role, std::string_view pjbh);

 public:

  const std::string& PjBh() const { return PjBh_; }
  // Stores a different number, re-keys the item in its list and notifies
  // the change (not while locked).
  void SetPjBh(const std::string& value);
  TRecordElement& PjData() const { return *PjData_; }
  // Changing, then a copy of value into the held element, then Changed.
  void SetPjData(TRecordElement* value);

  std::string GetCaption() const override { return PjBh_; }
  std::string KeyText() const override { return PjBh_; }
  bool CanSetCaption(std::string& caption) override;
  LogicalRect CalcBounds() const override { return PjData_->CalcBounds(); }
  void MoveBy(TDocView* view, Extended dx, Extended dy) override { PjData_->MoveBy(view, dx, dy); }
  void SetDocument(TDocument* doc) override;
  void NotifyChanged() override;
  // A TNodeGjPjkPjbh (a span: TNodeLiaPjkPjbh), editable in place.
  std::unique_ptr<TNodeDocItem> NewLeafNode() override;

  // Copies PjBh and the element.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: PjBh, the element's snapshot (its
  // class is the item's, so no class name is written).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  std::string PjBh_;                        // 配筋编号 layout number, the key
  std::unique_ptr<TRecordElement> PjData_;  // 配筋数据 the layout's element; owned
};

class TGjPjCollect : public TDataList {  // 箍筋配筋库 stirrup layouts
  VORNAK_CLASS(TGjPjCollect)
 public:
  // Items of TGjPjkItem, title "箍筋配筋库", index field "Pjbh".
  explicit TGjPjCollect(TRvPersistent* owner = nullptr);
  // The layout numbered pjbh (letter case ignored), or null.
  TGjPjkItem* Find(std::string_view pjbh) const;
};

}  // namespace vornak
