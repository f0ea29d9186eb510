// The commands of the slab editor window, one row each (name, caption,
// shortcut, kind, hint), its menus and tool bars as lists of them, and the
// rule that says which are checked, shown and enabled for the editor's
// state.  The window builds its actions from these rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "drawing/command_table.h"
#include "drawing/doc_view.h"
#include "drawing/figures_doc.h"
#include "slab/slab_editor_kinds.h"

namespace vornak {

enum class SlabCommand : uint8_t {
  // 文件
  Clear, Open, Save, SaveAs, Calculate, Print, PrintSetup, Exit,
  // 编辑
  Undo, Redo, Cut, Copy, Paste, AutoNumber, ReplaceDistribution, ReplaceLength,
  // 构件操作
  Add, FreeSelect, MoveSeveral, SelectByKind, MoveByKind, Forward, Backward, Rotate, Mirror, BlockMove,
  // 显示
  ZoomRect, Scroll, FitWindow, FitWidth, ZoomIn, ZoomOut, Zoom1, NormalView, PageView, PositionHint,
  IndexWindow,
  // 其他工具
  Distance, SlabArea, Calculator,
  // 图形类型 (placing buttons, one group)
  Sheet, System, OffsetAux, TwoPointAux, PointAngleAux, ArcAux, CircleAux, LocatingPoint, Column, Beam,
  Wall, Slab, Hole, NegativeBar, BottomBar, TopBar, BreakPoint, Text, Line, Figure,
  // outline shapes
  OnePointRect, TwoPointRect, Circle, Bow, Polygon,
  // coordinate systems and auxiliary axes
  AddRectSystem, AddArcSystem, JoinSystems, CutAux,
  // 定位工具
  FreeSnap, SystemSnap, AxisSnap, VectorInput, AngleInput, Continuous, ArcMode, BackPoint, FinishFigure,
  // 偏移方式
  NoOffset, AxisOffset, AngleOffset, VectorOffset,
  // move modes
  FeatureMove, XMove, YMove, ObliqueMove, FreeMove,
  // display toggles
  ShowNegative, ShowBottom, ShowTop, ShowResults, ShowAux, ShowRange, ShowText,
  About,
  Count
};

inline constexpr size_t kSlabCommandCount = static_cast<size_t>(SlabCommand::Count);
extern const std::array<CommandRow, kSlabCommandCount> kSlabCommands;

inline const CommandRow& Row(SlabCommand command) { return kSlabCommands[static_cast<size_t>(command)]; }

// The kind code a placing command sets, or nothing for another command.
struct SlabKindCommand {
  SlabCommand command;
  int32_t kind;
};
extern const std::array<SlabKindCommand, 20> kSlabKindCommands;
// The command of a kind code (Count for none).
SlabCommand KindCommand(int32_t kind);

// A menu or a tool bar: its caption and commands (Count: a separator).
struct SlabCommandGroup {
  std::string_view caption;
  std::vector<SlabCommand> commands;
};
const std::vector<SlabCommandGroup>& SlabEditorMenus();
const std::vector<SlabCommandGroup>& SlabEditorToolBars();

// What the rule reads of the editor.
struct SlabEditorState {
  SlabOperationMode mode = SlabOperationMode::FreeSelect;
  int32_t kind = slab_kind::kColumn;
  SlabShapeKind shape = SlabShapeKind::Polygon;
  OffsetInputMode offset = OffsetInputMode::AsClicked;
  MoveMode move = MoveMode::Feature;
  uint8_t snapMode = 0;
  bool showNegative = true, showBottom = true, showTop = true, showResults = false, showAux = true;
  bool showRange = false, showText = false, positionHint = true;
  bool pageView = false;
  // The current tool: a multi-point tool (allowing arcs, in arc mode), or a
  // two-point tool (offering continuous drawing, drawing continuously).
  bool multiPointTool = false, allowsArc = false, arcMode = false;
  bool twoPointTool = false, continuousAllowed = false, continuous = false;
  bool canUndo = false, canRedo = false;
  bool hasSelection = false;
  bool calculatorAvailable = false;
};

using SlabCommandStates = std::array<CommandState, kSlabCommandCount>;
SlabCommandStates Evaluate(const SlabEditorState& state);

}  // namespace vornak
