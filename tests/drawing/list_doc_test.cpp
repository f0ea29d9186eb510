/*
 * Tests a list document whose records live in one data list and are keyed by index fields. The
 * tests cover creating, copying and updating records from index values, undo and redo, snapshots
 * and assignment, the trees built from those fields, and field listings. TTestRecord is the record
 * type: it persists a floor number, a component number and a diameter after its base data, and
 * refuses values whose second entry is empty. TTestRecordDoc builds its list with that item class,
 * the index fields Csh then Gjbh, and a title. Most tests also check that records still point back
 * to their document and owning list afterwards.
 */
#include "drawing/list_doc.h"

#include <gtest/gtest.h>

#include "drawing/data_list.h"
#include "drawing/doc_view.h"
#include "drawing/index_def_list.h"
#include "drawing/indexed_doc_item.h"
#include "drawing/node_doc_item.h"
#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/object/node_item.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"
#include "persist/text/translate.h"
#include "persist/stream/value_stream.h"
#include "test_tools.h"

namespace vornak {
namespace {

// A record with a floor number, a component number and a diameter.
class TTestRecord : public TCustomIndexedDocItem {
  // Declares the StaticClassInfo that is defined below the class; that definition is how the list
  // finds the published properties.
  VORNAK_CLASS(TTestRecord)
 public:
  using TCustomIndexedDocItem::TCustomIndexedDocItem;
  int32_t Csh() const { return csh_; }  // 层号 floor number
  void SetCsh(int32_t v) { csh_ = v; }
  const std::string& Gjbh() const { return gjbh_; }  // 构件编号 component number
  void SetGjbh(std::string v) { gjbh_ = std::move(v); }
  Extended Zj() const { return zj_; }  // 直径 diameter, mm
  void SetZj(Extended v) { zj_ = v; }
  // The values come in index-field order (Csh, Gjbh), so values[1] is the component number. Any
  // list shorter than two values passes. For {"3", ""} this returns false, and CreateItem then
  // adds nothing.
  bool ValidateValues(const std::vector<std::string>& values) const override {
    return values.size() < 2 || !values[1].empty();
  }
  std::string GetCaption() const override { return gjbh_; }
  // The write order is base data, integer, string, extended. ReadData must read in exactly this
  // order, or a written record reads back with shifted fields.
  void WriteData(ValueWriter& w) const override {
    TCustomIndexedDocItem::WriteData(w);
    w.WriteInteger(csh_);
    w.WriteString(gjbh_);
    w.WriteExtended(zj_);
  }
  void ReadData(ValueReader& r) override {
    TCustomIndexedDocItem::ReadData(r);
    csh_ = r.ReadInteger();
    gjbh_ = r.ReadString();
    zj_ = r.ReadExtended();
  }
  // The three fields are copied only when dest is a TTestRecord; any other destination receives
  // just the base part.
  void AssignTo(TPersistent& dest) const override {
    TCustomIndexedDocItem::AssignTo(dest);
    if (auto* r = dynamic_cast<TTestRecord*>(&dest)) r->csh_ = csh_, r->gjbh_ = gjbh_, r->zj_ = zj_;
  }

 private:
  int32_t csh_ = 0;
  std::string gjbh_;
  Extended zj_ = 0;
};

// The property names must match the index field names the document sets, because CreateItem
// assigns each value to the property of the same name. In the first test, "3" becomes Csh 3
// through the Integer property.
const ClassInfo& TTestRecord::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTestRecord, TCustomIndexedDocItem>(
      "TTestRecord", {Property::Integer("Csh", &TTestRecord::Csh, &TTestRecord::SetCsh, 0),
                      Property::String("Gjbh", &TTestRecord::Gjbh, &TTestRecord::SetGjbh),
                      Property::Float("Zj", &TTestRecord::Zj, &TTestRecord::SetZj)});
  return info;
}

class TTestRecordDoc : public TCustomDataListDoc {
 public:
  // The list is created in the constructor, so DataList() is non-null as soon as the document
  // exists; every test relies on this.
  TTestRecordDoc() { RecreateDataList(); }
  std::unique_ptr<TDataList> CreateDataList() override {
    auto list = std::make_unique<TDataList>();
    list->SetItemClass(TTestRecord::StaticClassInfo());
    // This order sets both the order of values passed to CreateItem and the tree levels: floors
    // first, then components under each floor.
    list->SetIndexFields({"Csh", "Gjbh"});
    list->SetTitle("构件");
    return list;
  }
};

struct ListDocFixture : ::testing::Test {
  void SetUp() override {
    // Both classes are registered again before each test, so snapshots and undo can rebuild a list
    // and its records by class.
    RegisterClass<TTestRecord>();
    RegisterClass<TDataList>();
  }
  // Returns null when ValidateValues refuses the values, so callers that dereference the result
  // check it first.
  TTestRecord* Add(const std::string& csh, const std::string& gjbh) {
    return static_cast<TTestRecord*>(doc.CreateItem({csh, gjbh}));
  }
  TTestRecordDoc doc;
};

TEST_F(ListDocFixture, CreateItemAssignsTheIndexFieldsInOrder) {
  TTestRecord* r = Add("3", "KZ1");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Csh(), 3);
  EXPECT_EQ(r->Gjbh(), "KZ1");
  EXPECT_EQ(r->Document(), &doc);
  EXPECT_EQ(r->Owner(), doc.DataList());
  EXPECT_EQ(doc.DataList()->Count(), 1);
}

