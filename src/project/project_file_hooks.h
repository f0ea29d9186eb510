// What the project lifecycle asks of the window layer besides the questions
// of the user prompt (persist/object/user_prompt.h): the save dialog, the password
// dialog, committing the grids' pending edits and the status line.  Every
// hook may be left empty: the lifecycle then runs without it (see each).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vornak {

class OpenProject;

// What the save dialog shows ("保存文件").
struct SaveFileRequest {
  std::string title;                   // "保存文件"
  std::filesystem::path directory;     // where the dialog starts
  std::string proposedName;            // the project name of a new project that has one, else FileName
  std::string defaultExtension;        // "GJW", added to a name without extension
  std::string filter;                  // "工程文件(*.GJW)|*.GJW|所有文件(*.*)|*.*"
};

// The three fields of the password dialog ("设置口令").
struct PasswordChange {
  std::string oldPassword;  // "原口令"; ignored when the project has no password
  std::string newPassword;
  std::string repeated;
};

struct ProjectFileHooks {
  // The save dialog: the chosen file, nullopt on Cancel.  The dialog does not
  // ask about an existing file: the lifecycle asks.  Without it, Save As
  // saves nothing.
  std::function<std::optional<std::filesystem::path>(const SaveFileRequest&)> chooseSaveFile;
  // The password dialog, its old-password field enabled when hasPassword;
  // nullopt on Cancel.  Without it, the prompt's InputPassword asks for the
  // fields one by one.
  std::function<std::optional<PasswordChange>(bool hasPassword)> askPasswordChange;
  // Commits the pending edits of the project's grids before a save.
  std::function<void(OpenProject&)> commitPendingEdits;
  // The status text ("正读入...", "正保存...", "完成", or empty after a
  // failure) and whether the hourglass cursor shows.
  std::function<void(std::string_view text, bool busy)> showStatus;
};

}  // namespace vornak
