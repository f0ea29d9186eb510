// Tree nodes: levels, caption paths, moving, copying, the node snapshot and
// collecting data.
#include "persist/object/node_item.h"

#include <gtest/gtest.h>

#include "persist/text/errors.h"
#include "persist/object/same_class_list.h"
#include "persist/object/snapshot.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// Hands the new node to the parent through AddChild and returns a pointer to it, which is only
// usable while the node stays in the parent's child list.
TCustomNodeItem* AddNode(TCustomNodeItem& parent, const std::string& caption) {
  auto node = std::make_unique<TCustomNodeItem>();
  node->SetCaption(caption);
  return parent.AddChild(std::move(node));
}

// root (not in a list) > floor "1" > class "柱" > component " KZ1 "
class NodeTree : public testing::Test {
 protected:
  // The blanks around " KZ1 " let the caption tests see that nothing trims them.
  NodeTree() {
    root.SetCaption("工程");
    floor = AddNode(root, "1");
    cls = AddNode(*floor, "柱");
    component = AddNode(*cls, " KZ1 ");
  }
  TCustomNodeItem root;
  TCustomNodeItem* floor;
  TCustomNodeItem* cls;
  TCustomNodeItem* component;
};

// The root counts as level 0 though it sits in no list, and a child list reports the level of the
// nodes it holds, so root's list is 1 and a list with no owner is 0.
TEST_F(NodeTree, LevelsCountFromTheRootsChildren) {
  EXPECT_EQ(root.Level(), 0);
  EXPECT_EQ(floor->Level(), 1);
  EXPECT_EQ(cls->Level(), 2);
  EXPECT_EQ(component->Level(), 3);
  EXPECT_EQ(root.Children()->Level(), 1);
  TCustomNodeList detached;
  EXPECT_EQ(detached.Level(), 0);
}

TEST_F(NodeTree, NodeCaptionsKeepTheirBlanks) { EXPECT_EQ(component->Caption(), " KZ1 "); }

// GetCaptionPath puts the ancestors' captions in front of what the vector already holds, so "tail"
// stays last; walking up from a descendant leaves out the level-0 root, but the root asked
// directly gives its own caption. The description path has an empty entry for floor, which has no
// description.
TEST_F(NodeTree, CaptionPathRunsFromTheOutermostAncestorInAListOfLevelAboveZero) {
  std::vector<std::string> path{"tail"};
  component->GetCaptionPath(path);
  EXPECT_EQ(path, (std::vector<std::string>{"1", "柱", " KZ1 ", "tail"}));
  std::vector<std::string> rootPath;
  root.GetCaptionPath(rootPath);
  EXPECT_EQ(rootPath, (std::vector<std::string>{"工程"}));
  cls->SetDescription("柱子");
  std::vector<std::string> descriptions;
  cls->GetDescriptionPath(descriptions);
  EXPECT_EQ(descriptions, (std::vector<std::string>{"", "柱子"}));
}

// A level-1 node and the root both answer with themselves.
TEST_F(NodeTree, TopNodeIsTheAncestorJustBelowTheRoot) {
  EXPECT_EQ(component->TopNode(), floor);
  EXPECT_EQ(floor->TopNode(), floor);
  EXPECT_EQ(root.TopNode(), &root);
}

// Captions compare as text, not as numbers: "10" comes before "2" because '1' sorts before '2'.
TEST_F(NodeTree, ChildrenAreSortedByCaption) {
  AddNode(root, "10");
  AddNode(root, "2");
  std::vector<std::string> captions;
  for (int i = 0; i < root.Children()->Count(); ++i) captions.push_back(root.Children()->Nodes(i)->Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"1", "10", "2"}));
  EXPECT_TRUE(root.HasChildren());
  EXPECT_FALSE(component->HasChildren());
}

// The subtree follows cls, so component's path now starts at "2" instead of "1".
TEST_F(NodeTree, MoveToReparentsTheNodeWithItsSubtree) {
  TCustomNodeItem* other = AddNode(root, "2");
  cls->MoveTo(*other);
  EXPECT_FALSE(floor->HasChildren());
  EXPECT_EQ(other->Children()->Nodes(0), cls);
  EXPECT_EQ(cls->ParentNode(), other);
  std::vector<std::string> path;
  component->GetCaptionPath(path);
  EXPECT_EQ(path, (std::vector<std::string>{"2", "柱", " KZ1 "}));
}

// Neither a move into a descendant nor a move into the node itself changes any parent link.
TEST_F(NodeTree, MoveIntoItsOwnSubtreeDoesNothing) {
  floor->MoveTo(*component);
  floor->MoveTo(*floor);
  EXPECT_EQ(floor->ParentNode(), &root);
  EXPECT_EQ(component->ParentNode(), cls);
}

