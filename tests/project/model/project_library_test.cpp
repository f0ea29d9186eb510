// The project's libraries and values as the figure library sees them.
#include <gtest/gtest.h>

#include "library/figure_items/select_edits.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "model_fixture.h"
#include "project/current_project.h"
#include "project/gj_pj_collect.h"
#include "project/project_library.h"

namespace vornak {
namespace {

// The new item is cast by reference, so this throws std::bad_cast if the list's AddNew makes
// anything but a TCustomTxSpaceItem.
TCustomTxSpaceItem& AddTemplate(TMbtCollect& list, const std::string& number) {
  auto& item = dynamic_cast<TCustomTxSpaceItem&>(*list.AddNew());
  item.SetNumber(number);
  return item;
}

// The project's own L1 shadows the system's L1, and L2, which only the system has, is still found
// there.
TEST(ProjectLibrary, KeysAreFoundInTheCurrentProjectThenInTheSystem) {
  TGjProject project;
  TGjProject system;
  TCustomTxSpaceItem& own = AddTemplate(project.Mbtk(), "L1");
  AddTemplate(system.Mbtk(), "L1");
  TCustomTxSpaceItem& shared = AddTemplate(system.Mbtk(), "L2");
  SetSystemProject(&system);
  LibraryReadyScope ready(true);
  {
    CurrentProjectScope current(&project);
    EXPECT_EQ(CurrentLibraryLookup().FindTemplate("L1"), &own);
    EXPECT_EQ(CurrentLibraryLookup().FindTemplate("L2"), &shared);
  }
  // Once the scope has ended there is no current project, so the system's L1 answers.
  EXPECT_EQ(CurrentLibraryLookup().FindTemplate("L1"), system.Mbtk().Find("L1"));
  // The system project is a global; after it is cleared, even L2 is not found.
  SetSystemProject(nullptr);
  EXPECT_EQ(CurrentLibraryLookup().FindTemplate("L2"), nullptr);
}

// Before the project is current, the defaults come from the template text alone; once it is
// current, the field marked 标注法 takes 2 from SetPFLIniType(2), the one marked 分批搭接 reads False,
// and B, which has no mark, stays empty.
TEST(ProjectLibrary, TemplatesReadTheCurrentProjectsValues) {
  TGjProject project;
  test::PrepareProject(project);  // installs the hooks
  project.SysData().SetPFLIniType(2);
  project.SysData().SetFpDjIniType(1);
  project.SysData().GjbhDyb().Add("1=A1");
  TMbSpace space;
  space.SetText({"构件参数", "{标注法} TJH={缺省值:0};", "FpDj=; {分批搭接}", "B=(1);", "钢筋计算", "结束;"});
  EXPECT_EQ(space.Defaults(), (std::vector<std::string>{"TJH=0", "FpDj=", "B="}));
  CurrentProjectScope current(&project);
  EXPECT_EQ(space.Defaults(), (std::vector<std::string>{"TJH=2", "FpDj=False", "B="}));
  // The fourth extracted line is "B=(1);", which becomes "B=(A1);" through the table entry "1=A1".
  EXPECT_EQ(space.Extract()[3], "B=(A1);");
}

// The system holds GJ1 and GJ2, the project holds only GJ2, and only the project holds the layouts
// P1 and P2.
TEST(ProjectLibrary, SelectorsOfferTheCurrentProjectsStirrupFiguresAndLayouts) {
  TGjProject project;
  test::PrepareProject(project);  // installs the hooks
  TGjProject system;
  TCustomTxSpaceItem& own = AddTemplate(project.Ggtk(), "GJ2");
  AddTemplate(system.Ggtk(), "GJ1");
  AddTemplate(system.Ggtk(), "GJ2");
  for (const char* number : {"P1", "P2"}) dynamic_cast<TGjPjkItem&>(*project.GjPjk().AddNew()).SetPjBh(number);
  SetSystemProject(&system);
  LibraryReadyScope ready(true);
  TGjSelectEdit figure;
  TPjSelectEdit layout;
  figure.SetText("GJ2");
  layout.SetText("P2");
  // Without a current project: the system's figures alone, no layouts.
  EXPECT_EQ(figure.OfferedNumbers(), (std::vector<std::string>{"GJ1", "GJ2"}));
  EXPECT_EQ(figure.ChosenFigure(), &system.Ggtk().Find("GJ2")->TxSpace());
  EXPECT_TRUE(layout.OfferedNumbers().empty());
  EXPECT_EQ(layout.ChosenFigure(), nullptr);
  {
    CurrentProjectScope current(&project);
    // The project's own GJ2 is listed first and the system's GJ1 follows; the system's duplicate
    // GJ2 is not offered a second time.
    EXPECT_EQ(figure.OfferedNumbers(), (std::vector<std::string>{"GJ2", "GJ1"}));
    EXPECT_EQ(figure.ChosenFigure(), &own.TxSpace());
    EXPECT_EQ(layout.OfferedNumbers(), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(layout.ChosenFigure(), &project.GjPjk().Find("P2")->PjData());
  }
  // The global is cleared so that later tests do not see this test's system project.
  SetSystemProject(nullptr);
}

}  // namespace
}  // namespace vornak
