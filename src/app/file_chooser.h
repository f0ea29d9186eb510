// FileChooser: the program's file dialogs: "打开" with the project and
// cutting-list filter, and the save dialog the project lifecycle asks through
// ("保存文件"), which leaves the question about an existing file to it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "project/project_file_hooks.h"

namespace vornak {

// Filters in the "描述|*.EXT|描述|*.EXT" form as Qt's ";;" list.
QString QtFilterOf(std::string_view filter);

class FileChooser {
 public:
  explicit FileChooser(QWidget* parent = nullptr) : parent_(parent) {}
  // The open dialog with the project filter; nullopt on Cancel.
  std::optional<std::string> ChooseOpen(const std::string& suggested) const;
  // The save dialog the request describes; the default extension is added
  // to a bare name.  It never asks about overwriting: the caller does.
  std::optional<std::filesystem::path> ChooseSave(const SaveFileRequest& request) const;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace vornak
