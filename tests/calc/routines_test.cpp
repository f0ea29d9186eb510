// The look-up routines by calculation method, grade and hook kind, with the
// common parameters the system data ship; and the routines outside a
// calculation.
#include "calc_fixture.h"

#include "calc/calc_classes.h"
#include "script/hal_comp.h"
#include "script/dyna_vars.h"

namespace vornak::test {
namespace {

class Routines : public CalcTest {
 protected:
  // The routine's value for a bar of grade gh, type gjlx and hook kind kzlx.
  std::string Value(int32_t calcType, int gh, bool gjlx, int kzlx, const std::string& expression,
                    const Lines& more = {}) {
    context_.settings.CalcType = calcType;
    Lines statements = {"Gh:=" + std::to_string(gh) + ";", std::string("GjLx:=") + (gjlx ? "True;" : "False;"),
                        "KzLx:=" + std::to_string(kzlx) + ";"};
    statements.insert(statements.end(), more.begin(), more.end());
    statements.push_back("TmpA:=" + expression + ";");
    TCustomGjsjElement& element = CalculateScript(statements);
    EXPECT_EQ(AlarmTexts(), Lines{});
    return std::string(element.Environment().WorkCs.ValueOf("TmpA"));
  }
};

TEST_F(Routines, HooksAndBendsByMethodGradeAndHookKind) {
  struct Case {
    int32_t calcType;
    int gh;
    bool gjlx;
    int kzlx;
    const char* routine;
    const char* value;
  };
  const Case cases[] = {
      {0, 1, false, 0, "WGCD", "6.25"},   {0, 2, false, 0, "WGCD", "0"},     {0, 2, false, 0, "WGCDA", "6.25"},
      {0, 1, true, 0, "WGCD", "10"},      {0, 1, true, 1, "WGCD", "5"},      {0, 1, true, 2, "WGCDA", "17.5"},
      {0, 1, true, 3, "WGCDA", "0"},      {1, 1, false, 0, "WGCD", "6.25"},  {1, 3, true, 0, "WGCDA", "11.5"},
      {0, 2, true, 0, "GJWGCD", "20"},    {0, 2, false, 0, "GJWGCD", "12.5"}, {0, 2, true, 1, "GJWGCD", "10"},
      {1, 2, true, 0, "GJWGCD", "18"},    {1, 1, false, 0, "GJWGCD", "16"},  {1, 2, true, 2, "GJWGCD", "35"},
      {1, 2, true, 4, "GJWGCD", "0"},     {0, 3, false, 0, "WZTZ90", "0"},   {1, 3, false, 0, "WZTZ90", "2.29"},
      {1, 1, false, 0, "WZTZ90", "1.75"}, {1, 2, false, 0, "WZTZ90", "2.08"}, {1, 2, false, 0, "WZTZ45", "0.55"},
      {1, 6, false, 0, "WZTZ135", "-0.07"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Value(c.calcType, c.gh, c.gjlx, c.kzlx, c.routine), c.value)
        << c.routine << " method " << c.calcType << " grade " << c.gh << " stirrup " << c.gjlx << " hook " << c.kzlx;
  }
}

TEST_F(Routines, AnchorageAndSpliceByGradeGroup) {
  struct Case {
    int gh;
    const char* routine;
    Lines more;
    const char* value;
  };
  const Case cases[] = {
      {1, "CMgcd", {}, "35"},
      {5, "CMgcd", {}, "33"},  // E: group 2
      {6, "CMgcd", {}, "30"},  // L: group 3
      {3, "CMgcd", {}, "40"},
      {4, "CMgcd", {}, "49"},
      {3, "CDjcd", {"Zj:=18;"}, "56"},
      // From the class's smallest jointed diameter (20) on, a class without
      // a joint type welds: no length.
      {3, "CDjcd", {"Zj:=20;"}, "0"},
      // A mechanical joint from 22 mm adds no length at 25 mm, but not at 20 mm.
      {3, "CDjcd", {"GJJtMinZj:=22;", "GJJtDjcd:=0;", "Zj:=25;"}, "0"},
      {3, "CDjcd", {"GJJtMinZj:=22;", "GJJtDjcd:=0;", "Zj:=20;"}, "56"},
      {3, "CDjcd", {"GJJtMinZj:=0;", "GJJtDjcd:=35.5;", "Zj:=20;"}, "36"},
  };
  for (const Case& c : cases) EXPECT_EQ(Value(0, c.gh, false, 0, c.routine, c.more), c.value) << c.routine << " " << c.gh;
}

TEST_F(Routines, MakeIntFollowsTheRoundingSetting) {
  EXPECT_EQ(Value(0, 1, false, 0, "MakeInt(2.5)"), "3");
  context_.settings.MakeIntType = 1;
  EXPECT_EQ(Value(0, 1, false, 0, "MakeInt(1234.05)"), "1234");
  EXPECT_EQ(Value(0, 1, false, 0, "MakeInt(1234.5)"), "1235");
  EXPECT_EQ(Value(0, 1, false, 0, "MakeInt(1234)"), "1234");
}

TEST_F(Routines, NeighbourSpansAreEmptyWithoutABeam) {
  EXPECT_EQ(Value(0, 1, false, 0, "上一跨参数('Lz1')"), "0");
  EXPECT_EQ(Value(0, 1, false, 0, "下一跨参数('PjA@1')+'x'"), "x");
}

TEST(RoutinesOutsideACalculation, DoNothingAndGiveZero) {
  RegisterCalcClasses();
  THalComp host;
  host.SetExpression("WGCD + CMgcd + MakeInt(2.5) + GJWGCD");
  host.Compile();
  host.Run();
  EXPECT_EQ(InternalVar().Result().ToInteger(), 0);
  host.SetScript({"begin", "保存钢筋;", "计算钢筋图(1);", "计算组件图('X');", "end."});
  host.Compile();
  EXPECT_NO_THROW(host.Run());
}

}  // namespace
}  // namespace vornak::test