TEST_F(ListDocFixture, RefusedValuesAddNothing) {
  EXPECT_EQ(Add("3", ""), nullptr);
  EXPECT_EQ(doc.DataList()->Count(), 0);
}

// The copy takes its index values from the new list ({"2", "KZ2"}) and its other fields from the
// prototype (Zj 25). InsertCopyOf places the copy before proto, which is at position 0, so the
// inserted copy takes position 0.
TEST_F(ListDocFixture, CopiesTakeNewValues) {
  TTestRecord* proto = Add("1", "KZ1");
  proto->SetZj(25);
  auto* copy = static_cast<TTestRecord*>(doc.AddCopyOf({"2", "KZ2"}, *proto));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Csh(), 2);
  EXPECT_EQ(copy->Zj(), 25);
  auto* inserted = static_cast<TTestRecord*>(doc.InsertCopyOf({"0", "KZ0"}, *proto, proto));
  EXPECT_EQ(doc.DataList()->IndexOf(inserted), 0);
}

// Undo returns to the one-record state saved after KZ1. The restored record must again point to
// the live list and document, and the index fields must survive. Redo brings back both records.
TEST_F(ListDocFixture, UndoAndRedoRestoreTheRecordsAndTheirOwners) {
  Add("1", "KZ1");
  doc.SaveUndo();
  Add("2", "KZ2");
  doc.Undo(nullptr);
  ASSERT_EQ(doc.DataList()->Count(), 1);
  auto* restored = doc.DataList()->ItemAs<TTestRecord>(0);
  EXPECT_EQ(restored->Gjbh(), "KZ1");
  EXPECT_EQ(restored->Owner(), doc.DataList());
  EXPECT_EQ(restored->Document(), &doc);
  EXPECT_EQ(doc.DataList()->IndexFields().Lines(), (std::vector<std::string>{"Csh", "Gjbh"}));
  doc.Redo(nullptr);
  ASSERT_EQ(doc.DataList()->Count(), 2);
  EXPECT_EQ(doc.DataList()->ItemAs<TTestRecord>(1)->Document(), &doc);
}

// A plain view of a list document that counts its resets.
class TListView : public TDocView {
 public:
  // The reset is counted before the base handling runs.
  void DocumentReset() override {
    ++resets;
    TDocView::DocumentReset();
  }
  int resets = 0;
};

// The helper is given the document and view types. The lambda prepares undo and redo states and an
// item, so the helper can check the order in which tools are released and views are reset when
// content is replaced.
TEST_F(ListDocFixture, ReplacingTheRecordsReleasesToolsAndResetsViewsFirst) {
  test::ExpectReplacingContentReleasesToolsFirst<TTestRecordDoc, TListView>(
      [](TTestRecordDoc& records, TDocView&) {
        records.SaveUndo();  // the empty list, for undo
        records.UndoStack().SaveRedo(*records.DataList());  // and for redo, as an undo leaves it
        records.UndoStack().SaveRedo(*records.DataList());
        return records.CreateItem({"1", "KZ1"});
      });
}