// The copy and its child are new objects, but Data carries over as the same pointer; the copied
// child is at level 3 because other is at level 1.
TEST_F(NodeTree, CopyToAddsADeepClone) {
  TCustomNodeItem* other = AddNode(root, "2");
  cls->SetUserValue(7);
  cls->SetData(&root);
  cls->CopyTo(*other);
  TCustomNodeItem* copy = other->Children()->Nodes(0);
  ASSERT_NE(copy, cls);
  EXPECT_EQ(copy->Caption(), "柱");
  EXPECT_EQ(copy->UserValue(), 7);
  EXPECT_EQ(copy->Data(), &root);
  ASSERT_TRUE(copy->HasChildren());
  EXPECT_NE(copy->Children()->Nodes(0), component);
  EXPECT_EQ(copy->Children()->Nodes(0)->Caption(), " KZ1 ");
  EXPECT_EQ(copy->Children()->Nodes(0)->Level(), 3);
}

// RemoveChild gives ownership back through a unique_ptr; the detached node has no owner and drops
// to level 0, like the root.
TEST_F(NodeTree, DeleteNodeFreesTheNodeAndRemoveChildHandsItBack) {
  component->DeleteNode();
  EXPECT_FALSE(cls->HasChildren());
  std::unique_ptr<TCustomNodeItem> taken = floor->RemoveChild(cls);
  EXPECT_EQ(taken.get(), cls);
  EXPECT_EQ(taken->Owner(), nullptr);
  EXPECT_EQ(taken->Level(), 0);
  root.ClearChildren();
  EXPECT_FALSE(root.HasChildren());
}

// Comparing the two snapshots byte for byte checks every field and nested node, not just the ones
// checked above.
TEST_F(NodeTree, SnapshotRoundTripsTheWholeSubtree) {
  floor->SetImageIndex(3);
  floor->SetDescriptionFromObject(true);
  floor->SetUserFlag(true);
  floor->SetUserValue(-5);
  TCustomNodeItem copy;
  RestoreSnapshot(TakeSnapshot(*floor), copy);
  EXPECT_EQ(copy.Caption(), "1");
  EXPECT_EQ(copy.ImageIndex(), 3);
  EXPECT_TRUE(copy.DescriptionFromObject());
  EXPECT_TRUE(copy.UserFlag());
  EXPECT_EQ(copy.UserValue(), -5);
  ASSERT_TRUE(copy.HasChildren());
  EXPECT_EQ(copy.Children()->Nodes(0)->Children()->Nodes(0)->Caption(), " KZ1 ");
  EXPECT_EQ(TakeSnapshot(copy), TakeSnapshot(*floor));
}

// A leaf with only a caption set still writes its other fields at their zero values, and an empty
// child list as a begin and end pair.
TEST(NodeSnapshot, LeafLayout) {
  TCustomNodeItem leaf;
  leaf.SetCaption("a");
  std::string expected;
  ValueWriter writer(expected);
  writer.WriteString("a");
  writer.WriteString("");
  writer.WriteInteger(0);
  writer.WriteBoolean(false);
  writer.WriteBoolean(false);
  writer.WriteInteger(0);
  writer.WriteListBegin();
  writer.WriteListEnd();
  EXPECT_EQ(TakeSnapshot(leaf), expected);
}

// Each round writes a node body, opens its child list and names the next child's class, but never
// closes one; the depth error must come before the stream runs out, and the failed restore must
// leave node with no children.
TEST(NodeSnapshot, ForgedDeepNestingIsRefused) {
  std::string bytes;
  ValueWriter writer(bytes);
  for (int i = 0; i < 5000; ++i) {
    writer.WriteString("a");
    writer.WriteString("");
    writer.WriteInteger(0);
    writer.WriteBoolean(false);
    writer.WriteBoolean(false);
    writer.WriteInteger(0);
    writer.WriteListBegin();
    writer.WriteString("TCustomNodeItem");
  }
  TCustomNodeItem node;
  try {
    RestoreSnapshot(bytes, node);
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "数据嵌套太深");
  }
  EXPECT_FALSE(node.HasChildren());
}

// The result shows &a found on cls below floor, whose data is a list, and objects coming in tree
// order, branch "1" before "2".
TEST_F(NodeTree, CollectDataFindsTheObjectsOfAClass) {
  TCapPersistent a, b;
  TRvSameClassList list;
  floor->SetData(&list);  // not collected, but its subtree is not searched either
  cls->SetData(&a);
  AddNode(root, "2")->SetData(&b);
  std::vector<TPersistent*> found;
  root.CollectData(found, TCapPersistent::StaticClassInfo());
  EXPECT_EQ(found, (std::vector<TPersistent*>{&a, &b}));
}

// AddNewListItem acts when the node's data is a TRvSameClassList: it adds one object to that list
// and a child node captioned with the object's class name; a node with no data gives nullptr.
TEST(NodeItem, AddNewListItemAddsToTheDataListAndANodeForIt) {
  TRvSameClassList list;
  TCustomNodeItem node;
  node.SetData(&list);
  TCustomNodeItem* added = node.AddNewListItem();
  ASSERT_NE(added, nullptr);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(added->Data(), list.Items(0));
  EXPECT_EQ(added->Caption(), "TCapPersistent");
  EXPECT_EQ(added->NodeKind(), node_kind::kListItem);
  TCustomNodeItem plain;
  EXPECT_EQ(plain.AddNewListItem(), nullptr);
}

}  // namespace
}  // namespace vornak
