// Template spaces: defaults, parameters and values, the script host,
// snapshots, set layouts.
#include <gtest/gtest.h>

#include "library/mb_set_space.h"
#include "persist/stream/value_stream.h"
#include "script/hal_comp.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;

TEST(TemplateSpaces, ConstructorsSetTheirSheetAndText) {
  struct Case {
    std::unique_ptr<TCustomMbSpace> space;
    SpaceSheet sheet;
    std::string calcLine;
  };
  std::vector<Case> cases;
  cases.push_back({std::make_unique<TMbSpace>(), {1000, 800, 20, 0, false}, ""});
  cases.push_back({std::make_unique<TGjSpace>(), {500, 150, 10, 0xFFFFFF, false}, ""});
  cases.push_back({std::make_unique<TGgSpace>(), {400, 300, 20, 0, false}, ""});
  cases.push_back({std::make_unique<TMbLiaSpace>(), {550, 400, 20, 0, false}, "计算梁配筋"});
  for (const Case& c : cases) {
    const std::string& name = c.space->ClassName();
    const SpaceSheet sheet = c.space->DefaultSheet();
    EXPECT_EQ(sheet.TXWidth, c.sheet.TXWidth) << name;
    EXPECT_EQ(sheet.TXHeight, c.sheet.TXHeight) << name;
    EXPECT_EQ(sheet.AbsGap, c.sheet.AbsGap) << name;
    EXPECT_EQ(sheet.BrushColor, c.sheet.BrushColor) << name;
    EXPECT_EQ(c.space->Text(), (Lines{"构件参数", "", "钢筋计算", c.calcLine, "结束;"})) << name;
    EXPECT_TRUE(c.space->ParamList().empty()) << name;
  }
}

TEST(TemplateSpaces, TheCloneOfAStirrupFigureIsARebarFigure) {
  TGgSpace stirrup;
  stirrup.SetText({"构件参数", "A=1;", "钢筋计算", "结束;"});
  std::unique_ptr<TDocItem> clone = stirrup.Clone();
  auto* figure = dynamic_cast<TGjSpace*>(clone.get());
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->Text(), stirrup.Text());
  TMbSpace component;
  EXPECT_NE(dynamic_cast<TMbSpace*>(component.Clone().get()), nullptr);
}

TEST(TemplateSpaces, AChangeWithoutAHeaderInsertsOne) {
  TMbSpace space;
  space.SetText({"A=1;", "钢筋计算", "结束;"});
  EXPECT_EQ(space.Text(), (Lines{"构件参数", "A=1;", "钢筋计算", "结束;"}));
  EXPECT_EQ(space.ParamList(), (Lines{"A=1"}));
}

TEST(TemplateSpaces, AppliedValuesLastUntilTheTextChanges) {
  TMbSpace space;
  space.SetText({"构件参数", "Ln=3600;", "Gs={缺省值:2};", "钢筋计算", "结束;"});
  EXPECT_EQ(space.ParamList(), (Lines{"Ln=3600", "Gs=2"}));
  EXPECT_EQ(space.ParamListWith({"LN=7200", "Zj=25"}), (Lines{"Ln=7200", "Gs=2"}));
  EXPECT_EQ(space.ParamList(), (Lines{"Ln=3600", "Gs=2"}));
  space.ApplyValues({"LN=7200", "Zj=25"});
  EXPECT_EQ(space.ParamList(), (Lines{"Ln=7200", "Gs=2"}));
  EXPECT_EQ(space.Text()[1], "Ln=3600;");  // the record's value never becomes the template's
  space.ResetValues();
  EXPECT_EQ(space.ParamList(), (Lines{"Ln=", "Gs=2"}));
  space.SetText({"构件参数", "Ln=1;", "钢筋计算", "结束;"});
  EXPECT_EQ(space.ParamList(), (Lines{"Ln=1"}));
}

