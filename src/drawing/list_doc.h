// List documents: TCustomListDoc, a document over a TDataList of records
// with undo of the list, index trees and records created from field values;
// TCustomDataListDoc, which makes its own list.
#pragma once

#include <memory>
#include <vector>

#include "drawing/document.h"
#include "persist/object/undo_stack.h"

namespace vornak {

class TCustomNodeList;
class TDataList;

class TCustomListDoc : public TDocument {
  VORNAK_CLASS(TCustomListDoc)
 public:
  explicit TCustomListDoc(TRvPersistent* owner = nullptr);
  ~TCustomListDoc() override;

  TDataList* DataList() const { return dataList_; }
  // Refers to a list kept by someone else (not owned).
  void SetDataList(TDataList* list);
  // Takes a list; it becomes the document's list.
  void AdoptDataList(std::unique_ptr<TDataList> list);
  // Records outside the filter do not appear in trees; null = no filter
  // (not owned).
  void SetFilter(const std::vector<const TDocItem*>* filter) { filter_ = filter; }
  bool PassesFilter(const TDocItem& record) const;

  // ---- records
  std::unique_ptr<TDocItem> RemoveItem(TDocItem* item) override;
  void GetAllItems(std::vector<TDocItem*>& list) const override;
  void Clear() override;
  // A record of the item class whose index fields take the values in order;
  // null (and nothing added) when the validation hook refuses them.
  TDocItem* CreateItem(const FieldValues& values) override;
  TDocItem* InsertNewItem(const FieldValues& values, TDocItem* before) override;
  TDocItem* AddCopyOf(const FieldValues& values, const TDocItem& proto) override;
  TDocItem* InsertCopyOf(const FieldValues& values, const TDocItem& proto,
                         TDocItem* before) override;

  // ---- undo of the data list
  void SaveUndo() override;
  void Undo(TDocView* view) override;
  void Redo(TDocView* view) override;
  TUndoStack& UndoStack() { return undo_; }

  // ---- trees (the caller owns them)
  // The index tree: one root captioned with the list's class name
  // (description: the title, Document: this document) and every record that
  // passes the filter below it.
  std::unique_ptr<TCustomNodeList> BuildTree() override;
  // A root for the item class and one node per record.
  std::unique_ptr<TCustomNodeList> BuildClassTree() override;

  // Snapshot after the TDocument data: the list's class name (empty when
  // there is none), then the list's data.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 protected:
  TDocItem* StoreItem(std::unique_ptr<TDocItem> item, TDocItem* before) override;
  // Gives every record the document.
  void LinkRecords();

 private:
  TDocItem* AddFromValues(std::unique_ptr<TDocItem> record, const FieldValues& values,
                          TDocItem* before);
  std::unique_ptr<TDocItem> NewRecord() const;

  TDataList* dataList_ = nullptr;       // the list in use
  std::unique_ptr<TDataList> ownList_;  // set when the document owns it
  const std::vector<const TDocItem*>* filter_ = nullptr;
  TUndoStack undo_;
};

class TCustomDataListDoc : public TCustomListDoc {
  VORNAK_CLASS(TCustomDataListDoc)
 public:
  explicit TCustomDataListDoc(TRvPersistent* owner = nullptr);
  // The document's own list; record documents return their list class.
  virtual std::unique_ptr<TDataList> CreateDataList();
  // Copies an assigned list into the own list.
  void AssignTo(TPersistent& dest) const override;

 protected:
  // Makes the own list anew from CreateDataList.  The constructor calls it;
  // record documents call it again in theirs (a constructor cannot reach
  // the override).
  void RecreateDataList() { AdoptDataList(CreateDataList()); }
};

}  // namespace vornak
