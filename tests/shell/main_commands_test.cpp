// The main window's commands: one key and one name per command of the
// window, mnemonics without duplicates in a menu, every command in a menu,
// and which commands each window state enables.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "shell/main_commands.h"

namespace vornak {
namespace {

// The names of the enabled commands, "(checked)" after checked ones.
std::string Enabled(const MainWindowState& state) {
  MainCommandStates states = Evaluate(state);
  std::string names;
  for (size_t i = 0; i < kMainCommands.size(); ++i) {
    if (!states[i].enabled) continue;
    if (!names.empty()) names += " ";
    names += std::string(kMainCommands[i].name) + (states[i].checked ? "(checked)" : "");
  }
  return names;
}

// Adds the row's keys to keys; a key there already is reported.
template <size_t N>
void CollectKeys(const std::array<CommandRow, N>& rows, std::map<std::string, std::string>& keys) {
  for (const CommandRow& row : rows) {
    std::string_view rest = row.shortcut;
    while (!rest.empty()) {
      const size_t end = rest.find("; ");
      const std::string key(rest.substr(0, end));
      auto [at, added] = keys.emplace(key, std::string(row.name));
      EXPECT_TRUE(added) << key << " of " << row.name << " is " << at->second << "'s already";
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    }
  }
}

// The project window's actions join the main window's menus, so its keys
// and names share the main window's scope.
TEST(MainCommandsTest, NoKeyOrNameServesTwoCommands) {
  std::map<std::string, std::string> keys;
  CollectKeys(kMainCommands, keys);
  CollectKeys(kProjectCommands, keys);
  EXPECT_EQ(keys.at("Ctrl+S"), "pI_Save");
  EXPECT_EQ(keys.at("Del"), "pI_Del");

  std::set<std::string_view> names;
  for (const CommandRow& row : kMainCommands) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_EQ(row.name.rfind("pI_", 0), 0u) << row.name;
    EXPECT_FALSE(row.hint.empty()) << row.name;
  }
}

TEST(MainCommandsTest, MenusHoldEveryCommandWithDistinctMnemonics) {
  std::set<char> titles;
  std::map<std::string_view, int> shown;
  for (const MenuLayout& menu : kMenuBar) {
    EXPECT_TRUE(titles.insert(MnemonicOf(menu.title)).second) << menu.title;
    std::map<char, std::string_view> letters;
    for (size_t i = 0; i < menu.count; ++i) {
      const std::string_view caption = CaptionOf(menu.items[i]);
      if (caption.empty()) continue;  // a separator
      ++shown[caption];
      if (char letter = MnemonicOf(caption)) {
        auto [at, added] = letters.emplace(letter, caption);
        EXPECT_TRUE(added) << menu.title << ": " << caption << " and " << at->second;
      }
    }
  }
  for (const CommandRow& row : kMainCommands) EXPECT_EQ(shown[row.caption], 1) << row.name;
  // The project window's own "计算" is the main window's in the menu.
  for (const CommandRow& row : kProjectCommands) {
    if (row.name != "pI_Calculate") {
      EXPECT_EQ(shown[row.caption], 1) << row.name;
    }
  }
}

TEST(MainCommandsTest, MnemonicIsTheLetterAfterTheAmpersand) {
  EXPECT_EQ(MnemonicOf("保存(&S)"), 'S');
  EXPECT_EQ(MnemonicOf("打开(&o)..."), 'O');
  EXPECT_EQ(MnemonicOf("R&&D"), 0);
  EXPECT_EQ(MnemonicOf("计算"), 0);
  EXPECT_EQ(MnemonicOf("&"), 0);
}

TEST(MainCommandsTest, EachStateEnablesWhatApplies) {
  const std::string always =
      "pI_New pI_Open pI_PrintSetup pI_Exit pI_BasicBar(checked) pI_OperationBar(checked) pI_SystemParams "
      "pI_Settings pI_Alarms pI_GridDefs pI_About pI_ShowSlabResults pI_Help pI_InputHelp pI_DefDir pI_Summary";
  const std::string project =
      "pI_New pI_Open pI_Close pI_Save pI_SaveAs pI_Password pI_PrintSetup pI_Exit pI_PostEdit "
      "pI_BasicBar(checked) pI_OperationBar(checked) pI_ShowGjLong pI_ShowCshLong pI_ProjectParams pI_CalcParams "
      "pI_Calculate pI_SystemParams pI_Settings pI_Alarms pI_GridDefs pI_Cascade pI_Tile pI_ArrangeIcons "
      "pI_MinimizeAll pI_About";
  struct Case {
    const char* what;
    MainWindowState state;
    std::string enabled;
  } cases[] = {
      {"no window open", {}, always},
      {"no window, recent files, a calculator, tool bars hidden, slab results shown",
       {kNoWindow, false, false, false, false, false, false, true, true, 0, 0, true},
       "pI_New pI_Open pI_Reopen pI_PrintSetup pI_Exit pI_BasicBar pI_OperationBar pI_SystemParams pI_Settings "
       "pI_Alarms pI_GridDefs pI_Calculator pI_About pI_ShowSlabResults(checked) pI_Help pI_InputHelp pI_DefDir "
       "pI_Summary"},
      {"a project window on a node's tiles: no view to zoom", {kProjectWindow},
       project + " pI_ShowSlabResults pI_Help pI_InputHelp pI_DefDir pI_Summary pI_RebarLibrary pI_StirrupLibrary pI_TemplateLibrary"},
      {"a project window on a record's figure",
       {kProjectWindow, true, true, false, false, false, false, false, false, 1.5},
       project + " pI_FitWindow pI_FitWidth pI_Zoom1 pI_ZoomRect pI_Pan pI_ShowSlabResults pI_Help pI_InputHelp pI_DefDir "
                 "pI_Summary pI_RebarLibrary pI_StirrupLibrary pI_TemplateLibrary"},
      {"a project window on a table of 3 pages, switches on, a parameter change to undo",
       {kProjectWindow, true, true, true, true, true, true, false, false, 1, 3},
       "pI_New pI_Open pI_Close pI_Save pI_SaveAs pI_Password pI_Print pI_PrintSetup pI_ExportTable pI_Exit "
       "pI_PostEdit pI_BasicBar(checked) pI_OperationBar(checked) pI_ShowGjLong(checked) pI_ShowCshLong(checked) "
       "pI_ProjectParams pI_CalcParams pI_UndoParams pI_Calculate pI_SystemParams pI_Settings pI_Alarms "
       "pI_GridDefs pI_Cascade pI_Tile pI_ArrangeIcons pI_MinimizeAll pI_About pI_FitWindow pI_FitWidth pI_Zoom1 "
       "pI_ReportPage pI_ShowSlabResults pI_Help pI_InputHelp pI_DefDir pI_Summary pI_RebarLibrary pI_StirrupLibrary pI_TemplateLibrary"},
      {"an empty table: no page to turn to",
       {kProjectWindow, true, true, false, false, false, true, false, false, 1, 0},
       "pI_New pI_Open pI_Close pI_Save pI_SaveAs pI_Password pI_Print pI_PrintSetup pI_ExportTable pI_Exit "
       "pI_PostEdit pI_BasicBar(checked) pI_OperationBar(checked) pI_ShowGjLong pI_ShowCshLong pI_ProjectParams "
       "pI_CalcParams pI_Calculate pI_SystemParams pI_Settings pI_Alarms pI_GridDefs pI_Cascade pI_Tile "
       "pI_ArrangeIcons pI_MinimizeAll pI_About pI_FitWindow pI_FitWidth pI_Zoom1 pI_ShowSlabResults pI_Help "
       "pI_InputHelp pI_DefDir pI_Summary pI_RebarLibrary pI_StirrupLibrary pI_TemplateLibrary"},
      {"a project's switches and zoom do not show without its window",
       {kNoWindow, true, true, true, true, true, true, false, false, 2, 4}, always},
  };
  // The system library's editors open with or without a window.
  const std::string systemLibrary = " pI_SysRebarLibrary pI_SysStirrupLibrary pI_SysTemplateLibrary";
  for (const Case& c : cases) EXPECT_EQ(Enabled(c.state), c.enabled + systemLibrary) << c.what;
  MainWindowState none;
  EXPECT_FALSE(Evaluate(none)[static_cast<size_t>(MainCommand::Calculator)].visible);
  // The zoom item is a display: shown with a view, never enabled.
  const auto zoomItem = [](const MainWindowState& state) { return Evaluate(state)[size_t(MainCommand::ZoomInfo)]; };
  EXPECT_FALSE(zoomItem(none).visible);
  MainWindowState figure{kProjectWindow};
  figure.zoom = 0.5;
  EXPECT_TRUE(zoomItem(figure).visible);
  EXPECT_FALSE(zoomItem(figure).enabled);
}

TEST(MainCommandsTest, ButtonTextDropsTheMnemonic) {
  const std::pair<const char*, const char*> cases[] = {
      {"满窗口显示(&W)", "满窗口显示"}, {"&H 帮助", "帮助"},     {"&P 打印...", "打印"},
      {"另存为..(&A)", "另存为.."},     {"&A关于", "关于"},     {"1:1显示(&1)", "1:1显示"},
      {"计算", "计算"},
  };
  for (auto [caption, text] : cases) EXPECT_EQ(ButtonText(caption), text) << caption;
}

TEST(MainCommandsTest, ZoomCaptionIsWholePercent) {
  EXPECT_EQ(ZoomCaption(1.5), "当前比例: 150%");
  EXPECT_EQ(ZoomCaption(0.333), "当前比例: 33%");
  EXPECT_EQ(ZoomCaption(1), "当前比例: 100%");
}

}  // namespace
}  // namespace vornak
