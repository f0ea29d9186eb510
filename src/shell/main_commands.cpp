// Which main-window commands apply.
#include "shell/main_commands.h"

#include "persist/text/format.h"
#include "shell/shell_texts.h"

namespace vornak {

MainCommandStates Evaluate(const MainWindowState& state) {
  MainCommandStates states{};
  for (size_t i = 0; i < states.size(); ++i) states[i].enabled = (kMainCommandKinds[i] & state.activeKind) != 0;
  auto at = [&](MainCommand command) -> CommandState& { return states[static_cast<size_t>(command)]; };
  at(MainCommand::Reopen).enabled = state.recentFiles;
  at(MainCommand::BasicBar).checked = state.basicBarShown;
  at(MainCommand::OperationBar).checked = state.operationBarShown;
  const bool project = state.activeKind == kProjectWindow;
  at(MainCommand::ShowGjLong).checked = project && state.showGjLong;
  at(MainCommand::ShowCshLong).checked = project && state.showCshLong;
  at(MainCommand::UndoParams).enabled = project && state.canUndoParams;
  // Printing and export act on a table page, never on the figure.
  at(MainCommand::Print).enabled = project && state.tableShown;
  at(MainCommand::ExportTable).enabled = project && state.tableShown;
  at(MainCommand::Calculator).visible = state.calculatorFound;
  at(MainCommand::Calculator).enabled = state.calculatorFound;
  // The view commands act on the figure or the table the window shows.
  const bool view = project && state.zoom > 0;
  for (MainCommand command : {MainCommand::FitWindow, MainCommand::FitWidth, MainCommand::ZoomOne}) {
    at(command).enabled = view;
  }
  // A table has its own tools for the mouse.
  at(MainCommand::ZoomRect).enabled = view && !state.tableShown;
  at(MainCommand::Pan).enabled = view && !state.tableShown;
  at(MainCommand::ZoomInfo).enabled = false;  // a display, never a command
  at(MainCommand::ZoomInfo).visible = view;
  at(MainCommand::ReportPage).enabled = project && state.tableShown && state.reportPages > 0;
  at(MainCommand::ShowSlabResults).checked = state.showSlabResults;
  return states;
}

std::string ZoomCaption(double zoom) {
  return Format(shell_texts::kZoomCaptionFormat, {static_cast<Extended>(zoom * 100)});
}

std::string ButtonText(std::string_view caption) {
  std::string text(caption);
  if (text.size() > 2 && text[0] == '&' && text[1] != '&') {  // "&H 帮助", "&A关于"
    text.erase(0, text[2] == ' ' ? 3 : 2);
  }
  if (size_t open = text.find("(&"); open != std::string::npos && open + 3 < text.size() && text[open + 3] == ')')
    text.erase(open, 4);  // "保存(&S)"
  if (text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0) text.resize(text.size() - 3);
  return text;
}

std::string_view CaptionOf(const MenuItem& item) {
  if (const auto* main = std::get_if<MainCommand>(&item)) return Row(*main).caption;
  if (const auto* project = std::get_if<ProjectCommand>(&item)) return Row(*project).caption;
  return {};
}

char MnemonicOf(std::string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    char c = caption[i + 1];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return 0;
}

}  // namespace vornak
