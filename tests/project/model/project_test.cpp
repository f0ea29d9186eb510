// The project's look-ups, library choices, bar-number hook, stripping of
// results and the current project.
#include <gtest/gtest.h>

#include "library/tk_items.h"
#include "model_fixture.h"
#include "project/current_project.h"

namespace vornak {
namespace {

// A new file starts with the caption "编号", version 1, DocVersion "7.2" and an empty database
// indexed by five fields.
TEST(Project, NewProjectDefaults) {
  TGjProjectFile file;
  EXPECT_EQ(file.GjProject().Caption(), "编号");
  EXPECT_EQ(file.GjProject().Version(), 1);
  EXPECT_EQ(file.GjProject().SysHead().DocVersion(), "7.2");
  EXPECT_EQ(file.GjProject().ZGjsjk().Records().Count(), 0);
  EXPECT_EQ(file.GjProject().ZGjsjk().Records().IndexFields().Lines(),
            (std::vector<std::string>{"Csh", "Fxgcdh", "Gjbh", "Srsm", "Lx"}));
}

// Unknown floors and classes come back as their number in text, and an unknown class gives 0 for
// both cover and splice type.
TEST(Project, LookUpsOfFloorsClassesAndWeights) {
  TGjProject project;
  test::PrepareProject(project);
  EXPECT_EQ(project.FloorText(1), "第一层");
  EXPECT_EQ(project.FloorText(-7), "-7");
  EXPECT_EQ(project.ClassText(12345), "12345");
  EXPECT_EQ(project.ClassCover(1), 25);
  EXPECT_EQ(project.ClassCover(12345), 0);
  EXPECT_EQ(project.ClassSpliceType(12345), 0);
  // With value_or(-1), a missing entry for 25 makes the ASSERT_GT fail rather than compare zeros.
  Extended plain = project.SysData().Gjbzbk().WeightOf(25).value_or(-1);
  ASSERT_GT(plain, 0);
  // BarWeight kind 2 reads the Gjbzbk table, kind 6 reads NGjbzbk, and a size with no entry, such
  // as 1234, gives 0.
  EXPECT_EQ(project.BarWeight(2, 25), plain);
  EXPECT_EQ(project.BarWeight(6, 10), project.SysData().NGjbzbk().WeightOf(10).value_or(0));
  EXPECT_EQ(project.BarWeight(2, 1234), 0);
}

// The item that AddNew returns is set up by its number, and GetCaption later reports that number.
void AddItem(TDataList& list, const std::string& caption) {
  dynamic_cast<TCustomTxSpaceItem*>(list.AddNew())->SetNumber(caption);
}

TEST(Project, LibraryChoiceShadowsSystemItemsByCaption) {
  TGjProject project;
  TGjProject system;
  AddItem(project.Gjtk(), "G1");
  AddItem(system.Gjtk(), "G1");
  AddItem(system.Gjtk(), "G2");
  TDataList list;
  // Kind 0 gives the "钢筋图库" list; without a system project it holds only the project's own G1.
  project.CollectLibrary(list, 0, "");
  EXPECT_EQ(list.Count(), 1);  // the system library is not loaded yet
  EXPECT_EQ(list.Title(), "钢筋图库");
  SetSystemProject(&system);
  TDataList loaded;
  project.CollectLibrary(loaded, 0, "");
  // The global is cleared before the ASSERT below, so an early return cannot leave it pointing at
  // a destroyed local project.
  SetSystemProject(nullptr);
  // The project's G1 shadows the system's G1 by caption, leaving G1 from the project and G2 from
  // the system.
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.Items(0)->GetCaption(), "G1");
  EXPECT_EQ(loaded.Items(1)->GetCaption(), "G2");
  EXPECT_EQ(loaded.IndexFields().Lines(), (std::vector<std::string>{"GjtYt", "Gjtbh"}));
  struct Case {
    int kind;
    const char* title;
  };
  // Each kind number picks its own list title.
  for (const Case& c : {Case{1, "箍筋图库"}, Case{2, "组件图库"}, Case{4, "柱配筋图库"},
                        Case{11, "平法梁,连梁配筋图库"}, Case{15, "集水坑配筋图库"}}) {
    TDataList choice;
    project.CollectLibrary(choice, c.kind, "");
    EXPECT_EQ(choice.Title(), c.title) << c.kind;
  }
}

// The hook is set through a static setter; it is called once for each Mbtk item together with the
// bar-number table, and it is cleared afterwards because the lambda refers to the local "seen".
TEST(Project, BarNumberTableGoesThroughTheHook) {
  TGjProject project;
  AddItem(project.Mbtk(), "M1");
  AddItem(project.Mbtk(), "M2");
  project.SysData().GjbhDyb().Add("1=A1");
  project.ApplyBarNumberTable();  // no hook: nothing happens
  std::vector<std::string> seen;
  TGjCustomProject::SetBarNumberHook([&](TRvPersistent& item, const TRvStringList& table) {
    seen.push_back(item.GetCaption() + ":" + table.Strings(0));
  });
  project.ApplyBarNumberTable();
  TGjCustomProject::SetBarNumberHook(nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"M1:1=A1", "M2:1=A1"}));
}

// Scopes nest: each one restores the project that was current before it, ending with nullptr.
TEST(CurrentProject, ScopesRestoreTheReference) {
  TGjProject a;
  EXPECT_EQ(GetCurrentProject(), nullptr);
  {
    CurrentProjectScope scope(&a);
    EXPECT_EQ(GetCurrentProject(), &a);
    // A record that belongs to no document reports the current project as its Project.
    TGjsjkItem loose;
    EXPECT_EQ(loose.Project(), &a);
    {
      auto b = std::make_unique<TGjProject>();
      CurrentProjectScope inner(b.get());
      EXPECT_EQ(GetCurrentProject(), b.get());
    }
    EXPECT_EQ(GetCurrentProject(), &a);
  }
  EXPECT_EQ(GetCurrentProject(), nullptr);
}

}  // namespace
}  // namespace vornak
