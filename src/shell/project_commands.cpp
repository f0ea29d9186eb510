// Which project-window commands apply.
#include "shell/project_commands.h"

namespace vornak {

ProjectCommandStates Evaluate(const ProjectWindowState& state) {
  ProjectCommandStates states{};
  auto set = [&](ProjectCommand command, bool enabled, bool checked = false) {
    CommandState& s = states[static_cast<size_t>(command)];
    s.enabled = enabled;
    s.checked = checked;
  };
  const bool node = state.level != NodeLevel::None;
  const bool records = state.recordsBelow > 0;
  const bool batch = node && records;
  set(ProjectCommand::Add, node);
  set(ProjectCommand::EditRecord, state.recordSelected);
  set(ProjectCommand::Delete, batch);
  set(ProjectCommand::Cut, batch);
  set(ProjectCommand::Copy, batch);
  set(ProjectCommand::Paste, node && state.clipboardHasRecords);
  set(ProjectCommand::Undo, state.canUndo);
  set(ProjectCommand::Redo, state.canRedo);
  // The levels whose text names something a record holds.
  const bool renamable = state.level == NodeLevel::Floor || state.level == NodeLevel::Class ||
                         state.level == NodeLevel::Number || state.level == NodeLevel::Description;
  set(ProjectCommand::Rename, renamable);
  // A class node is not cloned: its records would be copied onto themselves.
  const bool clonable = state.level == NodeLevel::Floor || state.level == NodeLevel::Number ||
                        state.level == NodeLevel::Description || state.level == NodeLevel::Kind;
  set(ProjectCommand::Clone, clonable && records);
  set(ProjectCommand::Calculate, batch);
  set(ProjectCommand::SaveCuttingList, batch);
  set(ProjectCommand::IndexByClass, node, state.indexByClass);
  set(ProjectCommand::IndexByFloor, node, state.indexByFloor);
  set(ProjectCommand::IndexOrder, node);
  set(ProjectCommand::QuickReplace, batch);
  set(ProjectCommand::CopyParameters, batch);
  set(ProjectCommand::ChangeByName, batch);
  set(ProjectCommand::ReplaceByValue, batch);
  set(ProjectCommand::TableInput, batch);
  set(ProjectCommand::Refresh, node);
  set(ProjectCommand::ShowAsList, node, state.showAsList);
  set(ProjectCommand::LayoutLibrary, true);  // the project's, whatever is selected
  set(ProjectCommand::BeamSpans, state.recordSelected && state.beamSelected);
  set(ProjectCommand::PileInput, true);  // new records, wherever the selection is
  return states;
}

}  // namespace vornak