TEST(TemplateSpaces, AValuesScopePutsTheValuesBack) {
  TMbSpace space;
  space.SetText({"构件参数", "Ln=3600;", "钢筋计算", "结束;"});
  {
    TemplateValuesScope scope(space);
    space.ApplyValues({"Ln=7200"});
    EXPECT_EQ(space.ParamList(), (Lines{"Ln=7200"}));
  }
  EXPECT_EQ(space.ParamList(), (Lines{"Ln=3600"}));
}

TEST(TemplateSpaces, TheHostKeepsItsProgramWhileTheScriptStays) {
  TGjSpace space;
  space.SetText({"构件参数", "钢筋计算", "Gs=2;", "结束;"});
  space.Host().Compile();
  THalRuner* first = space.Host().Runner();
  space.ApplyValues({"Gs=3"});
  space.Host().Compile();
  EXPECT_EQ(space.Host().Runner(), first);
  space.SetText({"构件参数", "钢筋计算", "Gs=3;", "结束;"});
  EXPECT_EQ(space.Host().Script()[2], "Gs:=3;");
  space.Host().Compile();
  EXPECT_NE(space.Host().Runner(), nullptr);
}

// A figure tried outside the calculation (in the editor) runs on the
// host's own budget: an endless loop ends with the step message.
TEST(TemplateSpaces, AnEndlessLoopOutsideTheCalculationEndsWithTheStepMessage) {
  TGjSpace figure;
  TMbSpace component;
  for (TCustomMbSpace* space : {static_cast<TCustomMbSpace*>(&figure), static_cast<TCustomMbSpace*>(&component)}) {
    space->SetText({"构件参数", "钢筋计算", "while 1=1 do ;", "结束;"});
    space->Host().Compile();
    try {
      space->Host().Run();
      ADD_FAILURE() << "the loop ended";
    } catch (const EScriptRunError& e) {
      EXPECT_NE(std::string(e.what()).find("脚本运行步数超过限制(10000000步)"), std::string::npos) << e.what();
    }
  }
}

TEST(TemplateSpaces, SnapshotsKeepTextAndValues) {
  TGjSpace space;
  space.SetText({"构件参数", "Ln=3600;", "钢筋计算", "结束;"});
  space.ApplyValues({"Ln=7200"});
  std::string bytes;
  ValueWriter writer(bytes);
  space.WriteData(writer);
  TGjSpace copy;
  ValueReader reader(bytes);
  copy.ReadData(reader);
  EXPECT_EQ(copy.Text(), space.Text());
  EXPECT_EQ(copy.ParamList(), (Lines{"Ln=7200"}));
  TGjSpace assigned;
  assigned.Assign(space);
  EXPECT_EQ(assigned.ParamList(), (Lines{"Ln=7200"}));
}

TEST(SetLayout, CellsFillRowsOfThreeFromTheTopLeft) {
  struct Case {
    int entries, columns, rows;
    Extended width, height;
  };
  for (const Case& c : {Case{0, 1, 1, 550, 400}, Case{1, 1, 1, 550, 400}, Case{3, 3, 1, 1450, 400},
                        Case{4, 3, 2, 1450, 700}, Case{7, 3, 3, 1450, 1000}}) {
    const SetLayout layout = LayoutSetCells(c.entries);
    EXPECT_EQ(layout.columns, c.columns) << c.entries;
    EXPECT_EQ(layout.rows, c.rows) << c.entries;
    EXPECT_EQ(layout.width, c.width) << c.entries;
    EXPECT_EQ(layout.height, c.height) << c.entries;
    EXPECT_EQ(layout.cells.size(), static_cast<size_t>(c.entries));
  }
  const SetLayout four = LayoutSetCells(4);
  EXPECT_EQ(four.cells[0], (SetCellRect{50, 350, 500, 650}));
  EXPECT_EQ(four.cells[2], (SetCellRect{950, 350, 1400, 650}));
  EXPECT_EQ(four.cells[3], (SetCellRect{50, 50, 500, 350}));
}

}  // namespace
}  // namespace vornak
