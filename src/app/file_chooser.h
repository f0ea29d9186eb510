// FileChooser: the file dialogs of the program, as the callbacks the
// project-file code asks through ("which file to open", "save as").
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vornak {

// A file name chosen by the user, or nothing when cancelled.
using ChooseFile = std::function<std::optional<std::string>(const std::string& suggested)>;

// Filters in the "描述|*.EXT|描述|*.EXT" form as Qt's ";;" list.
QString QtFilterOf(std::string_view filter);

class FileChooser {
 public:
  explicit FileChooser(QWidget* parent = nullptr) : parent_(parent) {}
  // The open dialog with the project filter.
  std::optional<std::string> ChooseOpen(const std::string& suggested) const;
  // The save dialog with the project filter; ".GJW" is added to a bare name.
  std::optional<std::string> ChooseSave(const std::string& suggested) const;
  ChooseFile OpenCallback() const {
    return [this](const std::string& s) { return ChooseOpen(s); };
  }
  ChooseFile SaveCallback() const {
    return [this](const std::string& s) { return ChooseSave(s); };
  }

 private:
  QPointer<QWidget> parent_;
};

}  // namespace vornak
