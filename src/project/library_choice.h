// The project's choice windows as functions: a template of a kind
// ("选择输入组件") and a stirrup layout of the project's layout library.
// Both answer the chosen number, or nothing when the user cancels.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vornak {

class TGjCustomProject;

// The templates CollectLibrary offers for kind (the project's first, then
// the system library's), chosen through the prompt and positioned on
// current; nothing when there are none or the user cancels.
std::optional<std::string> ChooseTemplate(const TGjCustomProject& project, int kind, const std::string& current);

// The layout window in choice mode, installed by the desktop program.
using LayoutChooser = std::function<std::optional<std::string>(TGjCustomProject& project, const std::string& current)>;
void SetLayoutChooser(LayoutChooser chooser);

// A stirrup layout of the project's GjPjk, opened on current: the installed
// chooser, or without one the prompt's choice among the layout numbers.
std::optional<std::string> ChooseLayout(TGjCustomProject& project, const std::string& current);

}  // namespace vornak
