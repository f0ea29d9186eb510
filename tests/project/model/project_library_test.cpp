// The project's libraries and values as the figure library sees them.
#include <gtest/gtest.h>

#include "library/library_state.h"
#include "library/mb_space.h"
#include "model_fixture.h"
#include "project/current_project.h"
#include "project/project_library.h"

namespace vornak {
namespace {

TCustomTxSpaceItem& AddTemplate(TMbtCollect& list, const std::string& number) {
  auto& item = dynamic_cast<TCustomTxSpaceItem&>(*list.AddNew());
  item.SetNumber(number);
  return item;
}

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
  EXPECT_EQ(CurrentLibraryLookup().FindTemplate("L1"), system.Mbtk().Find("L1"));
  SetSystemProject(nullptr);
  EXPECT_EQ(CurrentLibraryLookup().FindTemplate("L2"), nullptr);
}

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
  EXPECT_EQ(space.Extract()[3], "B=(A1);");
}

}  // namespace
}  // namespace vornak
