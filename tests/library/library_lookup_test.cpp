// Look-ups project-then-system and the choice lists of the input dialogs.
#include <gtest/gtest.h>

#include "library/library_lookup.h"
#include "library/library_state.h"
#include "library_fixture.h"
#include "persist/object/node_item.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;

struct Libraries {
  TGjtCollect Gjtk;
  TGgtCollect Ggtk;
  TMbtCollect Mbtk;
  LibrarySet Set() const { return {&Gjtk, &Ggtk, &Mbtk}; }
};

Lines NumbersOf(const LibraryChoice& choice) {
  Lines numbers;
  for (const TCustomTxSpaceItem* item : choice.items) numbers.push_back(item->Number() + "@" + item->Owner()->ClassName());
  return numbers;
}

class LibraryChoices : public testing::Test {
 protected:
  void SetUp() override {
    test::AddItem(project_.Gjtk, "101");
    test::AddItem(system_.Gjtk, "101");
    test::AddItem(system_.Gjtk, "102");
    test::AddItem(project_.Ggtk, "G1");
    test::AddItem(system_.Ggtk, "G1");
    test::AddItem(system_.Ggtk, "G2");
    test::AddItem(project_.Mbtk, "L1", "梁");
    test::AddItem(project_.Mbtk, "Z1", "柱");
    test::AddItem(system_.Mbtk, "L1", "梁");
    test::AddItem(system_.Mbtk, "L2", "梁");
    test::AddItem(system_.Mbtk, "Z1", "梁");  // hidden by the project's Z1 only where that is offered
    dynamic_cast<TMbtkItem&>(test::AddItem(system_.Mbtk, "E")).SetMbtLx("");  // no type
  }
  LibraryChoice Choice(int kind) const { return BuildLibraryChoice(kind, project_.Set(), system_.Set()); }

  Libraries project_;
  Libraries system_;
  LibraryReadyScope ready_{true};
};

TEST_F(LibraryChoices, TheProjectsItemsHideTheSystemsOfTheSameNumber) {
  struct Case {
    int kind;
    const char* caption;
    Lines fields;
    Lines offered;
  };
  const std::vector<Case> cases = {
      {0, "钢筋图库", {"GjtYt", "Gjtbh"}, {"101@TGjtCollect", "102@TGjtCollect"}},
      {1, "箍筋图库", {"Mbtbh"}, {"G1@TGgtCollect", "G2@TGgtCollect"}},
      {2, "组件图库", {"MbtLx", "Mbtbh"}, {"L1@TMbtCollect", "Z1@TMbtCollect"}},
      {3, "梁配筋图库", {"Mbtbh"}, {"L1@TMbtCollect", "L2@TMbtCollect", "Z1@TMbtCollect"}},
      {4, "柱配筋图库", {"Mbtbh"}, {"Z1@TMbtCollect"}},
      {11, "平法梁,连梁配筋图库", {"Mbtbh"}, {}},
      {12, "配筋图库", {"Mbtbh"}, {"E@TMbtCollect"}},
      {15, "集水坑配筋图库", {"Mbtbh"}, {}},
      {16, "", {}, {}},
  };
  for (const Case& c : cases) {
    const LibraryChoice choice = Choice(c.kind);
    EXPECT_EQ(choice.caption, c.caption) << c.kind;
    EXPECT_EQ(choice.indexFields, c.fields) << c.kind;
    EXPECT_EQ(NumbersOf(choice), c.offered) << c.kind;
  }
  // Which library each offered item came from.
  EXPECT_EQ(Choice(0).items[0], project_.Gjtk.Find("101"));
  EXPECT_EQ(Choice(0).items[1], system_.Gjtk.Find("102"));
  EXPECT_EQ(Choice(3).items[0], project_.Mbtk.Find("L1"));
  EXPECT_EQ(Choice(3).items[2], system_.Mbtk.Find("Z1"));
}

TEST_F(LibraryChoices, ATypeIsOfferedForItsKindOnly) {
  for (int kind = 0; kind < 16; ++kind) {
    const LibraryChoice choice = Choice(kind);
    const bool hasL2 = std::any_of(choice.items.begin(), choice.items.end(),
                                   [](const TCustomTxSpaceItem* item) { return item->Number() == "L2"; });
    EXPECT_EQ(hasL2, kind == 3) << kind;
  }
}

TEST_F(LibraryChoices, NothingIsOfferedBeforeTheLibraryIsReady) {
  LibraryReadyScope notReady(false);
  const LibraryChoice choice = Choice(0);
  EXPECT_EQ(choice.caption, "钢筋图库");
  EXPECT_TRUE(choice.items.empty());
}

TEST_F(LibraryChoices, TheTreeOfAChoiceRefersToTheItems) {
  const LibraryChoice choice = Choice(3);
  std::unique_ptr<TCustomNodeList> tree = BuildChoiceTree(choice);
  ASSERT_EQ(tree->Count(), 1);
  const TCustomNodeItem* root = tree->Nodes(0);
  EXPECT_EQ(root->Caption(), "梁配筋图库");
  ASSERT_EQ(root->Children()->Count(), 3);
  EXPECT_EQ(root->Children()->Nodes(1)->Data(), system_.Mbtk.Find("L2"));
  EXPECT_EQ(system_.Mbtk.Count(), 4);  // the libraries keep their items
}

TEST_F(LibraryChoices, LookUpsTryTheProjectThenTheReadySystem) {
  const LibraryLookup lookup(project_.Set(), system_.Set());
  EXPECT_EQ(lookup.FindFigure("101"), project_.Gjtk.Find("101"));
  EXPECT_EQ(lookup.FindFigure("102"), system_.Gjtk.Find("102"));
  EXPECT_EQ(lookup.FindStirrupFigure("g2"), system_.Ggtk.Find("G2"));
  EXPECT_EQ(lookup.FindTemplate("Z1"), project_.Mbtk.Find("Z1"));
  EXPECT_EQ(lookup.TemplateSpace("L2"), &system_.Mbtk.Find("L2")->TxSpace());
  EXPECT_EQ(lookup.FindFigure("999"), nullptr);
  EXPECT_EQ(lookup.FigureSpace("999"), nullptr);
  LibraryReadyScope notReady(false);
  EXPECT_EQ(lookup.FindFigure("102"), nullptr);
  EXPECT_EQ(lookup.FindFigure("101"), project_.Gjtk.Find("101"));
  const LibraryLookup withoutProject({}, system_.Set());
  EXPECT_EQ(withoutProject.FindTemplate("L1"), nullptr);
}

}  // namespace
}  // namespace vornak