// The floors are added as "10", "2", "-1", "2". A string sort would give "-1", "10", "2"; the
// numeric sort gives -1, 2, 10. Both records on floor 2 (A and D) fall under one floor node. The
// root's caption is the list class name and its description is the list title.
TEST_F(ListDocFixture, IndexTreeSortsFloorsAsNumbers) {
  for (auto [csh, gjbh] : {std::pair{"10", "B"}, {"2", "A"}, {"-1", "C"}, {"2", "D"}}) Add(csh, gjbh);
  std::unique_ptr<TCustomNodeList> tree = doc.BuildTree();
  ASSERT_EQ(tree->Count(), 1);
  auto* root = static_cast<TNodeDocItem*>(tree->Nodes(0));
  EXPECT_EQ(root->Caption(), "TDataList");
  EXPECT_EQ(root->GetDescription(), "构件");
  EXPECT_EQ(root->GetDocument(), &doc);
  TCustomNodeList* floors = root->GetChildren();
  std::vector<std::string> shown;
  for (int i = 0; i < floors->Count(); ++i) shown.push_back(floors->Nodes(i)->GetDescription());
  EXPECT_EQ(shown, (std::vector<std::string>{"-1", "2", "10"}));
  TCustomNodeItem* floor2 = floors->Nodes(1);
  ASSERT_EQ(floor2->GetChildren()->Count(), 2);
  TCustomNodeItem* leaf = floor2->GetChildren()->Nodes(0);
  EXPECT_EQ(leaf->Caption(), "A");
  EXPECT_EQ(static_cast<TTestRecord*>(leaf->Data())->Gjbh(), "A");
  EXPECT_EQ(static_cast<TNodeDocItem*>(leaf)->GetDocument(), &doc);
}

// The filter holds only the first record, so both the index tree and the class tree show just one
// leaf.
TEST_F(ListDocFixture, FilteredRecordsStayOutOfTrees) {
  TTestRecord* kept = Add("1", "A");
  Add("2", "B");
  std::vector<const TDocItem*> filter{kept};
  doc.SetFilter(&filter);
  std::unique_ptr<TCustomNodeList> tree = doc.BuildTree();
  EXPECT_EQ(tree->Nodes(0)->GetChildren()->Count(), 1);
  std::unique_ptr<TCustomNodeList> classes = doc.BuildClassTree();
  EXPECT_EQ(classes->Nodes(0)->Caption(), "TTestRecord");
  EXPECT_EQ(classes->Nodes(0)->GetChildren()->Count(), 1);
}

// The new record is appended at position 1 and takes floor 1 from the node's path. NodeHook on a
// leaf removes that leaf's record, so the count drops from 2 back to 1.
TEST_F(ListDocFixture, TreeNodesEditTheDocument) {
  Add("1", "A");
  std::unique_ptr<TCustomNodeList> tree = doc.BuildTree();
  TCustomNodeItem* floor = tree->Nodes(0)->GetChildren()->Nodes(0);
  floor->AddNewListItem();  // a new record on the node's path
  ASSERT_EQ(doc.DataList()->Count(), 2);
  EXPECT_EQ(doc.DataList()->ItemAs<TTestRecord>(1)->Csh(), 1);
  TCustomNodeItem* leaf = floor->GetChildren()->Nodes(0);
  leaf->NodeHook();  // deleting the node deletes its record
  EXPECT_EQ(doc.DataList()->Count(), 1);
}

// Floors are sorted -3, 1. Copying floor 1's node appends copies of A and B at positions 3 and 4
// with Csh -3. Moving floor -3's node then rewrites C (position 2) in place to Csh 1, so the count
// stays at 5.
TEST_F(ListDocFixture, CopyingAndMovingNodesTakeTheTargetPath) {
  Add("1", "A");
  Add("1", "B");
  Add("-3", "C");
  std::unique_ptr<TCustomNodeList> tree = doc.BuildTree();
  TCustomNodeList* floors = tree->Nodes(0)->GetChildren();  // -3, 1
  floors->Nodes(1)->CopyTo(*floors->Nodes(0));  // A and B copied to floor -3
  ASSERT_EQ(doc.DataList()->Count(), 5);
  EXPECT_EQ(doc.DataList()->ItemAs<TTestRecord>(3)->Csh(), -3);
  EXPECT_EQ(doc.DataList()->ItemAs<TTestRecord>(4)->Csh(), -3);
  floors->Nodes(0)->MoveTo(*floors->Nodes(1));  // C moves to floor 1
  EXPECT_EQ(doc.DataList()->ItemAs<TTestRecord>(2)->Csh(), 1);
  EXPECT_EQ(doc.DataList()->Count(), 5);
}

