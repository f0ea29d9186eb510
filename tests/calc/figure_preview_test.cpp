// "察看钢筋": a template being edited, calculated on its defaults by the
// element kind of its library, without a record and without storing.
#include "calc/figure_preview.h"

#include "calc_fixture.h"
#include "library/mb_space.h"
#include "library/tk_collections.h"
#include "library/tk_items.h"

namespace vornak::test {
namespace {

class Preview : public CalcTest {
 protected:
  Preview() {
    TMbtCollect& builtIn = BuiltInTemplates();
    auto add = [&builtIn](const std::string& key, const Lines& text) {
      // Skipping a key that is already present keeps a second test run from adding a duplicate
      // template to the built-in collection.
      if (builtIn.Find(key)) return;
      auto* item = dynamic_cast<TCustomTxSpaceItem*>(builtIn.AddNew());
      item->SetNumber(key);
      item->TxSpace().SetText(text);
    };
    // The single-bar input template copies the parameter @ into GsGhZjJjFbc, raises a count below
    // 1 to 1 and draws figure 0.
    add("单根输入", {"构件参数", "@=;", "sGjlx=False{缺省值:False};", "钢筋计算", "Gjlx:=sGjlx;", "GsGhZjJjFbc:=@;",
                     "if Gs<1 then Gs:=1;", "计算钢筋图(0);", "结束;"});
    // The stirrup input template copies A@ into GsGhZjJjFbc and draws the stirrup figure numbered
    // by Gjtbh with sides A@, B@ and C@.
    add("箍筋输入", {"构件参数", "A@=;", "B@=;", "C@=;", "钢筋计算", "GsGhZjJjFbc:=A@;",
                     "计算箍筋图(Gjtbh,A@,B@,C@);", "结束;"});
  }
};

// The expected lengths come from defaults, not from current values: case 0 gives 3000 + 2 × 150 =
// 3300 although H is 0; case 1 gives 400 × 2 = 800 rather than 500 × 2; case 2 gives 2 × (300 +
// 500) = 1600.
TEST_F(Preview, EachModeRunsItsTemplateOnItsDefaults) {
  struct Case {
    const char* what;
    int mode;
    Lines text;
    int32_t cutLength;
  } cases[] = {
      {"a rebar figure through the single bar", 0,
       {"构件参数", "L=3000{缺省值:3000};", "H=0{缺省值:150};", "钢筋计算", "Dlcd=L+2*H;", "结束;"}, 3300},
      {"a component template", 1,
       {"构件参数", "B=500{缺省值:400};", "钢筋计算", "Gh:=2;", "Zj:=20;", "Gs:=4;", "Dlcd:=B*2;", "保存钢筋;",
        "结束;"},
       800},
      {"a stirrup figure through the stirrup input", 2,
       {"构件参数", "B=300{缺省值:300};", "H=500{缺省值:500};", "钢筋计算", "Gjlx:=True;",
        "Dlcd:=2*(B+H);", "保存箍筋;", "结束;"},
       1600},
  };
  for (const Case& c : cases) {
    std::unique_ptr<TCustomMbSpace> space;
    // Mode 0 works on a TGjSpace and the other modes on a TMbSpace.
    if (c.mode == 0) space = std::make_unique<TGjSpace>();
    else space = std::make_unique<TMbSpace>();
    space->SetText(c.text);
    // The parameter list is taken before the preview so the test can show that calculating on the
    // defaults writes nothing back into the template.
    const Lines before = space->ParamList();
    FigurePreview preview = PreviewFigure(*space, c.mode, &project_, "P1");
    EXPECT_EQ(preview.alarms, Lines{}) << c.what;
    ASSERT_EQ(preview.rows.size(), 1u) << c.what;
    EXPECT_EQ(preview.rows[0].Dlcd, c.cutLength) << c.what;
    EXPECT_EQ(space->ParamList(), before) << c.what;
  }
  EXPECT_TRUE(node_.bars.empty());  // nothing reached the running calculation
}

// The broken expression sits on the template's third line, so the single alarm must name 行3.
TEST_F(Preview, AScriptErrorIsAnAlarmNotARow) {
  TMbSpace space;
  space.SetText({"构件参数", "钢筋计算", "Dlcd:=(;", "结束;"});
  FigurePreview preview = PreviewFigure(space, 1, &project_, "P1");
  EXPECT_TRUE(preview.rows.empty());
  ASSERT_EQ(preview.alarms.size(), 1u);
  EXPECT_NE(preview.alarms[0].find("行3"), std::string::npos) << preview.alarms[0];
}

}  // namespace
}  // namespace vornak::test
