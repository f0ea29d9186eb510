// Command tables: one row per command of a window or menu (its name, the
// caption quoted exactly, its shortcut and kind), and the state a window's
// pure Evaluate function gives each row.  Menus and tool bars are lists of
// command ids; QActions are built from the rows (uikit/command_actions.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vornak {

enum class CommandKind : uint8_t { Plain, Check, Separator };

struct CommandRow {
  std::string_view name;           // "pI_Save": objectName, scenario steps, tests
  std::string_view caption;        // shown as it is: "保存"
  std::string_view shortcut = {};  // "Ctrl+S" (several separated by "; ") or empty
  CommandKind kind = CommandKind::Plain;
  std::string_view hint = {};      // the status bar's text while the pointer is on it
};

struct CommandState {
  bool enabled = true;
  bool visible = true;
  bool checked = false;
};

}  // namespace vornak
