// Parameter defaults from the text and the project, and the extracted
// parameter section.
#include <gtest/gtest.h>

#include "library/library_state.h"
#include "library/mb_space.h"
#include "library_fixture.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;

// Shared text: defaults in comments, one statement led by a marking comment, one after its own
// comment line, FpDj with a trailing comment, Ln with a plain value, a lower-case repeat of TJH
// and a statement after the calculation header.
const Lines kText = {
    "构件参数",
    "{标注法}  TJH={缺省值:0};",
    "sGjlx=False{缺省值:False};",
    "{底部弯筋布置}",
    "JskWjLx={缺省值:0};",
    "FpDj=True; {分批搭接}",
    "Ln=3600;",
    "tjh=9;",
    "钢筋计算",
    "X=1;",
    "结束;",
};

// Only default comments give values: FpDj and Ln come out empty, the repeated tjh is dropped as
// the same name, and X after the calculation header is not read.
TEST(ParameterDefaults, TakeTheDefaultsOfTheText) {
  EXPECT_EQ(ParameterDefaults(kText, nullptr),
            (Lines{"TJH=0", "sGjlx=False", "JskWjLx=0", "FpDj=", "Ln="}));
}

// A record starts from the default comments only: a declared value without
// one (a sample value for the drawing) does not become an entered value.
// Bar-data names and values with "@" read as any other.
TEST(ParameterDefaults, OnlyDefaultCommentsGiveStartingValues) {
  EXPECT_EQ(ParameterDefaults({"构件参数", "{拉筋}     @1=A6@400{缺省值:A6@400};", "@2=A6@400;", "@3={缺省值:A8@200};",
                               "钢筋计算"},
                              nullptr),
            (Lines{"@1=A6@400", "@2=", "@3=A8@200"}));
}

TEST(ParameterDefaults, MarkedStatementsTakeTheProjectsValues) {
  struct Case {
    int32_t pfl, jsk, fpdj;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {2, 1, 0, {"TJH=2", "sGjlx=False", "JskWjLx=1", "FpDj=True", "Ln="}},
      {0, 0, 1, {"TJH=0", "sGjlx=False", "JskWjLx=0", "FpDj=False", "Ln="}},
  };
  // The project's values replace the marked defaults: TJH takes pfl and JskWjLx takes jsk, while
  // fpdj 0 gives FpDj True and 1 gives False; sGjlx, with no mark, keeps its text default.
  for (const Case& c : cases) {
    test::FixedProjectValues project;
    project.pfl = c.pfl;
    project.jsk = c.jsk;
    project.fpdj = c.fpdj;
    EXPECT_EQ(ParameterDefaults(kText, &project), c.expected) << c.pfl;
  }
}

// The mark applies only with the name it belongs to, so TJ keeps its own default 0 despite pfl 2.
TEST(ParameterDefaults, AMarkNeedsItsName) {
  test::FixedProjectValues project;
  project.pfl = 2;
  EXPECT_EQ(ParameterDefaults({"构件参数", "{标注法} TJ={缺省值:0};", "钢筋计算"}, &project), (Lines{"TJ=0"}));
}

// Only lines up to the calculation header are kept; with the project, each bracketed bar number is
// replaced through gjbhDyb, (x1) matching X1 without case, while (2) without an entry and the
// unclosed (1; stay as written.
TEST(ExtractParameterSection, CutsAfterTheSectionAndReplacesBarNumbers) {
  const Lines text = {"构件参数", "A=(1)+(x1)+(2);", "B=(1;", "钢筋计算", "C=(1);", "结束;"};
  EXPECT_EQ(ExtractParameterSection(text, nullptr), (Lines{"构件参数", "A=(1)+(x1)+(2);", "B=(1;", "钢筋计算"}));
  test::FixedProjectValues project;
  project.gjbhDyb = {"1=A(1)", "X1=B2", "=junk"};
  EXPECT_EQ(ExtractParameterSection(text, &project),
            (Lines{"构件参数", "A=(A(1))+(B2)+(2);", "B=(1;", "钢筋计算"}));
  EXPECT_EQ(ExtractParameterSection({"构件参数", "A=1;"}, &project), (Lines{"构件参数", "A=1;"}));
}

TEST(ParameterDefaults, TheSpaceAsksTheInstalledProvider) {
  TMbSpace space;
  space.SetText(kText);
  test::FixedProjectValues project;
  project.pfl = 2;
  EXPECT_EQ(space.Defaults()[0], "TJH=0");
  SetTemplateProjectProvider([&]() -> const TemplateProjectValues* { return &project; });
  EXPECT_EQ(space.Defaults()[0], "TJH=2");
  // The provider is process-wide, so it is cleared again to keep later tests on the text's
  // defaults.
  SetTemplateProjectProvider(nullptr);
  EXPECT_EQ(space.Defaults()[0], "TJH=0");
}

}  // namespace
}  // namespace vornak