// UpdateItem rewrites the index values of an existing record in place, on the same object. Clear
// then empties the list.
TEST_F(ListDocFixture, UpdateAndClear) {
  TTestRecord* r = Add("1", "A");
  doc.UpdateItem({"5", "Z"}, r);
  EXPECT_EQ(r->Csh(), 5);
  EXPECT_EQ(r->Gjbh(), "Z");
  doc.Clear();
  EXPECT_EQ(doc.DataList()->Count(), 0);
}

// The index fields of copy are emptied first. This shows that restoring brings the two index
// fields from the snapshot, not from CreateDataList.
TEST_F(ListDocFixture, SnapshotCarriesTheListClassAndIndexFields) {
  Add("4", "KL4");
  TTestRecordDoc copy;
  copy.DataList()->SetIndexFields({});
  RestoreSnapshot(TakeSnapshot(doc), copy);
  ASSERT_EQ(copy.DataList()->Count(), 1);
  EXPECT_EQ(copy.DataList()->ItemAs<TTestRecord>(0)->Gjbh(), "KL4");
  EXPECT_EQ(copy.DataList()->ItemAs<TTestRecord>(0)->Document(), &copy);
  EXPECT_EQ(copy.DataList()->IndexFields().Count(), 2);
}

// Cutting off the last 3 bytes makes the restore throw. The target must still hold its own record
// X, so a failed restore replaces nothing.
TEST_F(ListDocFixture, ABrokenSnapshotKeepsTheCurrentList) {
  Add("4", "KL4");
  std::string bytes = TakeSnapshot(doc);
  TTestRecordDoc target;
  target.CreateItem({"1", "X"});
  EXPECT_THROW(RestoreSnapshot(std::string_view(bytes).substr(0, bytes.size() - 3), target), Error);
  ASSERT_EQ(target.DataList()->Count(), 1);
  EXPECT_EQ(target.DataList()->ItemAs<TTestRecord>(0)->Gjbh(), "X");
}

// Assign gives the copy its own record objects, and each new record points to the copy as its
// document.
TEST_F(ListDocFixture, AssigningCopiesTheRecords) {
  Add("4", "KL4");
  TTestRecordDoc copy;
  copy.Assign(doc);
  ASSERT_EQ(copy.DataList()->Count(), 1);
  EXPECT_NE(copy.DataList()->Items(0), doc.DataList()->Items(0));
  EXPECT_EQ(copy.DataList()->ItemAs<TTestRecord>(0)->Document(), &copy);
}

// Csh has a different translation, so it appears as "Csh{层号}". Zj translates to itself and appears
// without braces. Gjbh has no translation. The lookup is cleared straight after use so later tests
// do not see it. The first value column, "Index", is "-1" for the new record.
TEST_F(ListDocFixture, FieldNamesWithTranslationsAndValues) {
  SetTranslationLookup([](std::string_view s) -> std::optional<std::string> {
    if (s == "Csh") return "层号";
    if (s == "Zj") return "Zj";
    return std::nullopt;
  });
  std::vector<std::string> names = doc.DataList()->ListFieldNames();
  SetTranslationLookup(nullptr);
  EXPECT_EQ(names, (std::vector<std::string>{"Index", "Csh{层号}", "Gjbh", "Zj"}));
  TTestRecord* r = Add("7", "KZ7");
  r->SetZj(22.5L);
  EXPECT_EQ(doc.DataList()->ListFieldValues(0), (std::vector<std::string>{"-1", "7", "KZ7", "22.5"}));
}

// The prompt has no answers, so any question would fail the test. Both " A " definitions are kept.
TEST(IndexDefList, AcceptsDuplicatesWithoutAsking) {
  ScriptedPrompt prompt;  // no answers: a question would fail the test
  PromptScope scope(prompt);
  TIndexDefList defs;
  defs.AddDefinition(" A ");
  defs.AddDefinition(" A ");
  EXPECT_EQ(defs.Count(), 2);
  EXPECT_EQ(defs.CaptionAt(1), " A ");  // index captions keep their blanks
}

// A bare item gives two definitions: its class name, and a 9-character caption that starts with
// '$'.
TEST(DocItem, FieldDefsNameTheClassAndTheIdentity) {
  TDocItem item;
  TIndexDefList defs;
  item.FillFieldDefs(defs, nullptr);
  ASSERT_EQ(defs.Count(), 2);
  EXPECT_EQ(defs.CaptionAt(0), "TDocItem");
  EXPECT_EQ(defs.CaptionAt(1).size(), 9u);
  EXPECT_EQ(defs.CaptionAt(1)[0], '$');
}

}  // namespace
}  // namespace vornak
