// Parameter table definitions: rebuild, files, the record grid's columns and
// the manager's check list.
#include <gtest/gtest.h>

#include <filesystem>

#include "library/color_config.h"
#include "library/grid_scheme_editor.h"
#include "library/library_state.h"
#include "library_fixture.h"
#include "persist/containers/byte_stream.h"
#include "persist/text/errors.h"
#include "persist/containers/ini_file.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The definitions of two templates, as the rebuild makes them.
void Rebuild(TGjTkGridFieldDefList& list) {
  TMbtCollect templates;
  test::AddItem(templates, "L1", "梁", {"构件参数", "Ln=6000;", "Gs={缺省值:2};", "钢筋计算", "结束;"});
  test::AddItem(templates, "B1", "板", {"构件参数", "Lx=3000;", "钢筋计算", "结束;"});
  // The rebuild only works while the library reports ready; the scope sets that state for the
  // call, as the not-ready case in the next test shows.
  LibraryReadyScope ready(true);
  ASSERT_TRUE(RebuildGridDefinitions(templates, list));
}

// A definition as text: "name default | captions | scheme: name+ name- ...".
std::string Describe(const TGjTkGridFieldDef& def) {
  // Fields print as name=caption and schemes print their views with + for visible and - for
  // hidden, so two definitions give equal text only when names, captions, the default scheme and
  // the view order all match.
  std::string text = def.TkName() + " " + def.DefaultDef() + " |";
  for (int i = 0; i < def.CsFields().Count(); ++i) {
    text += " " + def.CsFields().Def(i)->CsName() + "=" + def.CsFields().Def(i)->CsCName();
  }
  for (int s = 0; s < def.TkDefs().Count(); ++s) {
    const TGjTkCsDef* scheme = def.TkDefs().Def(s);
    text += " | " + scheme->DefName() + ":";
    for (int i = 0; i < scheme->CsFields().Count(); ++i) {
      text += " " + scheme->CsFields().Def(i)->CsName() + (scheme->CsFields().Def(i)->Visible() ? "+" : "-");
    }
  }
  return text;
}

TEST(GridDefinitions, TheRebuildGivesOneDefaultSchemePerTemplate) {
  TGjTkGridFieldDefList list;
  list.Add(std::make_unique<TGjTkGridFieldDef>());  // cleared first
  Rebuild(list);
  ASSERT_EQ(list.Count(), 2);
  // B1 comes first though L1 was added first; each field's caption starts as its own name, and the
  // one scheme, 缺省, shows every field.
  EXPECT_EQ(Describe(*list.Def(0)), "B1 缺省 | Lx=Lx | 缺省: Lx+");
  EXPECT_EQ(Describe(*list.Def(1)), "L1 缺省 | Ln=Ln Gs=Gs | 缺省: Ln+ Gs+");
  // Find ignores case: "l1" finds L1.
  EXPECT_EQ(list.Find("l1"), list.Def(1));

  LibraryReadyScope notReady(false);
  // When not ready the rebuild returns false and does not clear the list, which keeps its two
  // definitions.
  EXPECT_FALSE(RebuildGridDefinitions(TMbtCollect(), list));
  EXPECT_EQ(list.Count(), 2);
}

