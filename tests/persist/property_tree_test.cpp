// The property tree: node kinds, captions, descriptions from the translation
// hook, hidden names and list items.
#include "persist/object/property_tree.h"

#include <gtest/gtest.h>

#include <map>

#include "persist/object/loading.h"
#include "persist/object/node_item.h"
#include "persist/object/same_class_list.h"
#include "persist/text/translate.h"

namespace vornak {
namespace {

// Holds two integers, three owned objects of different list kinds, and a Self property that points
// back at the sample, which is used to test cycle handling.
class TTreeSample : public TCapPersistent {
  VORNAK_CLASS(TTreeSample)

 public:
  explicit TTreeSample(TRvPersistent* owner = nullptr) : TCapPersistent(owner) {}
  int32_t Gs() const { return 1; }
  int32_t GjJsGs() const { return 2; }
  TCapPersistent* Part() const { return part_.get(); }
  TRvSameClassList* Rows() const { return rows_.get(); }
  TRvUndoSavePersistentList* Mixed() const { return mixed_.get(); }
  // Casts away const so that the read-only object property can hand out the sample itself.
  TTreeSample* Self() const { return const_cast<TTreeSample*>(this); }

 private:
  std::unique_ptr<TCapPersistent> part_ = std::make_unique<TCapPersistent>(this);
  std::unique_ptr<TRvSameClassList> rows_ = std::make_unique<TRvSameClassList>(this);
  std::unique_ptr<TRvUndoSavePersistentList> mixed_ = std::make_unique<TRvUndoSavePersistentList>(this);
};

const ClassInfo& TTreeSample::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTreeSample, TCapPersistent>(
      "TTreeSample", {
                         TCapPersistent::CaptionProperty(),
                         Property::Integer("Gs", &TTreeSample::Gs),
                         Property::Integer("GjJsGs", &TTreeSample::GjJsGs),
                         Property::ReadOnlyObject("Part", &TTreeSample::Part),
                         Property::ReadOnlyObject("Rows", &TTreeSample::Rows),
                         Property::ReadOnlyObject("Mixed", &TTreeSample::Mixed),
                         Property::ReadOnlyObject("Self", &TTreeSample::Self),
                         Property::Method("OnChange"),
                     });
  return info;
}

// Maps each child's caption to its node; when captions repeat, the later node wins. A parent with
// no children list gives an empty map.
std::map<std::string, const TCustomNodeItem*> ByCaption(const TCustomNodeItem& parent) {
  std::map<std::string, const TCustomNodeItem*> nodes;
  if (!parent.Children()) return nodes;
  for (int i = 0; i < parent.Children()->Count(); ++i) {
    const TCustomNodeItem* node = parent.Children()->Nodes(i);
    nodes[node->Caption()] = node;
  }
  return nodes;
}

class PropertyTree : public testing::Test {
 protected:
  // Hides GjJsGs under a lower-case name, which the tests expect to match anyway. Installs a
  // lookup that translates Gs, the class-qualified Part and the bare Rows. Adds one row so that
  // Rows has a child.
  PropertyTree() {
    AddHiddenPropertyName("gjjsgs");
    SetTranslationLookup([](std::string_view text) -> std::optional<std::string> {
      if (text == "Gs") return "根数";
      if (text == "TTreeSample.Part") return "部件";
      if (text == "Rows") return "行";
      return std::nullopt;
    });
    sample.Rows()->AddNew();
  }
  // Undoes the process-wide hidden names and lookup so that later tests see neither.
  ~PropertyTree() override {
    ClearHiddenPropertyNames();
    SetTranslationLookup(nullptr);
  }
  TTreeSample sample;
  TCustomNodeItem root;
};

TEST_F(PropertyTree, OneNodePerShownProperty) {
  sample.AddPropertyNodes(root);
  auto nodes = ByCaption(root);
  std::vector<std::string> captions;
  for (const auto& [caption, node] : nodes) captions.push_back(caption);
  // GjJsGs is hidden and the OnChange method gets no node. The std::map orders the captions
  // alphabetically.
  EXPECT_EQ(captions, (std::vector<std::string>{"Caption", "Gs", "Mixed", "Part", "Rows", "Self"}));
  EXPECT_EQ(nodes["Gs"]->NodeKind(), node_kind::kSimpleProperty);
  EXPECT_EQ(nodes["Gs"]->GetDescription(), "根数");
  // A simple property's node points at the object that owns the property.
  EXPECT_EQ(nodes["Gs"]->Data(), &sample);
  // With no translation, the description falls back to the property name.
  EXPECT_EQ(nodes["Caption"]->GetDescription(), "Caption");
}

TEST_F(PropertyTree, ObjectPropertiesGetKindsDescriptionsAndTheirOwnNodes) {
  sample.AddPropertyNodes(root);
  auto nodes = ByCaption(root);
  // The expected node kinds are 20 for Part, 20 + 0x48 + 2 for Rows and 20 + 0x48 for Mixed.
  EXPECT_EQ(nodes["Part"]->NodeKind(), 20);
  EXPECT_EQ(nodes["Part"]->GetDescription(), "部件");  // class-qualified translation
  EXPECT_EQ(nodes["Part"]->Data(), sample.Part());
  EXPECT_EQ(nodes["Rows"]->NodeKind(), 20 + 0x48 + 2);
  EXPECT_EQ(nodes["Rows"]->GetDescription(), "行");  // bare property name
  EXPECT_EQ(nodes["Mixed"]->NodeKind(), 20 + 0x48);
  EXPECT_EQ(nodes["Mixed"]->GetDescription(), "Mixed");
  // The single row appears under Rows, captioned with its class name and pointing at the list
  // item.
  auto items = ByCaption(*nodes["Rows"]);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items["TCapPersistent"]->NodeKind(), node_kind::kListItem);
  EXPECT_EQ(items["TCapPersistent"]->Data(), sample.Rows()->Items(0));
}

