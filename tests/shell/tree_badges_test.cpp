// The project tree's badges: one per level, a record's by its kind.
#include <gtest/gtest.h>

#include "calc/calc_classes.h"
#include "project/gjsjk_item.h"
#include "project/gjsjk_nodes.h"
#include "shell/tree_badges.h"

namespace vornak {
namespace {

class TreeBadgesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterCalcClasses(); }
};

TEST_F(TreeBadgesTest, EachLevelAndKindHasItsBadge) {
  TNodeDocItem root;
  auto* floor = root.AddChild(std::make_unique<TNodeGjsjkTable>());
  static_cast<TNodeGjsjkTable*>(floor)->SetEntry("Csh", 1);
  auto* cls = floor->AddChild(std::make_unique<TNodeGjsjkTable>());
  static_cast<TNodeGjsjkTable*>(cls)->SetEntry("Fxgcdh", 2);
  auto* number = cls->AddChild(std::make_unique<TNodeGjsjkGjbh>());
  auto* description = number->AddChild(std::make_unique<TNodeGjsjkSrsm>());
  struct Case {
    const char* what;
    const TCustomNodeItem* node;
    const char* glyph;
  } cases[] = {
      {"project", &root, "工"},       {"floor", floor, "层"}, {"class", cls, "类"},
      {"component number", number, "号"}, {"description without a record", description, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BadgeOf(*c.node).glyph, c.glyph) << c.what;

  // A record's leaf: the first character of its kind's name, whatever level
  // the leaf is on; another kind, another colour.
  TGjsjkItem column, beam;
  column.SetLx(4);
  beam.SetLx(3);
  description->SetData(&column);
  EXPECT_EQ(BadgeOf(*description).glyph, "柱");
  number->SetData(&beam);
  EXPECT_EQ(BadgeOf(*number).glyph, "单");
  EXPECT_NE(BadgeOf(*number).color, BadgeOf(*description).color);
  EXPECT_EQ(KindBadge(4), BadgeOf(*description));
  EXPECT_EQ(KindBadge(99).glyph, "?");
}

}  // namespace
}  // namespace vornak
