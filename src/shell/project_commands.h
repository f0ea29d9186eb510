// The commands of the project window: the tree's menu, the record list's
// menu and the component menu of the main window, one row each, and the one
// rule that says which of them apply to what the window shows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "drawing/command_table.h"

namespace vornak {

enum class ProjectCommand : uint8_t {
  Add,             // 增加: a new component through "定义数据项参数"
  EditRecord,      // the selected record's values in "定义数据项参数"
  Delete,
  Cut,
  Copy,
  Paste,
  Undo,
  Redo,
  Rename,          // the node's text (floor, class, component number, description)
  Clone,
  Calculate,
  IndexByClass,    // 构件检索
  IndexByFloor,    // 层检索
  IndexOrder,      // 检索次序
  QuickReplace,    // 快速图形替换
  CopyParameters,  // 整图拷贝参数
  ChangeByName,    // 参数按名称统一修改
  ReplaceByValue,  // 参数按值统一替换
  TableInput,      // 参数表格: the node's records as a table
  Refresh,
  ShowAsList,      // a node's records as a list instead of tiles
  LayoutLibrary,   // 箍筋配筋库: the project's stirrup layouts in "箍筋配筋管理"
  BeamSpans,       // 梁配筋: the selected beam's spans in the same window
  PileInput,       // 输入桩数据: records of precast piles from their codes
  SaveCuttingList, // 保存料单: the selected node's cutting list as a ".GXW" file
  Count
};

inline constexpr std::array<CommandRow, static_cast<size_t>(ProjectCommand::Count)> kProjectCommands = {{
    {"pI_Add", "增加", "Ins", CommandKind::Plain, "增加构件: 定义数据项参数"},
    {"pI_EditRecord", "构件参数", "", CommandKind::Plain, "修改所选构件的楼层、分项、编号、个数和图形"},
    {"pI_Del", "删除", "Del", CommandKind::Plain, "删除所选节点下的构件"},
    {"pI_Cut", "剪切", "Ctrl+X", CommandKind::Plain, "剪切所选节点下的构件"},
    {"pI_Copy", "复制", "Ctrl+C", CommandKind::Plain, "复制所选节点下的构件"},
    {"pI_Paste", "粘贴", "Ctrl+V", CommandKind::Plain, "粘贴构件"},
    {"pI_Undo", "恢复", "Ctrl+Z", CommandKind::Plain, "撤消上一次修改"},
    {"pI_Redo", "重做", "Ctrl+Shift+Z; Ctrl+Y", CommandKind::Plain, "重做撤消的修改"},
    {"pI_Modify", "修改", "F2", CommandKind::Plain, "修改节点内容"},
    {"pI_Clone", "克隆", "", CommandKind::Plain, "把所选节点的构件复制到另一层或另一构件编号"},
    {"pI_Calculate", "计算", "F9", CommandKind::Plain, "计算所选节点下的构件"},
    {"pI_DefIndexFx", "构件检索", "", CommandKind::Check, "按分项、构件编号、层号排列"},
    {"pI_DefIndexFc", "层检索", "", CommandKind::Check, "按层号、分项、构件编号排列"},
    {"pI_DefIndex", "检索次序", "", CommandKind::Plain, "定义树的检索次序"},
    {"pI_QuickReplace", "快速图形替换", "", CommandKind::Plain, "给所选构件换图"},
    {"pI_CopyParams", "整图拷贝参数", "", CommandKind::Plain, "把参数拷贝到同图的构件"},
    {"pI_ChangeByName", "参数按名称统一修改", "", CommandKind::Plain, "按参数名统一修改参数值"},
    {"pI_ReplaceByValue", "参数按值统一替换", "", CommandKind::Plain, "按参数值统一替换"},
    {"pI_TableInput", "参数表格", "", CommandKind::Plain, "以表格输入所选节点下的构件"},
    {"pI_Refresh", "刷新", "", CommandKind::Plain, "重建树"},
    {"pI_ShowList", "列表显示", "", CommandKind::Check, "节点的构件以列表显示,否则以图形显示"},
    {"pI_GjPjk", "箍筋配筋库", "", CommandKind::Plain, "管理工程的箍筋配筋库"},
    {"pI_LiaPj", "梁配筋", "", CommandKind::Plain, "编辑所选梁的各跨"},
    {"pI_Zglr", "输入桩数据", "", CommandKind::Plain, "按桩编号成批生成预制方桩的构件"},
    {"pI_SaveXld", "保存料单", "", CommandKind::Plain, "把所选节点的料单保存为下料单文件"},
}};

// The level of the selected tree node: which index field it stands for.
enum class NodeLevel : uint8_t { None, Root, Floor, Class, Number, Description, Kind };

// What the rule reads of the window; the window fills it.
struct ProjectWindowState {
  NodeLevel level = NodeLevel::None;
  bool recordSelected = false;   // the node is one record's leaf
  int recordsBelow = 0;          // records below the selected node
  bool clipboardHasRecords = false;
  bool canUndo = false;
  bool canRedo = false;
  bool indexByClass = false;     // the order "Fxgcdh,Gjbh,Csh,Srsm,Lx"
  bool indexByFloor = false;     // the order "Csh,Fxgcdh,Gjbh,Srsm,Lx"
  bool showAsList = false;       // a node's records as a list, not tiles
  bool beamSelected = false;     // the record is a beam with spans (kind 3)
};

using ProjectCommandStates = std::array<CommandState, kProjectCommands.size()>;

// Enabled and checked states of every command for the state.
ProjectCommandStates Evaluate(const ProjectWindowState& state);

inline const CommandRow& Row(ProjectCommand command) { return kProjectCommands[static_cast<size_t>(command)]; }

// The tree's context menu and the main window's component menu, in order;
// Count stands for a separator.
inline constexpr std::array<ProjectCommand, 29> kTreeMenu = {
    ProjectCommand::Add,          ProjectCommand::EditRecord,     ProjectCommand::Clone,
    ProjectCommand::Calculate,    ProjectCommand::SaveCuttingList, ProjectCommand::Count,          ProjectCommand::IndexByClass,
    ProjectCommand::IndexByFloor, ProjectCommand::IndexOrder,     ProjectCommand::Count,
    ProjectCommand::Delete,       ProjectCommand::Rename,         ProjectCommand::Copy,
    ProjectCommand::Cut,          ProjectCommand::Paste,          ProjectCommand::Undo,
    ProjectCommand::Redo,         ProjectCommand::Count,          ProjectCommand::QuickReplace,
    ProjectCommand::CopyParameters, ProjectCommand::ChangeByName, ProjectCommand::ReplaceByValue,
    ProjectCommand::TableInput,   ProjectCommand::LayoutLibrary,  ProjectCommand::BeamSpans,
    ProjectCommand::Count,        ProjectCommand::ShowAsList,     ProjectCommand::Count,
    ProjectCommand::PileInput,
};
// The record list's menu.
inline constexpr std::array<ProjectCommand, 6> kListMenu = {
    ProjectCommand::EditRecord, ProjectCommand::Delete, ProjectCommand::Cut,
    ProjectCommand::Copy,       ProjectCommand::Paste,  ProjectCommand::Undo,
};

}  // namespace vornak