TEST_F(PropertyTree, LabelReplacesTheDescriptionAndHidesTheSameNamedProperty) {
  class TLabelled : public TCapPersistent {
   public:
    using TCapPersistent::TCapPersistent;
    std::string GetLabelText() const override { return "标签"; }
  };
  TLabelled labelled;
  labelled.SetLabel("Gs");
  TRvPersistent& base = labelled;
  // The GetLabelText override is reached through the base reference.
  EXPECT_EQ(base.GetLabelText(), "标签");
  // Giving Part any label makes its description the label text, which is empty for a plain
  // TCapPersistent.
  sample.Part()->SetLabel("x");
  sample.AddPropertyNodes(root);
  auto nodes = ByCaption(root);
  EXPECT_EQ(nodes["Part"]->GetDescription(), "");  // a TCapPersistent's label text is empty
  TCustomNodeItem other;
  // A label equal to a property name hides that property's node.
  sample.SetLabel("Gs");
  sample.AddPropertyNodes(other);
  EXPECT_EQ(ByCaption(other).count("Gs"), 0u);
}

TEST_F(PropertyTree, AnObjectThatHoldsItselfIsShownOnce) {
  sample.AddPropertyNodes(root);
  auto nodes = ByCaption(root);
  EXPECT_EQ(nodes["Self"]->Data(), &sample);
  auto inner = ByCaption(*nodes["Self"]);
  ASSERT_EQ(inner.count("Self"), 1u);
  // Self appears once more inside its own node but with no children, so building the tree ends
  // there instead of recursing.
  EXPECT_FALSE(inner["Self"]->HasChildren());  // the cycle stops here
}

TEST(Translate, ReturnsTheTextUnchangedWithoutADictionary) {
  // With no lookup installed, Translate returns its input and FindTranslation reports no match.
  SetTranslationLookup(nullptr);
  EXPECT_EQ(Translate("Caption"), "Caption");
  EXPECT_EQ(FindTranslation("Caption"), std::nullopt);
}

}  // namespace
}  // namespace vornak
