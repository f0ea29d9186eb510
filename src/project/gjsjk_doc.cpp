// The component database and its document.
#include "project/gjsjk_doc.h"

#include "drawing/node_doc_item.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/gjsjk_tree.h"
#include "project/model_texts.h"
#include "project/text_split.h"

namespace vornak {

const ClassInfo& TGjsjCollect::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjsjCollect, TDataList>("TGjsjCollect");
  return info;
}

// The index fields come from one comma-separated text that is split into the field list.
TGjsjCollect::TGjsjCollect(TRvPersistent* owner) : TDataList(owner) {
  SetItemClass(TGjsjkItem::StaticClassInfo());
  SetTitle(std::string(model_texts::kGjsjCollectTitle));
  SetIndexFields(SplitAt(model_texts::kGjsjIndexFields, ','));
}

// The record is found by the index Add returns: looking it up by pointer
// would make reading n records take n * n / 2 steps.
int TGjsjCollect::Add(std::unique_ptr<TRvPersistent> item) {
  // A negative or out-of-range index from the base Add leaves the record unlinked.
  int index = TDataList::Add(std::move(item));
  if (index >= 0 && index < Count()) LinkToDocument(Items(index));
  return index;
}

// Insert returns nothing, so the record is found again by pointer after it has moved into the
// list.
void TGjsjCollect::Insert(int index, std::unique_ptr<TRvPersistent> item) {
  const TRvPersistent* added = item.get();
  TDataList::Insert(index, std::move(item));
  int at = IndexOf(added);
  if (at >= 0) LinkToDocument(Items(at));
}

// Nothing happens unless the list is owned by a TDocument and the item is a TDocItem, so a
// free-standing list links nothing.
void TGjsjCollect::LinkToDocument(TRvPersistent* item) const {
  auto* doc = dynamic_cast<TDocument*>(Owner());
  auto* record = dynamic_cast<TDocItem*>(item);
  if (doc && record) record->SetDocument(doc);
}

const ClassInfo& TGjsjkDoc::StaticClassInfo() {
  using D = TGjsjkDoc;
  // The records travel in files as the published list "DataList".
  static const ClassInfo info = ClassInfo::Of<D, TCustomDataListDoc>(
      "TGjsjkDoc",
      {Property::Object<D>("DataList", [](const D& d) { return &d.Records(); }, &D::SetRecords)});
  return info;
}

// RecreateDataList builds the list through CreateDataList, which keeps the static_cast in
// Records() valid.
TGjsjkDoc::TGjsjkDoc(TRvPersistent* owner) : TCustomDataListDoc(owner) { RecreateDataList(); }

std::unique_ptr<TDataList> TGjsjkDoc::CreateDataList() { return std::make_unique<TGjsjCollect>(); }

// Records are relinked even when value is null or is this list.
void TGjsjkDoc::SetRecords(TGjsjCollect* value) {
  if (value && value != &Records()) value->AssignTo(Records());
  LinkRecords();
}

std::unique_ptr<TCustomNodeList> TGjsjkDoc::BuildTree() {
  auto tree = std::make_unique<TCustomNodeList>();
  TGjsjCollect& records = Records();
  const auto* project = dynamic_cast<const TGjCustomProject*>(Owner());
  auto root = std::make_unique<TNodeDocItem>();
  root->SetCaption(records.ClassName());
  // The project name comes from the owning project; with no project or an empty name, the list
  // title is used instead.
  std::string name = project ? project->SysData().Gcsm().GcMc() : "";
  root->SetDescription(name.empty() ? records.Title() : name);
  root->SetImageIndex(0);
  root->SetDocument(this);
  const std::vector<std::string>& fields = records.IndexFields().Lines();
  GjsjkTreeBuilder builder(true);
  // Floor nodes are added only for an empty database whose first index field is Csh and whose
  // project has ShowCshLong set.
  if (records.Count() == 0 && !fields.empty() && SameText(fields[0], "Csh") && project &&
      project->SysData().ShowCshLong()) {
    builder.AddFloorNodes(*root, *project, 1);
  }
  for (int i = 0; i < records.Count(); ++i) {
    TGjsjkItem* record = records.Record(i);
    if (record && PassesFilter(*record)) builder.Place(*record, *root, fields);
  }
  builder.Finish();
  tree->Add(std::move(root));
  return tree;
}

// Records are linked before the base Loaded runs, so it sees records that already have their
// document.
void TGjsjkDoc::Loaded() {
  LinkRecords();
  TCustomDataListDoc::Loaded();
}

// A linear scan in which null records are skipped.
bool TGjsjkDoc::GjBhExists(const std::string& s) const {
  const TGjsjCollect& records = Records();
  for (int i = 0; i < records.Count(); ++i) {
    if (const TGjsjkItem* record = records.Record(i); record && SameText(record->GjBh(), s)) return true;
  }
  return false;
}

}  // namespace vornak
