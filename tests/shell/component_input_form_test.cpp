// "定义数据项参数": the lists from the project's tables, the kind switching
// panels and clearing a figure the kind does not offer, classes chosen in
// the catalogue, marks, and the values read back with every field checked.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "project/default_sys_data.h"
#include "project/fxgck_entry.h"
#include "project/gj_project.h"
#include "shell/component_input_form.h"

namespace vornak {
namespace {

struct ComponentInputFormTest : ::testing::Test {
  TGjProject project;
  std::vector<KindChoice> kinds = {{0, "单根钢筋", true}, {1, "箍筋", true}, {4, "柱", true},
                                   {3, "单梁、连续梁", true}, {12, "板图形算法", false}, {13, "其他", false}};
  ComponentInputFormTest() { FillBuiltInSysData(project.SysData()); }

  static std::vector<std::string> Keys(int32_t kind) {
    if (kind == 4) return {"矩形柱", "圆柱"};
    if (kind == 0) return {"1", "2"};
    return {};
  }
  ComponentInputForm Form(ComponentInfo values = Column(), std::optional<ComponentInfo> remembered = {}) {
    return ComponentInputForm(&project, kinds, std::move(values), std::move(remembered), Keys);
  }
  static ComponentInfo Column() {
    ComponentInfo v;
    v.csh = 2;
    v.fxgcdh = 1;
    v.gjbh = "KZ1";
    v.kind = 4;
    v.templateId = "矩形柱";
    return v;
  }
  static InputTexts Texts() {
    InputTexts t;
    t.floor = "2: 第二层";
    t.klass = "1: 柱";
    t.number = "KZ1";
    t.count = "2";
    t.cover = "0";
    t.splice = "";
    t.templateId = "矩形柱";
    return t;
  }
};

TEST_F(ComponentInputFormTest, ListsComeFromTheProjectsTables) {
  ComponentInputForm form = Form();
  ASSERT_EQ(form.FloorEntries().size(), 10u);
  EXPECT_EQ(form.FloorEntries()[form.FloorIndex()], "2: 第二层");  // in the table's order
  EXPECT_EQ(form.ClassEntries()[form.ClassIndex()], "1: 柱");
  EXPECT_EQ(form.SpliceEntries()[2], "3: 电渣压力焊(4-4-43)");
  EXPECT_EQ(form.SpliceIndex(), -1);  // 0: the class's own
  EXPECT_EQ(form.KindNames()[form.KindIndex()], "柱");
  // A floor the table lacks offers the first.
  ComponentInfo lost = Column();
  lost.csh = 99;
  EXPECT_EQ(Form(lost).FloorIndex(), 0);
  // Without a project the lists are empty.
  ComponentInputForm none(nullptr, kinds, Column(), {}, Keys);
  EXPECT_TRUE(none.FloorEntries().empty());
  EXPECT_EQ(none.FloorIndex(), -1);
}

TEST_F(ComponentInputFormTest, TheKindChoosesThePanelAndClearsAFigureItDoesNotOffer) {
  ComponentInputForm form = Form();
  EXPECT_EQ(form.Panel(), InputPanel::Figures);
  EXPECT_TRUE(form.CanAccept());
  EXPECT_EQ(form.TileWidth(), 300);

  form.SelectKind(3);  // the beam
  EXPECT_EQ(form.Panel(), InputPanel::Beam);
  EXPECT_EQ(form.Values().templateId, "单梁、连续梁");
  EXPECT_TRUE(form.CanAccept());  // the panel's layout needs no figure

  form.SelectKind(5);  // a kind not calculated yet: says so
  EXPECT_FALSE(form.CanAccept());
  EXPECT_EQ(form.WhyNotAccepted(), "其他的输入和计算尚未提供");

  form.SelectKind(4);  // the slab method
  EXPECT_EQ(form.Panel(), InputPanel::Slab);
  EXPECT_EQ(form.Values().templateId, "板图形算法");

  form.SelectKind(0);  // single bars: "板图形算法" is no figure of theirs
  EXPECT_EQ(form.Panel(), InputPanel::Figures);
  EXPECT_EQ(form.Values().templateId, "");
  EXPECT_EQ(form.WhyNotAccepted(), "请选择图形");
  EXPECT_EQ(form.TileWidth(), 400);
  EXPECT_EQ(form.TileHeight(), 150);
  form.SelectTemplate("2");
  EXPECT_TRUE(form.CanAccept());
  form.SelectKind(2);  // back to columns: "2" is not a column template
  EXPECT_EQ(form.Values().templateId, "");

  form.ZoomTiles(true);
  EXPECT_EQ(form.TileWidth(), 600);
  form.ZoomTiles(false);
  form.ZoomTiles(false);
  EXPECT_EQ(form.TileHeight(), 125);
}

TEST_F(ComponentInputFormTest, ReadChecksEveryField) {
  struct Case {
    const char* what;
    void (*edit)(InputTexts&);
    InputField field;  // the field in error; Kind with an empty message: none
    const char* message;
  } cases[] = {
      {"a floor that is no number", [](InputTexts& t) { t.floor = "3F"; }, InputField::Floor, "楼层编号“3F”不是整数"},
      {"a floor the table lacks", [](InputTexts& t) { t.floor = "12"; }, InputField::Floor, "楼层表中没有12层"},
      {"an unknown class", [](InputTexts& t) { t.klass = "77: 外"; }, InputField::Class, "分项工程表中没有分类编号77"},
      {"an empty number", [](InputTexts& t) { t.number = "  "; }, InputField::Number, "请填写构件编号"},
      {"a comma in the number", [](InputTexts& t) { t.number = "KL1,2"; }, InputField::Number,
       "构件编号中不能有\",\""},
      {"an empty count", [](InputTexts& t) { t.count = ""; }, InputField::Count, "相同构件数“”不是整数"},
      {"a count of 0", [](InputTexts& t) { t.count = "0"; }, InputField::Count, "相同构件数必须在1到100000之间"},
      {"a cover that is no number", [](InputTexts& t) { t.cover = "abc"; }, InputField::Cover,
       "保护层厚度“abc”不是整数"},
      {"a negative cover", [](InputTexts& t) { t.cover = "-5"; }, InputField::Cover,
       "保护层厚度必须在0到200毫米之间(0取分类默认值)"},
      {"an unknown splice type", [](InputTexts& t) { t.splice = "9: ?"; }, InputField::Splice,
       "接头类型表中没有类型9"},
      {"no figure", [](InputTexts& t) { t.templateId = ""; }, InputField::Figure, "请选择图形"},
  };
  ComponentInputForm form = Form();
  for (const Case& c : cases) {
    InputTexts texts = Texts();
    c.edit(texts);
    auto read = form.Read(texts);
    ASSERT_TRUE(std::holds_alternative<FieldError>(read)) << c.what;
    EXPECT_EQ(std::get<FieldError>(read).field, c.field) << c.what;
    EXPECT_EQ(std::get<FieldError>(read).message, c.message) << c.what;
  }
}

TEST_F(ComponentInputFormTest, ReadGivesTheValuesAsTyped) {
  InputTexts texts = Texts();
  texts.floor = " 3 ";
  texts.splice = "3: 电渣压力焊(4-4-43)";
  texts.cover = "30";
  texts.kzlx = 1;
  texts.description = "边柱";
  auto read = Form().Read(texts);
  ASSERT_TRUE(std::holds_alternative<ComponentInfo>(read)) << std::get<FieldError>(read).message;
  const ComponentInfo& v = std::get<ComponentInfo>(read);
  EXPECT_EQ(v.csh, 3);
  EXPECT_EQ(v.fxgcdh, 1);
  EXPECT_EQ(v.gjbh, "KZ1");
  EXPECT_EQ(v.xtgs, 2);
  EXPECT_EQ(v.bhchd, 30);
  EXPECT_EQ(v.djlx, 3);
  EXPECT_EQ(v.kzlx, 1);
  EXPECT_EQ(v.kind, 4);
  EXPECT_EQ(v.templateId, "矩形柱");
  EXPECT_EQ(v.srsm, "边柱");
}

TEST_F(ComponentInputFormTest, AChosenClassIsOfferedButTheProjectGetsItOnlyOnOk) {
  ComponentInputForm form = Form();
  TFXGCKEntry outside;
  outside.SetFxgcdh(31);
  outside.SetFxgcmc("雨篷");
  EXPECT_EQ(form.ChooseClass(outside, 2, 18), "31: 雨篷");
  EXPECT_EQ(project.SysData().Fxgck().FindClass(31), nullptr);  // not yet
  EXPECT_EQ(form.ClassEntries()[form.ClassIndex()], "31: 雨篷");
  ASSERT_EQ(form.ChosenClasses().size(), 1u);
  EXPECT_EQ(form.ChosenClasses()[0]->Djlx(), 2);
  EXPECT_EQ(form.ChosenClasses()[0]->DjZj(), 18);
  InputTexts texts = Texts();
  texts.klass = "31: 雨篷";
  EXPECT_TRUE(std::holds_alternative<ComponentInfo>(form.Read(texts)));
  // A class the project has is only selected.
  TFXGCKEntry column;
  column.SetFxgcdh(1);
  column.SetFxgcmc("柱");
  form.ChooseClass(column, 0, 0);
  EXPECT_EQ(form.ChosenClasses().size(), 1u);
}

TEST_F(ComponentInputFormTest, AFieldIsRedWhenItDiffersFromTheOpenedOrRememberedValue) {
  ComponentInfo remembered = Column();
  remembered.csh = 1;
  ComponentInputForm form = Form(Column(), remembered);
  EXPECT_EQ(form.Mark(InputField::Class, "1: 柱"), FieldMark::Plain);
  EXPECT_EQ(form.Mark(InputField::Class, "2: 梁"), FieldMark::Changed);
  EXPECT_EQ(form.Mark(InputField::Floor, "2: 第二层"), FieldMark::Changed);  // remembered 1
  EXPECT_EQ(form.Mark(InputField::Number, " KZ1 "), FieldMark::Plain);
  EXPECT_EQ(form.Mark(InputField::Count, "3"), FieldMark::Changed);
}

}  // namespace
}  // namespace vornak