class GridFiles : public testing::Test {
 protected:
  void SetUp() override {
    RegisterLibraryClasses();
    // The process id in the directory name keeps test processes that run at the same time out of
    // each other's files.
    dir_ = fs::path(testing::TempDir()) / ("grid_files_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(GridFiles, ExportThenImportGivesEqualDefinitions) {
  TGjTkGridFieldDefList list;
  Rebuild(list);
  TGjTkGridFieldDef& beam = *list.Find("L1");
  beam.CsFields().Def(0)->SetCsCName("净跨");
  beam.SetDefaultDef("简");
  // AddNew returns a base reference; the cast reaches the scheme type, whose name and views are
  // then set.
  TGjTkCsDef& brief = dynamic_cast<TGjTkCsDef&>(*beam.TkDefs().AddNew());
  brief.SetDefName("简");
  brief.CsFields().AddView("Gs", true);
  brief.CsFields().AddView("Ln", false);
  ASSERT_TRUE(ExportGridDefinitions(dir_ / "a.Gdf", list));

  TGjTkGridFieldDefList read;
  LoadGridDefinitions(dir_ / "a.Gdf", read);
  ASSERT_EQ(read.Count(), list.Count());
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(Describe(*read.Def(i)), Describe(*list.Def(i)));
  EXPECT_EQ(TakeSnapshot(read), TakeSnapshot(list));

  // The scripted prompt answers false to the question asked, so exporting an empty list over the
  // existing file returns false and the reload still finds the two definitions.
  ScriptedPrompt prompt({false});
  PromptScope scope(prompt);
  EXPECT_FALSE(ExportGridDefinitions(dir_ / "a.Gdf", TGjTkGridFieldDefList()));
  LoadGridDefinitions(dir_ / "a.Gdf", read);
  EXPECT_EQ(read.Count(), 2);
}

TEST_F(GridFiles, AFileThatCannotBeReadLeavesTheListAndIsReported) {
  TGjTkGridFieldDefList list;
  Rebuild(list);
  const std::string before = TakeSnapshot(list);
  // Three failing inputs: bytes that are not a definitions file, a compressed file holding a
  // colour config, and a file that does not exist.
  WriteFileAtomically(dir_ / "bad.Gdf", "garbage");
  TGjColorConfig notAGrid;
  SaveCompressedFile(dir_ / "other.Gdf", notAGrid);
  for (const char* name : {"bad.Gdf", "other.Gdf", "missing.Gdf"}) {
    EXPECT_THROW(LoadGridDefinitions(dir_ / name, list), Error) << name;
    // Each failure throws and leaves the list exactly as before, checked by snapshot.
    EXPECT_EQ(TakeSnapshot(list), before) << name;
  }

  // At start-up a missing file is no error, a bad one is reported.
  TGjTkGridFieldDefList startUp;
  IniFile ini;
  // With no file named in the ini, the start-up load looks for SysGrid.Gdf in the directory, and
  // its absence gives no message.
  EXPECT_EQ(LoadGridDefinitionsAtStartUp(ini, dir_, startUp), std::nullopt);  // no SysGrid.Gdf
  SaveGridDefinitions(dir_ / "SysGrid.Gdf", list);
  EXPECT_EQ(LoadGridDefinitionsAtStartUp(ini, dir_, startUp), std::nullopt);
  EXPECT_EQ(startUp.Count(), 2);
  // A file named in the 系统参数 section is used instead; a bad one gives a message that names it, and
  // startUp keeps the definitions it already held.
  ini.WriteString("系统参数", "表格定义文件", "bad.Gdf");
  std::optional<std::string> error = LoadGridDefinitionsAtStartUp(ini, dir_, startUp);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("bad.Gdf"), std::string::npos);
  EXPECT_EQ(startUp.Count(), 2);
}

TEST(GridSchemes, ASchemeSetsCaptionsAndVisibilityOfItsColumns) {
  TGjTkGridFieldDefList list;
  Rebuild(list);
  TGjTkGridFieldDef& beam = *list.Find("L1");
  beam.CsFields().Def(0)->SetCsCName("净跨");
  TGjTkCsDef& hideLn = dynamic_cast<TGjTkCsDef&>(*beam.TkDefs().AddNew());
  hideLn.SetDefName("无Ln");
  hideLn.CsFields().AddView("Ln", false);
  // Scheme names come in the order the schemes were added, the default first.
  EXPECT_EQ(SchemeNames(beam), (Lines{"缺省", "无Ln"}));

  const std::vector<GridColumn> start = {{"Ln", "Ln", true}, {"Gs", "Gs", true}, {"Other", "别的", false}};
  std::vector<GridColumn> columns = start;
  // Columns the definition knows take the field's caption and the scheme's visibility; Other,
  // unknown to it, keeps its own caption and visibility.
  ApplyGridScheme(beam, "无Ln", columns);
  EXPECT_EQ(columns, (std::vector<GridColumn>{{"Ln", "净跨", false}, {"Gs", "Gs", true}, {"Other", "别的", false}}));
  ApplyGridScheme(beam, "缺省", columns);
  EXPECT_EQ(columns[0], (GridColumn{"Ln", "净跨", true}));
  columns = start;
  ApplyGridScheme(beam, "没有", columns);  // only the captions
  EXPECT_EQ(columns[0], (GridColumn{"Ln", "净跨", true}));
}

TEST(GridSchemes, TheManagersCheckListFollowsTheScheme) {
  TGjTkGridFieldDefList list;
  Rebuild(list);
  TGjTkGridFieldDef& beam = *list.Find("L1");
  // Zj is a field for which the default scheme has no view.
  beam.CsFields().AddField("Zj", "直径");
  TGjTkCsDef& second = dynamic_cast<TGjTkCsDef&>(*beam.TkDefs().AddNew());
  second.SetDefName("二");
  second.CsFields().AddView("Zj", true);
  second.CsFields().AddView("Gone", true);  // no name definition: skipped
  second.CsFields().AddView("Ln", false);

  GridSchemeEditor editor(list);
  EXPECT_FALSE(editor.SelectTemplate("none"));
  ASSERT_TRUE(editor.SelectTemplate("L1"));
  auto texts = [&] {
    Lines out;
    for (const auto& line : editor.Lines()) out.push_back(line.Text() + (line.checked ? "+" : "-"));
    return out;
  };
  // Each line is name[caption]: the scheme's views come first in their order, then the fields it
  // has no view for, unchecked, here Zj.
  EXPECT_EQ(texts(), (Lines{"Ln[Ln]+", "Gs[Gs]+", "Zj[直径]-"}));
  ASSERT_TRUE(editor.SelectScheme(1));
  // Scheme 二 lists Zj and Ln from its views, dropping Gone, then Gs unchecked because 二 has no
  // view for it.
  EXPECT_EQ(texts(), (Lines{"Zj[直径]+", "Ln[Ln]-", "Gs[Gs]-"}));
  EXPECT_EQ(editor.SampleColumns(), (std::vector<GridColumn>{{"Zj", "直径", true}, {"Ln", "Ln", false},
                                                               {"Gs", "Gs", false}}));

  // Unsaved checks are kept when the scheme changes.
  EXPECT_EQ(editor.MoveUp(2), 1);
  // After Gs moved from index 2 to 1 it is checked; the two moves at the ends return their
  // unchanged index, so 二 ends as Zj, Gs, Ln.
  editor.SetChecked(1, true);
  EXPECT_EQ(editor.MoveDown(2), 2);
  EXPECT_EQ(editor.MoveUp(0), 0);
  ASSERT_TRUE(editor.SelectScheme(0));
  // Switching scheme stored the unsaved order and checks into 二 before the default was loaded.
  EXPECT_EQ(Describe(beam), "L1 缺省 | Ln=Ln Gs=Gs Zj=直径 | 缺省: Ln+ Gs+ | 二: Zj+ Gs+ Ln-");
  editor.SetChecked(0, false);
  editor.SelectTemplate("B1");  // selecting a template keeps them too
  // Unchecking Ln and then switching template saves the default scheme with Ln hidden and a new
  // unchecked Zj view.
  EXPECT_EQ(Describe(beam), "L1 缺省 | Ln=Ln Gs=Gs Zj=直径 | 缺省: Ln- Gs+ Zj- | 二: Zj+ Gs+ Ln-");
}

}  // namespace
}  // namespace vornak
