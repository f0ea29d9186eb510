// Levelled items and lists: levels through the owners, leaves, collecting
// items of a class.
#include "persist/object/level_item.h"

#include <gtest/gtest.h>

#include "persist/object/level_list.h"

namespace vornak {
namespace {

// A node that owns its child list, so the levels of its children are counted through it.
class TLevelNode : public TCustomLevelItem {
 public:
  explicit TLevelNode(TRvPersistent* owner = nullptr) : TCustomLevelItem(owner) {}
  TCustomLevelList* ChildList() const override { return children_.get(); }
  TLevelNode* AddChild() {
    auto child = std::make_unique<TLevelNode>();
    TLevelNode* added = child.get();
    children_->Add(std::move(child));
    return added;
  }

 private:
  // Created with this node as owner, which puts the list one level below the node: root 0, its
  // list 1.
  std::unique_ptr<TCustomLevelList> children_ = std::make_unique<TCustomLevelList>(this);
};

// Each owning list adds a level: root 0, child 1, grandchild 2. A list without an owner is level
// 0.
TEST(LevelItem, LevelsFollowTheOwningLists) {
  TLevelNode root;
  TLevelNode* child = root.AddChild();
  TLevelNode* grandchild = child->AddChild();
  EXPECT_EQ(root.Level(), 0);
  EXPECT_EQ(root.ChildList()->Level(), 1);
  EXPECT_EQ(child->Level(), 1);
  EXPECT_EQ(grandchild->Level(), 2);
  TCustomLevelList loose;
  EXPECT_EQ(loose.Level(), 0);
}

// A node with an empty child list is still a leaf. A plain item has no child list at all, yet
// still counts as levelled.
TEST(LevelItem, LeavesHaveNoChildList) {
  TLevelNode root;
  EXPECT_TRUE(root.IsLeaf());
  TLevelNode* child = root.AddChild();
  EXPECT_FALSE(root.IsLeaf());
  EXPECT_TRUE(root.HasChildList());
  EXPECT_TRUE(child->IsLeaf());
  TCustomLevelItem plain;
  EXPECT_EQ(plain.ChildList(), nullptr);
  EXPECT_TRUE(plain.IsLeaf());
  EXPECT_TRUE(plain.IsLevelled());
}

// Root matches TCustomLevelItem, so its branch is not searched further. With a class that nothing
// matches, the whole tree is walked and the plain TRvPersistent child is skipped.
TEST(LevelItem, CollectOfClassStopsAtTheFirstMatchOnEachBranch) {
  TLevelNode root;
  TLevelNode* a = root.AddChild();
  TLevelNode* b = root.AddChild();
  b->AddChild();
  std::vector<TRvPersistent*> found;
  root.CollectOfClass(found, TCustomLevelItem::StaticClassInfo());
  EXPECT_EQ(found, (std::vector<TRvPersistent*>{&root}));
  found.clear();
  a->ChildList()->Add(std::make_unique<TRvPersistent>());  // not a levelled item: skipped
  static const ClassInfo never = ClassInfo::Of<TLevelNode, TCustomLevelItem>("TNever");
  root.CollectOfClass(found, never);
  EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace vornak
