// Which commands of the project window apply: a table of window states and
// the commands each leaves enabled.
#include <gtest/gtest.h>

#include <string>

#include "shell/project_commands.h"

namespace vornak {
namespace {

// The names of the enabled commands, "(checked)" after checked ones.
std::string Enabled(const ProjectWindowState& state) {
  ProjectCommandStates states = Evaluate(state);
  std::string names;
  for (size_t i = 0; i < kProjectCommands.size(); ++i) {
    if (!states[i].enabled) continue;
    if (!names.empty()) names += " ";
    names += std::string(kProjectCommands[i].name) + (states[i].checked ? "(checked)" : "");
  }
  return names;
}

TEST(ProjectCommandsTest, EachStateEnablesWhatApplies) {
  struct Case {
    const char* what;
    ProjectWindowState state;
    const char* enabled;
  } cases[] = {
      {"nothing selected", {}, "pI_GjPjk pI_Zglr"},
      {"an empty project's root", {NodeLevel::Root, false, 0},
       "pI_Add pI_DefIndexFx pI_DefIndexFc pI_DefIndex pI_Refresh pI_ShowList pI_GjPjk pI_Zglr"},
      {"a floor with records, clipboard full, undo possible, floor order",
       {NodeLevel::Floor, false, 4, true, true, false, false, true},
       "pI_Add pI_Del pI_Cut pI_Copy pI_Paste pI_Undo pI_Modify pI_Clone pI_Calculate pI_DefIndexFx "
       "pI_DefIndexFc(checked) pI_DefIndex pI_QuickReplace pI_CopyParams pI_ChangeByName pI_ReplaceByValue "
       "pI_TableInput pI_Refresh pI_ShowList pI_GjPjk pI_Zglr pI_SaveXld"},
      {"a class node is renamed, never cloned", {NodeLevel::Class, false, 2},
       "pI_Add pI_Del pI_Cut pI_Copy pI_Modify pI_Calculate pI_DefIndexFx pI_DefIndexFc pI_DefIndex "
       "pI_QuickReplace pI_CopyParams pI_ChangeByName pI_ReplaceByValue pI_TableInput pI_Refresh pI_ShowList pI_GjPjk pI_Zglr pI_SaveXld"},
      {"one record, redo possible, class order", {NodeLevel::Description, true, 1, false, false, true, true},
       "pI_Add pI_EditRecord pI_Del pI_Cut pI_Copy pI_Redo pI_Modify pI_Clone pI_Calculate "
       "pI_DefIndexFx(checked) pI_DefIndexFc pI_DefIndex pI_QuickReplace pI_CopyParams pI_ChangeByName "
       "pI_ReplaceByValue pI_TableInput pI_Refresh pI_ShowList pI_GjPjk pI_Zglr pI_SaveXld"},
      {"an empty floor cannot be cloned or calculated", {NodeLevel::Floor, false, 0},
       "pI_Add pI_Modify pI_DefIndexFx pI_DefIndexFc pI_DefIndex pI_Refresh pI_ShowList pI_GjPjk pI_Zglr"},
      {"a beam's record: its spans", {NodeLevel::Description, true, 1, false, false, false, false, false, false, true},
       "pI_Add pI_EditRecord pI_Del pI_Cut pI_Copy pI_Modify pI_Clone pI_Calculate pI_DefIndexFx pI_DefIndexFc "
       "pI_DefIndex pI_QuickReplace pI_CopyParams pI_ChangeByName pI_ReplaceByValue pI_TableInput pI_Refresh "
       "pI_ShowList pI_GjPjk pI_LiaPj pI_Zglr pI_SaveXld"},
      {"records shown as a list", {NodeLevel::Root, false, 0, false, false, false, false, false, true},
       "pI_Add pI_DefIndexFx pI_DefIndexFc pI_DefIndex pI_Refresh pI_ShowList(checked) pI_GjPjk pI_Zglr"},
  };
  for (const Case& c : cases) EXPECT_EQ(Enabled(c.state), c.enabled) << c.what;
}

TEST(ProjectCommandsTest, RowsHaveNamesCaptionsAndHints) {
  for (const CommandRow& row : kProjectCommands) {
    EXPECT_EQ(std::string(row.name).rfind("pI_", 0), 0u) << row.name;
    EXPECT_FALSE(row.caption.empty()) << row.name;
    EXPECT_FALSE(row.hint.empty()) << row.name;
  }
  EXPECT_EQ(Row(ProjectCommand::Undo).shortcut, "Ctrl+Z");
}

}  // namespace
}  // namespace vornak
