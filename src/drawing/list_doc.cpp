// List documents.
#include "drawing/list_doc.h"

#include <algorithm>

#include "drawing/data_list.h"
#include "drawing/doc_item.h"
#include "drawing/node_doc_item.h"
#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/object/node_item.h"
#include "persist/text/persist_texts.h"
#include "persist/stream/value_stream.h"

namespace vornak {

const ClassInfo& TCustomListDoc::StaticClassInfo() {
  // The function-local static is built once, on first use, and every later call returns the same
  // ClassInfo.
  static const ClassInfo info = ClassInfo::Of<TCustomListDoc, TDocument>("TCustomListDoc");
  return info;
}

// Undo is switched on from the start, so SaveUndo records snapshots of the list without further
// setup.
TCustomListDoc::TCustomListDoc(TRvPersistent* owner) : TDocument(owner) { undo_.SetEnabled(true); }

// Records of a list kept by someone else must not keep pointing here.
TCustomListDoc::~TCustomListDoc() {
  // An owned list is destroyed through ownList_ anyway, so the loop only runs for a borrowed list.
  // It clears only records that still name this document and leaves records claimed by another
  // document alone.
  if (!dataList_ || ownList_) return;
  for (int i = 0; i < dataList_->Count(); ++i) {
    auto* record = dataList_->ItemAs<TDocItem>(i);
    if (record && record->Document() == this) record->SetDocument(nullptr);
  }
}

void TCustomListDoc::SetDataList(TDataList* list) {
  // Passing the list the document already owns keeps it alive. Any other pointer, null included,
  // frees the owned list, so dataList_ never points at a destroyed list.
  if (list != ownList_.get()) ownList_.reset();
  dataList_ = list;
  LinkRecords();
}

void TCustomListDoc::AdoptDataList(std::unique_ptr<TDataList> list) {
  // The previous owned list, if any, is destroyed here. A null list leaves the document with no
  // list at all.
  ownList_ = std::move(list);
  dataList_ = ownList_.get();
  if (dataList_) dataList_->SetOwner(this);
  LinkRecords();
}

void TCustomListDoc::LinkRecords() {
  if (!dataList_) return;
  for (int i = 0; i < dataList_->Count(); ++i) {
    if (auto* record = dataList_->ItemAs<TDocItem>(i)) record->SetDocument(this);
  }
}

bool TCustomListDoc::PassesFilter(const TDocItem& record) const {
  // Records are matched by address with a linear search, so building a tree costs records x filter
  // entries.
  return !filter_ || std::find(filter_->begin(), filter_->end(), &record) != filter_->end();
}

// ---- records

TDocItem* TCustomListDoc::StoreItem(std::unique_ptr<TDocItem> item, TDocItem* before) {
  if (!dataList_) return nullptr;
  // The raw pointer is taken before `item` is moved into the list, because it is needed
  // afterwards. Without a list the item is destroyed on return.
  TDocItem* stored = item.get();
  // A null `before`, or one that is not in the list (index below 0), appends at the end.
  int at = before ? dataList_->IndexOf(before) : -1;
  if (at >= 0) dataList_->Insert(at, std::move(item));
  else dataList_->Add(std::move(item));
  stored->SetDocument(this);
  Changed();
  return stored;
}

std::unique_ptr<TDocItem> TCustomListDoc::RemoveItem(TDocItem* item) {
  if (!dataList_ || !item) return nullptr;
  std::unique_ptr<TRvPersistent> removed = dataList_->Extract(item);
  if (!removed) return nullptr;
  // Extract returns the same object as a base pointer. It is released and rewrapped as `item`,
  // which keeps the derived type without a cast. An item that is not in the list gives null and is
  // left untouched.
  removed.release();
  std::unique_ptr<TDocItem> record(item);
  record->SetDocument(nullptr);
  return record;
}

void TCustomListDoc::GetAllItems(std::vector<TDocItem*>& list) const {
  if (!dataList_) return;
  for (int i = 0; i < dataList_->Count(); ++i) {
    // Entries are appended to whatever `list` already holds. Entries that are not TDocItem are
    // skipped.
    if (auto* record = dataList_->ItemAs<TDocItem>(i)) list.push_back(record);
  }
}

void TCustomListDoc::Clear() {
  ReplaceContent([this] {
    if (dataList_) dataList_->Clear();
  });
}

std::unique_ptr<TDocItem> TCustomListDoc::NewRecord() const {
  if (!dataList_) return nullptr;
  std::unique_ptr<TRvPersistent> created = CreatePersistent(dataList_->ItemClass(), nullptr);
  // The list's item class may not derive from TDocItem. In that case the created object is freed
  // and null comes back, as it does without a list.
  if (!dynamic_cast<TDocItem*>(created.get())) return nullptr;
  return std::unique_ptr<TDocItem>(static_cast<TDocItem*>(created.release()));
}

// The record takes the document first, so that its value hook finds the
// index fields before it joins the list.
TDocItem* TCustomListDoc::AddFromValues(std::unique_ptr<TDocItem> record,
                                        const FieldValues& values, TDocItem* before) {
  // A null record covers both a failed NewRecord and a failed Clone. A refused record is destroyed
  // here and never reaches the list.
  if (!record || !record->ValidateValues(values)) return nullptr;
  record->SetDocument(this);
  record->SetFieldValues(values);
  record->InitAfterCreate();
  // InsertItem gets the same `before` rule as StoreItem: null or unknown means append.
  return InsertItem(std::move(record), before, nullptr);
}

TDocItem* TCustomListDoc::CreateItem(const FieldValues& values) {
  return AddFromValues(NewRecord(), values, nullptr);
}

TDocItem* TCustomListDoc::InsertNewItem(const FieldValues& values, TDocItem* before) {
  return AddFromValues(NewRecord(), values, before);
}

TDocItem* TCustomListDoc::AddCopyOf(const FieldValues& values, const TDocItem& proto) {
  // The copy variants start from proto.Clone() rather than from a blank record of the item class.
  return AddFromValues(proto.Clone(), values, nullptr);
}

TDocItem* TCustomListDoc::InsertCopyOf(const FieldValues& values, const TDocItem& proto,
                                       TDocItem* before) {
  return AddFromValues(proto.Clone(), values, before);
}

// ---- undo

void TCustomListDoc::SaveUndo() {
  if (dataList_) undo_.SaveUndo(*dataList_);
}

void TCustomListDoc::Undo(TDocView* view) {
  if (!dataList_) return;
  ReplaceContent([this] {
    undo_.Undo(*dataList_);
    // Records restored by the undo stack are relinked in the same ReplaceContent call, so they
    // point at this document before anyone sees them.
    LinkRecords();
  });
  // Views are notified only after the content has been replaced.
  NotifyUndoRedo(view);
}

void TCustomListDoc::Redo(TDocView* view) {
  if (!dataList_) return;
  ReplaceContent([this] {
    undo_.Redo(*dataList_);
    LinkRecords();
  });
  NotifyUndoRedo(view);
}

// ---- trees

std::unique_ptr<TCustomNodeList> TCustomListDoc::BuildTree() {
  auto tree = std::make_unique<TCustomNodeList>();
  // Without a list the tree is empty, with no root.
  if (!dataList_) return tree;
  auto root = std::make_unique<TNodeDocItem>();
  root->SetCaption(dataList_->ClassName());
  root->SetDescription(dataList_->Title());
  // Only the root carries the document. Nodes below it find the document by walking up through
  // GetDocument.
  root->SetDocument(this);
  root->SetImageIndex(0);
  for (int i = 0; i < dataList_->Count(); ++i) {
    auto* record = dataList_->ItemAs<TDocItem>(i);
    // Each record adds its own nodes under the root through FillTreeNode.
    if (record && PassesFilter(*record)) record->FillTreeNode(*root);
  }
  tree->Add(std::move(root));
  return tree;
}

std::unique_ptr<TCustomNodeList> TCustomListDoc::BuildClassTree() {
  auto tree = std::make_unique<TCustomNodeList>();
  if (!dataList_) return tree;
  auto root = std::make_unique<TNodeDocItem>();
  root->SetCaption(dataList_->ItemClass().Name());
  root->SetDocument(this);
  for (int i = 0; i < dataList_->Count(); ++i) {
    auto* record = dataList_->ItemAs<TDocItem>(i);
    if (!record || !PassesFilter(*record)) continue;
    auto node = std::make_unique<TNodeDocItem>();
    node->SetCaption(record->GetCaption());
    // The node keeps the record in Data. The node hooks of TNodeDocItem read it back with a
    // dynamic_cast to delete the record or insert before it.
    node->SetData(record);
    record->FillClassNode(*node);
    root->AddChild(std::move(node));
  }
  tree->Add(std::move(root));
  return tree;
}

// ---- snapshot

void TCustomListDoc::WriteData(ValueWriter& writer) const {
  TDocument::WriteData(writer);
  // An empty class name stands for "no list", and ReadData reads it back the same way.
  writer.WriteString(dataList_ ? dataList_->ClassName() : std::string());
  if (dataList_) dataList_->WriteData(writer);
}

void TCustomListDoc::ReadData(ValueReader& reader) {
  TDocument::ReadData(reader);
  std::string className = reader.ReadString();
  if (className.empty()) {
    // SetDataList(nullptr) also frees an owned list, because null differs from ownList_.get()
    // whenever a list is owned.
    ReplaceContent([this] { SetDataList(nullptr); });
    return;
  }
  // The list is created with this document as its owner before its data is read. A class that is
  // not a TDataList is freed on return and reported by name.
  std::unique_ptr<TRvPersistent> created = CreatePersistent(className, this);
  if (!dynamic_cast<TDataList*>(created.get())) {
    throw EClassNotFound(FormatText(texts::kClassNotFound, className));
  }
  std::unique_ptr<TDataList> list(static_cast<TDataList*>(created.release()));
  list->ReadData(reader);  // a failed read keeps the current list
  // The new list replaces the current one only after its data was read in full. AdoptDataList then
  // frees the previous owned list.
  ReplaceContent([&] { AdoptDataList(std::move(list)); });
}

// ---- TCustomDataListDoc

const ClassInfo& TCustomDataListDoc::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TCustomDataListDoc, TCustomListDoc>("TCustomDataListDoc");
  return info;
}

TCustomDataListDoc::TCustomDataListDoc(TRvPersistent* owner) : TCustomListDoc(owner) {
  // The call runs inside the base constructor chain, so it uses
  // TCustomDataListDoc::CreateDataList: a plain TDataList.
  RecreateDataList();
}

std::unique_ptr<TDataList> TCustomDataListDoc::CreateDataList() {
  return std::make_unique<TDataList>();
}

void TCustomDataListDoc::AssignTo(TPersistent& dest) const {
  TCustomListDoc::AssignTo(dest);
  // If dest is not a TCustomDataListDoc, or this document has no list, only the base assignment is
  // done.
  auto* doc = dynamic_cast<TCustomDataListDoc*>(&dest);
  if (!doc || !DataList()) return;
  doc->ReplaceContent([&] {
    // A destination whose list was removed gets a fresh one before the copy.
    if (!doc->DataList()) doc->RecreateDataList();
    doc->DataList()->Assign(*DataList());
    // The copied records must name `doc`, not this document, so they are relinked after Assign.
    doc->LinkRecords();
  });
  doc->Changed();
}

}  // namespace vornak
