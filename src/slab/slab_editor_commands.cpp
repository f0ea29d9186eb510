// The slab editor's commands as data and the rule of their states.
#include "slab/slab_editor_commands.h"

namespace vornak {

using C = SlabCommand;
using K = CommandKind;

// One row per command, each giving its identifier, caption (an "&" marks the menu accelerator),
// shortcut text, kind and hint; Redo lists two shortcuts separated by "; ". Check rows are the
// commands whose checked flag Evaluate sets. As a std::array, more than kSlabCommandCount rows
// fails to compile, while fewer would value-initialize the rest.
const std::array<CommandRow, kSlabCommandCount> kSlabCommands = {{
    {"pI_Clear", "&N 清空", "", K::Plain, "清空图形"},
    {"pI_Open", "&O 打开", "Ctrl+O", K::Plain, "从文件中读入图形"},
    {"pI_Save", "&S 保存", "Ctrl+S", K::Plain, "保存图形"},
    {"pI_SaveAs", "&A 另存为..", "", K::Plain, "另存为图形配筋文件"},
    {"pI_Calculate", "&C 计算", "", K::Plain, "计算钢筋, 结果标在钢筋上"},
    {"pI_Print", "&P 打印", "", K::Plain, "打印"},
    {"pI_PrintSetup", "打印设置", "", K::Plain, "打印设置"},
    {"pI_Exit", "&X 退出", "", K::Plain, "退出"},
    {"pI_Undo", "&U 恢复", "Ctrl+Z", K::Plain, "恢复"},
    {"pI_Redo", "&V 撤销恢复", "Ctrl+Y; Ctrl+Shift+Z", K::Plain, "撤销恢复"},
    {"pI_Cut", "剪切", "Ctrl+X", K::Plain, "剪切"},
    {"pI_Copy", "拷贝", "Ctrl+C", K::Plain, "拷贝"},
    {"pI_Paste", "粘贴", "Ctrl+V", K::Plain, "粘贴"},
    {"pI_AutoNumber", "钢筋自动编号", "", K::Plain, "钢筋自动编号"},
    {"pI_ReplaceXsFb", "分布系数替换", "", K::Plain, "分布系数替换"},
    {"pI_ReplaceXsCd", "长度系数替换", "", K::Plain, "长度系数替换"},
    {"pI_Add", "增加", "F2", K::Check, "增加"},
    {"pI_FreeSelect", "任意选择", "F3", K::Check, "自由选择"},
    {"pI_MoveSeveral", "多构件移动", "F4", K::Check, "多构件移动"},
    {"pI_SelectByKind", "分类选择", "F5", K::Check, "分类选择"},
    {"pI_MoveByKind", "分类移动", "F6", K::Check, "分类移动"},
    {"pI_Forward", "前移", "", K::Plain, "前移"},
    {"pI_Backward", "后移", "", K::Plain, "后移"},
    {"pI_Rotate", "旋转", "", K::Check, "旋转"},
    {"pI_Mirror", "镜像", "", K::Check, "块镜像复制"},
    {"pI_BlockMove", "位移", "", K::Check, "块两点移动"},
    {"pI_ZoomRect", "矩形框放大", "", K::Check, "选择框放大"},
    {"pI_Scroll", "滚动图纸", "", K::Check, "滚动图纸"},
    {"pI_FitWindow", "满窗口显示", "", K::Plain, "满窗口显示"},
    {"pI_FitWidth", "显示至窗口宽", "", K::Plain, "显示至窗口宽"},
    {"pI_ZoomIn", "放大25%", "", K::Plain, "放大25%"},
    {"pI_ZoomOut", "缩小25%", "", K::Plain, "缩小25%"},
    {"pI_Zoom1", "1:1显示", "", K::Plain, "1:1显示"},
    {"pI_NormalView", "普通视图", "", K::Check, "普通视图"},
    {"pI_PageView", "页面视图", "", K::Check, "页面视图"},
    {"pI_PositionHint", "位置提示", "", K::Check, "位置提示"},
    {"pI_IndexWindow", "索引窗", "", K::Plain, "图形列表"},
    {"pI_Distance", "两点距离", "", K::Plain, "两点距离"},
    {"pI_SlabArea", "板参数计算", "", K::Plain, "板参数计算"},
    {"pI_Calculator", "&C 计算器", "", K::Plain, "计算器"},
    {"pI_Sheet", "定义图纸", "", K::Check, "定义图纸"},
    {"pI_System", "坐标系", "", K::Check, "坐标系"},
    {"pI_OffsetAux", "偏主辅轴", "", K::Check, "偏主辅轴"},
    {"pI_TwoPointAux", "两点辅轴", "", K::Check, "两点辅轴"},
    {"pI_PointAngleAux", "点角辅轴", "", K::Check, "点角辅轴"},
    {"pI_ArcAux", "弧辅轴", "", K::Check, "弧辅轴"},
    {"pI_CircleAux", "圆辅轴", "", K::Check, "圆辅轴"},
    {"pI_LocatingPoint", "定位点", "", K::Check, "定位点"},
    {"pI_Column", "柱", "", K::Check, "柱"},
    {"pI_Beam", "梁", "", K::Check, "梁"},
    {"pI_Wall", "墙", "", K::Check, "墙"},
    {"pI_Slab", "板", "", K::Check, "板"},
    {"pI_Hole", "洞", "", K::Check, "洞"},
    {"pI_NegativeBar", "板负筋", "", K::Check, "板负筋"},
    {"pI_BottomBar", "板底筋", "", K::Check, "板底筋"},
    {"pI_TopBar", "板面筋", "", K::Check, "板面筋"},
    {"pI_BreakPoint", "钢筋断点", "", K::Check, "钢筋断点"},
    {"pI_Text", "文字", "", K::Check, "文字"},
    {"pI_Line", "线段", "", K::Check, "直线段"},
    {"pI_Figure", "图形", "", K::Check, "图形"},
    {"pI_OnePointRect", "一点矩形", "", K::Check, "自由矩形"},
    {"pI_TwoPointRect", "两点矩形", "", K::Check, "两点矩形"},
    {"pI_Circle", "圆", "", K::Check, "圆"},
    {"pI_Bow", "弓形", "", K::Check, "弓形"},
    {"pI_Polygon", "多边形", "", K::Check, "多边形"},
    {"pI_AddRectSystem", "添加直角坐标系", "", K::Plain, "添加直角坐标系"},
    {"pI_AddArcSystem", "添加弧坐标系", "", K::Plain, "添加弧坐标系"},
    {"pI_JoinSystems", "坐标系拼接", "", K::Plain, "坐标系拼接"},
    {"pI_CutAux", "剪切辅轴", "", K::Plain, "剪切辅轴"},
    {"pI_FreeSnap", "自由定位", "", K::Check, "自由定位"},
    {"pI_SystemSnap", "坐标系交点定位", "", K::Check, "坐标系交点定位"},
    {"pI_AxisSnap", "轴线及定位点定位", "", K::Check, "轴线及定位点定位"},
    {"pI_VectorInput", "矢量方式定位或块移动", "", K::Plain, "矢量方式定位或块移动"},
    {"pI_AngleInput", "角度加偏移定位或块移动", "", K::Plain, "角度加偏移定位或块移动"},
    {"pI_Continuous", "是否连续画梁", "", K::Check, "是否连续画梁"},
    {"pI_ArcMode", "画直线或弧线", "", K::Check, "画直线或弧线"},
    {"pI_BackPoint", "后退一个点", "", K::Plain, "后退一个点"},
    {"pI_FinishFigure", "结束多点图", "", K::Plain, "结束多点图"},
    {"pI_NoOffset", "不偏移", "", K::Check, "不偏移"},
    {"pI_AxisOffset", "轴线偏移", "", K::Check, "轴线偏移"},
    {"pI_AngleOffset", "角度偏移", "", K::Check, "角度偏移"},
    {"pI_VectorOffset", "矢量偏移", "", K::Check, "矢量偏移"},
    {"pI_FeatureMove", "特征移动", "", K::Check, "特征移动"},
    {"pI_XMove", "X 轴移动(Ctrl)", "", K::Check, "X 轴移动(Ctrl)"},
    {"pI_YMove", "Y 轴移动(Shift)", "", K::Check, "Y 轴移动(Shift)"},
    {"pI_ObliqueMove", "斜线移动", "", K::Check, "斜线移动"},
    {"pI_FreeMove", "自由移动(Alt)", "", K::Check, "自由移动(Alt)"},
    {"pI_ShowNegative", "负筋", "F10", K::Check, "显示负筋"},
    {"pI_ShowBottom", "底筋", "F11", K::Check, "显示底筋"},
    {"pI_ShowTop", "面筋", "F12", K::Check, "显示面筋"},
    {"pI_ShowResults", "计算结果", "F9", K::Check, "显示计算结果"},
    {"pI_ShowAux", "辅轴", "F8", K::Check, "显示辅轴"},
    {"pI_ShowRange", "分布长度", "F7", K::Check, "显示分布指示线"},
    {"pI_ShowText", "钢筋参数", "Shift+F6", K::Check, "显示钢筋参数"},
    {"pI_About", "&A关于", "", K::Plain, "关于"},
}};

// Pairs each drawing-kind command with the slab_kind it starts; KindCommand searches it and
// Evaluate checks from it. Rotate, Mirror, BlockMove, Zoom and Scroll kinds are not here, and
// Evaluate checks them by hand.
const std::array<SlabKindCommand, 20> kSlabKindCommands = {{
    {C::Sheet, slab_kind::kSheet},
    {C::System, slab_kind::kSystem},
    {C::OffsetAux, slab_kind::kOffsetAux},
    {C::TwoPointAux, slab_kind::kTwoPointAux},
    {C::PointAngleAux, slab_kind::kPointAngleAux},
    {C::ArcAux, slab_kind::kArcAux},
    {C::CircleAux, slab_kind::kCircleAux},
    {C::LocatingPoint, slab_kind::kLocatingPoint},
    {C::Column, slab_kind::kColumn},
    {C::Beam, slab_kind::kBeam},
    {C::Wall, slab_kind::kWall},
    {C::Slab, slab_kind::kSlab},
    {C::Hole, slab_kind::kHole},
    {C::NegativeBar, slab_kind::kNegativeBar},
    {C::BottomBar, slab_kind::kBottomBar},
    {C::TopBar, slab_kind::kTopBar},
    {C::BreakPoint, slab_kind::kBreakPoint},
    {C::Text, slab_kind::kText},
    {C::Line, slab_kind::kLine},
    {C::Figure, slab_kind::kFigure},
}};

// Linear search over the 20 rows, first match wins. For example, slab_kind::kRotate matches no row
// and yields C::Count.
SlabCommand KindCommand(int32_t kind) {
  for (const SlabKindCommand& row : kSlabKindCommands) {
    if (row.kind == kind) return row.command;
  }
  // C::Count stands for "no command" because it is never a real command.
  return C::Count;
}

namespace {
// The groups below use C::Count as a separator marker, so whoever builds menus or toolbars from
// them must treat Count as a separator, not look it up in kSlabCommands.
constexpr C kSep = C::Count;
}

// Built once on first call and returned by reference; each group is a title and its commands in
// display order, separators included.
const std::vector<SlabCommandGroup>& SlabEditorMenus() {
  static const std::vector<SlabCommandGroup> menus = {
      {"文件", {C::Clear, C::Open, C::Save, C::SaveAs, kSep, C::Calculate, kSep, C::Print, C::PrintSetup, kSep,
                C::Exit}},
      {"编辑", {C::Undo, C::Redo, kSep, C::Cut, C::Copy, C::Paste, kSep, C::AutoNumber, C::ReplaceDistribution,
                C::ReplaceLength}},
      {"构件操作", {C::Add, C::FreeSelect, C::MoveSeveral, C::SelectByKind, C::MoveByKind, kSep, C::Forward,
                    C::Backward, kSep, C::Rotate, C::Mirror, C::BlockMove}},
      {"图形类型", {C::Sheet, C::System, C::OffsetAux, C::TwoPointAux, C::PointAngleAux, C::ArcAux, C::CircleAux,
                    C::LocatingPoint, kSep, C::Column, C::Beam, C::Wall, C::Slab, C::Hole, kSep, C::NegativeBar,
                    C::BottomBar, C::TopBar, C::BreakPoint, kSep, C::Text, C::Line, C::Figure, kSep,
                    C::OnePointRect, C::TwoPointRect, C::Circle, C::Bow, C::Polygon}},
      {"定位", {C::AddRectSystem, C::AddArcSystem, C::JoinSystems, C::CutAux, kSep, C::FreeSnap, C::SystemSnap,
                C::AxisSnap, kSep, C::NoOffset, C::AxisOffset, C::AngleOffset, C::VectorOffset, kSep,
                C::FeatureMove, C::XMove, C::YMove, C::ObliqueMove, C::FreeMove}},
      {"显示", {C::ZoomRect, C::Scroll, C::FitWindow, C::FitWidth, C::ZoomIn, C::ZoomOut, C::Zoom1, kSep,
                C::NormalView, C::PageView, C::PositionHint, C::IndexWindow, kSep, C::ShowNegative, C::ShowBottom,
                C::ShowTop, C::ShowResults, C::ShowAux, C::ShowRange, C::ShowText}},
      {"工具", {C::Distance, C::SlabArea, C::Calculator}},
      {"帮助", {C::About}},
  };
  return menus;
}

// Continuous, ArcMode, BackPoint and FinishFigure appear only here, not in the menus, so
// Evaluate's visibility rules for them act only on the toolbar.
const std::vector<SlabCommandGroup>& SlabEditorToolBars() {
  static const std::vector<SlabCommandGroup> bars = {
      {"基本操作", {C::Clear, C::Open, C::Save, C::Print, kSep, C::Undo, C::Redo, C::Cut, C::Copy, C::Paste, kSep,
                    C::ZoomRect, C::Scroll, C::FitWindow, C::FitWidth, C::ZoomIn, C::ZoomOut, C::Zoom1, kSep,
                    C::NormalView, C::PageView}},
      {"构件操作", {C::Add, C::FreeSelect, C::MoveSeveral, C::SelectByKind, C::MoveByKind, kSep, C::Forward,
                    C::Backward, C::Rotate, C::Mirror, C::BlockMove}},
      {"图形类型", {C::Sheet, C::System, C::OffsetAux, C::TwoPointAux, C::PointAngleAux, C::ArcAux, C::CircleAux,
                    C::LocatingPoint, C::Column, C::Beam, C::Wall, C::Slab, C::Hole, C::NegativeBar, C::BottomBar,
                    C::TopBar, C::BreakPoint, C::Text, C::Line, C::Figure, kSep, C::OnePointRect, C::TwoPointRect,
                    C::Circle, C::Bow, C::Polygon}},
      {"定位工具", {C::FreeSnap, C::SystemSnap, C::AxisSnap, kSep, C::Continuous, C::ArcMode, C::BackPoint,
                    C::FinishFigure}},
      {"偏移方式", {C::NoOffset, C::AxisOffset, C::AngleOffset, C::VectorOffset, kSep, C::FeatureMove, C::XMove,
                    C::YMove, C::ObliqueMove, C::FreeMove}},
      {"其他工具", {C::AddRectSystem, C::AddArcSystem, C::JoinSystems, C::CutAux, kSep, C::Distance, C::SlabArea,
                    C::AutoNumber, C::Calculate}},
      {"显示", {C::ShowNegative, C::ShowBottom, C::ShowTop, C::ShowResults, C::ShowAux, C::ShowRange,
                C::ShowText}},
  };
  return bars;
}

// Builds the states from nothing on each call: every flag starts at CommandState's defaults and
// only the ones set below follow the editor state, so nothing carries over from a previous
// evaluation.
SlabCommandStates Evaluate(const SlabEditorState& s) {
  SlabCommandStates states{};
  // Indexes the result by the command's enum value, the same position it has in kSlabCommands.
  auto at = [&states](C c) -> CommandState& { return states[static_cast<size_t>(c)]; };
  auto check = [&](C c, bool on) { at(c).checked = on; };
  using M = SlabOperationMode;
  // The five operation modes act as a radio group: at most one is checked, the one equal to
  // s.mode.
  check(C::Add, s.mode == M::Add);
  check(C::FreeSelect, s.mode == M::FreeSelect);
  check(C::MoveSeveral, s.mode == M::MoveSeveral);
  check(C::SelectByKind, s.mode == M::SelectByKind);
  check(C::MoveByKind, s.mode == M::MoveByKind);
  // These transient tools are checked by comparing the kind directly, since they have no row in
  // kSlabKindCommands.
  check(C::Rotate, s.kind == slab_kind::kRotate);
  check(C::Mirror, s.kind == slab_kind::kMirror);
  check(C::BlockMove, s.kind == slab_kind::kBlockMove);
  check(C::ZoomRect, s.kind == slab_kind::kZoom);
  check(C::Scroll, s.kind == slab_kind::kScroll);
  // Each drawing-kind command is checked only while the editor's current kind is the one it
  // starts.
  for (const SlabKindCommand& row : kSlabKindCommands) check(row.command, s.kind == row.kind);
  const C shapes[] = {C::OnePointRect, C::TwoPointRect, C::Circle, C::Bow, C::Polygon};
  // The shape's enum value is used as a position in this list, e.g. a shape with value 2 checks
  // Circle alone; a value of 5 or more leaves all five unchecked.
  for (size_t i = 0; i < 5; ++i) check(shapes[i], static_cast<size_t>(s.shape) == i);
  const C offsets[] = {C::NoOffset, C::AxisOffset, C::AngleOffset, C::VectorOffset};
  // Same rule for the offset, e.g. value 3 checks VectorOffset and clears the other three.
  for (size_t i = 0; i < 4; ++i) check(offsets[i], static_cast<size_t>(s.offset) == i);
  const C moves[] = {C::FeatureMove, C::XMove, C::YMove, C::ObliqueMove, C::FreeMove};
  // Same rule for the move style: value 0 checks FeatureMove, value 4 FreeMove.
  for (size_t i = 0; i < 5; ++i) check(moves[i], static_cast<size_t>(s.move) == i);
  // Snap modes 0, 2 and 3 each check one button; snap mode 1, or any other value, leaves all three
  // unchecked.
  check(C::FreeSnap, s.snapMode == 0);
  check(C::SystemSnap, s.snapMode == 2);
  check(C::AxisSnap, s.snapMode == 3);
  // The display toggles simply mirror their flags.
  check(C::ShowNegative, s.showNegative);
  check(C::ShowBottom, s.showBottom);
  check(C::ShowTop, s.showTop);
  check(C::ShowResults, s.showResults);
  check(C::ShowAux, s.showAux);
  check(C::ShowRange, s.showRange);
  check(C::ShowText, s.showText);
  check(C::PositionHint, s.positionHint);
  // NormalView and PageView are complements, so exactly one of them is checked.
  check(C::NormalView, !s.pageView);
  check(C::PageView, s.pageView);

  // The point-tool buttons only while adding, as the tool offers them.
  const bool adding = s.mode == M::Add;
  // Multi-point buttons need an adding mode and a multi-point tool that is not also a two-point
  // tool; with multiPointTool and twoPointTool both true, multi is false and BackPoint and
  // FinishFigure are hidden.
  const bool multi = adding && s.multiPointTool && !s.twoPointTool;
  at(C::BackPoint).visible = multi;
  at(C::FinishFigure).visible = multi;
  // ArcMode also needs the tool to allow arcs, so it is hidden for a multi-point tool with
  // allowsArc false.
  at(C::ArcMode).visible = multi && s.allowsArc;
  // The checked flag is set whatever the visibility, so the button shows the current arc mode
  // whenever it reappears.
  check(C::ArcMode, s.arcMode);
  // Continuous shows only for a two-point tool that permits continuous drawing, and only while
  // adding.
  at(C::Continuous).visible = adding && s.twoPointTool && s.continuousAllowed;
  check(C::Continuous, s.continuous);

  // Undo and Redo follow the editor's history flags.
  at(C::Undo).enabled = s.canUndo;
  at(C::Redo).enabled = s.canRedo;
  // Cut, Copy, Forward and Backward need a selection; Paste is not touched here and keeps its
  // default state.
  at(C::Cut).enabled = s.hasSelection;
  at(C::Copy).enabled = s.hasSelection;
  at(C::Forward).enabled = s.hasSelection;
  at(C::Backward).enabled = s.hasSelection;
  // Calculator depends only on whether a calculator is available.
  at(C::Calculator).enabled = s.calculatorAvailable;
  // Returned by value: the caller applies these flags to its actions and calls Evaluate again
  // whenever the editor state changes.
  return states;
}

}  // namespace vornak
