// The commands of the main window, one row each, the window kinds each one
// acts on, the rule that says which apply, and the menu bar as lists of ids.
// The project window's own commands (shell/project_commands.h) join the
// menus 编辑 and 工程 while a project window is active.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "drawing/command_table.h"
#include "shell/project_commands.h"

namespace vornak {

enum class MainCommand : uint8_t {
  New,
  Open,
  Reopen,         // the submenu of recent files
  Close,
  Save,
  SaveAs,
  Password,
  Print,          // the active window's current table
  PrintSetup,
  ExportTable,
  Exit,
  CommitEdits,    // 编辑 › 保存 (button 数据保存): the pending edits of the current record
  BasicBar,
  OperationBar,
  ShowGjLong,     // the tree shows a component's number with its count
  ShowCshLong,    // the tree shows a floor with its description
  ProjectParams,  // 工程参数: the project's system data
  CalcParams,     // the same dialog on its calculation page
  UndoParams,     // the project's system data before the last 工程参数
  Calculate,
  SystemParams,   // the program's default system data
  Settings,       // 系统配置
  Alarms,         // 设置报警值
  GridDefinitions,
  Calculator,
  Cascade,
  Tile,
  ArrangeIcons,
  MinimizeAll,
  About,
  // The view of the active page, the report pages, help.
  ZoomInfo,         // shows the zoom of the active page's view
  FitWindow,
  FitWidth,
  ZoomOne,
  ZoomRect,         // the rectangle zoom tool
  Pan,              // the scroll tool
  ReportPage,       // the page box of the tool bar
  ShowSlabResults,  // a slab node shows its bars' calculation marks
  Help,
  InputHelp,        // the help templates (图库填法说明)
  Dictionary,       // 英汉对应表: the labels of the names shown
  Summary,          // 多工程汇总: several project files summed into a new project
  // The active project's libraries in "图库管理".
  RebarLibrary,     // 钢筋图库 (mode 0)
  StirrupLibrary,   // 箍筋图库 (mode 2)
  TemplateLibrary,  // 组件图库 (mode 1)
  // The system library's, saved to "SysData.Bin" after asking.
  SystemRebarLibrary,
  SystemStirrupLibrary,
  SystemTemplateLibrary,
  Count
};

inline constexpr std::array<CommandRow, static_cast<size_t>(MainCommand::Count)> kMainCommands = {{
    {"pI_New", "新建(&N)", "Ctrl+N", CommandKind::Plain, "新建一个工程"},
    {"pI_Open", "打开(&O)...", "Ctrl+O", CommandKind::Plain, "打开工程文件"},
    {"pI_Reopen", "重新打开(&R)", "", CommandKind::Plain, "打开最近用过的文件"},
    {"pI_Close", "关闭(&C)", "", CommandKind::Plain, "关闭当前窗口"},
    {"pI_Save", "保存(&S)", "Ctrl+S", CommandKind::Plain, "保存当前工程"},
    {"pI_SaveAs", "另存为..(&A)", "", CommandKind::Plain, "以新文件名保存当前工程"},
    {"pI_Password", "修改口令(&V)", "", CommandKind::Plain, "修改当前工程的口令"},
    {"pI_Print", "&P 打印...", "Ctrl+P", CommandKind::Plain, "打印当前报表"},
    {"pI_PrintSetup", "打印设置(&U)...", "", CommandKind::Plain, "选择打印机、纸张和方向"},
    {"pI_ExportTable", "报表转文件(&E)...", "", CommandKind::Plain, "把当前报表存为文本、CSV或XLSX文件"},
    {"pI_Exit", "退出(&X)", "Ctrl+Q", CommandKind::Plain, "退出程序"},
    {"pI_PostEdit", "&S 保存", "", CommandKind::Plain, "把正在输入的数据存入当前构件"},
    {"pI_BasicBar", "基本工具条(&B)", "", CommandKind::Check, "显示或隐藏基本操作工具条"},
    {"pI_OperationBar", "操作工具条(&O)", "", CommandKind::Check, "显示或隐藏构件操作工具条"},
    {"pI_ShowGjLong", "构件参数(&G)", "", CommandKind::Check, "树中构件编号后显示个数"},
    {"pI_ShowCshLong", "全部楼层(&A)", "", CommandKind::Check, "树中层号后显示楼层说明"},
    {"pI_ProjectParams", "&G 工程参数", "", CommandKind::Plain,
     "定义工程数据: 楼层、构件分类、接头类型、计算参数、钢筋比重"},
    {"pI_CalcParams", "定义计算参数(&J)...", "", CommandKind::Plain, "定义本工程的计算参数"},
    {"pI_UndoParams", "撤销工程参数修改(&U)", "", CommandKind::Plain, "恢复上一次修改工程参数前的数据"},
    {"pI_Calculate", "计算(&C)", "", CommandKind::Plain, "计算所选节点下的构件 (F9)"},
    {"pI_SystemParams", "系统参数(&Y)...", "", CommandKind::Plain, "定义系统数据: 新工程采用的缺省数据"},
    {"pI_Settings", "&S 系统设置", "", CommandKind::Plain, "自动备份、打印方向、报表格式和颜色方案"},
    {"pI_Alarms", "&E 设置报警值", "", CommandKind::Plain, "计算时检查输入的报警值"},
    {"pI_GridDefs", "&G 定义参数表格", "", CommandKind::Plain, "定义表格法输入的参数表格"},
    {"pI_Calculator", "&C 计算器", "", CommandKind::Plain, "启动计算器"},
    {"pI_Cascade", "层叠(&C)", "", CommandKind::Plain, "层叠排列窗口"},
    {"pI_Tile", "平铺(&T)", "", CommandKind::Plain, "平铺排列窗口"},
    {"pI_ArrangeIcons", "排列图标(&A)", "", CommandKind::Plain, "排列最小化的窗口"},
    {"pI_MinimizeAll", "最小化(&M)", "", CommandKind::Plain, "最小化全部窗口"},
    {"pI_About", "&A关于", "", CommandKind::Plain, "程序名称和版本"},
    {"pI_ZoomInfo", "当前比例", "", CommandKind::Plain, "当前页的显示比例"},
    {"pI_FitWindow", "满窗口显示(&W)", "", CommandKind::Plain, "整个图形或整页报表显示在窗口中"},
    {"pI_FitWidth", "显示至窗口宽(&I)", "", CommandKind::Plain, "按窗口宽度显示"},
    {"pI_Zoom1", "1:1显示(&1)", "", CommandKind::Plain, "按实际大小显示"},
    {"pI_ZoomRect", "矩形框放大(&Z)", "", CommandKind::Plain, "拖出一个矩形框, 放大到框内"},
    {"pI_Pan", "窗口移动(&M)", "", CommandKind::Plain, "拖动鼠标移动显示内容"},
    {"pI_ReportPage", "报表翻页(&P)...", "", CommandKind::Plain, "输入当前报表要显示的页号"},
    {"pI_ShowSlabResults", "显示板钢筋计算结果(&S)", "", CommandKind::Check, "选择板计算节点时显示钢筋的计算结果"},
    {"pI_Help", "&H 帮助", "F1", CommandKind::Plain, "打开使用说明"},
    {"pI_InputHelp", "数据输入帮助(&D)", "Shift+F1", CommandKind::Plain, "平法梁等构件图形的填法说明"},
    {"pI_DefDir", "英汉对应表(&D)...", "", CommandKind::Plain, "修改属性名称、类名称对应的中文标签"},
    {"pI_Summary", "多工程汇总(&M)...", "", CommandKind::Plain, "计算几个工程文件, 把结果和构件汇总到一个新工程"},
    {"pI_RebarLibrary", "钢筋图库...", "", CommandKind::Plain, "绘制和修改本工程的钢筋图形及其计算公式"},
    {"pI_StirrupLibrary", "箍筋图库...", "", CommandKind::Plain, "绘制和修改本工程的箍筋图形及其计算公式"},
    {"pI_TemplateLibrary", "组件图库...", "", CommandKind::Plain, "绘制和修改本工程的组件模板及其计算公式"},
    {"pI_SysRebarLibrary", "系统钢筋图库...", "", CommandKind::Plain, "绘制和修改系统图库的钢筋图形, 新工程和各工程共用"},
    {"pI_SysStirrupLibrary", "系统箍筋图库...", "", CommandKind::Plain, "绘制和修改系统图库的箍筋图形, 新工程和各工程共用"},
    {"pI_SysTemplateLibrary", "系统组件图库...", "", CommandKind::Plain, "绘制和修改系统图库的组件模板, 新工程和各工程共用"},
}};

// The kinds of child window a command acts on (a bit set).
enum WindowKind : uint8_t {
  kNoWindow = 1,       // no child window is open
  kProjectWindow = 2,
  kCuttingListWindow = 4,  // a cutting list (".GXW")
  kAnyWindow = kNoWindow | kProjectWindow | kCuttingListWindow,
  kAnyChild = kProjectWindow | kCuttingListWindow,
  // Save, save-as and calculate act on a cutting list too.
  kDocumentWindow = kProjectWindow | kCuttingListWindow,
};

inline constexpr std::array<uint8_t, kMainCommands.size()> kMainCommandKinds = {
    kAnyWindow,      kAnyWindow,      kAnyWindow,     kAnyChild,      kDocumentWindow, kDocumentWindow,
    kProjectWindow,  kProjectWindow,  kAnyWindow,     kProjectWindow, kAnyWindow,     kProjectWindow,
    kAnyWindow,      kAnyWindow,      kProjectWindow, kProjectWindow, kProjectWindow, kProjectWindow,
    kProjectWindow,  kDocumentWindow, kAnyWindow,     kAnyWindow,     kAnyWindow,     kAnyWindow,
    kAnyWindow,      kAnyChild,       kAnyChild,      kAnyChild,      kAnyChild,      kAnyWindow,
    // the view, the report pages, help
    kProjectWindow,  kProjectWindow,  kProjectWindow, kProjectWindow, kProjectWindow, kProjectWindow,
    kProjectWindow,  kAnyWindow,      kAnyWindow,     kAnyWindow,     kAnyWindow,
    // the summary
    kAnyWindow,
    // the project's libraries, the system library's
    kProjectWindow,  kProjectWindow,  kProjectWindow,
    kAnyWindow,      kAnyWindow,      kAnyWindow,
};

// What the rule reads of the main window; the window fills it.
struct MainWindowState {
  uint8_t activeKind = kNoWindow;  // the active child window's kind
  bool basicBarShown = true;
  bool operationBarShown = true;
  bool showGjLong = false;         // the active project's switches
  bool showCshLong = false;
  bool canUndoParams = false;      // the active project has a 工程参数 step to undo
  bool tableShown = false;         // the active project window shows a table page
  bool recentFiles = false;        // some recent file still exists
  bool calculatorFound = false;    // a desktop calculator is on the path
  double zoom = 0;                 // the zoom of the active page's view; 0: none shown
  int reportPages = 0;             // the page count of the table shown
  bool showSlabResults = false;
};

using MainCommandStates = std::array<CommandState, kMainCommands.size()>;

MainCommandStates Evaluate(const MainWindowState& state);

// The caption of the zoom item: "当前比例: 150%" while a view is shown.
std::string ZoomCaption(double zoom);

inline const CommandRow& Row(MainCommand command) { return kMainCommands[static_cast<size_t>(command)]; }

// One entry of a menu: a main command, a project-window command (shown
// while a project window is active) or a separator.
struct Separator {};
using MenuItem = std::variant<MainCommand, ProjectCommand, Separator>;

struct MenuLayout {
  std::string_view title;  // "文件(&F)"
  const MenuItem* items;
  size_t count;
};

inline constexpr MenuItem kFileMenu[] = {
    MainCommand::New,   MainCommand::Open,       MainCommand::Reopen,      MainCommand::Close,
    MainCommand::Save,  MainCommand::SaveAs,     MainCommand::Password,    Separator{},
    MainCommand::Print, MainCommand::PrintSetup, MainCommand::ExportTable, Separator{},
    MainCommand::Summary, Separator{},
    MainCommand::Exit,
};
inline constexpr MenuItem kEditMenu[] = {
    MainCommand::CommitEdits, Separator{},          ProjectCommand::Add,    ProjectCommand::EditRecord,
    ProjectCommand::Rename,   ProjectCommand::Delete, ProjectCommand::Cut,  ProjectCommand::Copy,
    ProjectCommand::Paste,    Separator{},          ProjectCommand::Undo,   ProjectCommand::Redo,
};
inline constexpr MenuItem kViewMenu[] = {
    MainCommand::BasicBar,   MainCommand::OperationBar, Separator{},
    MainCommand::ShowGjLong, MainCommand::ShowCshLong,  ProjectCommand::ShowAsList,
    ProjectCommand::Refresh, Separator{},               MainCommand::ZoomInfo,
    MainCommand::FitWindow,  MainCommand::FitWidth,     MainCommand::ZoomOne,
    MainCommand::ZoomRect,   MainCommand::Pan,          MainCommand::ReportPage,
    Separator{},             MainCommand::ShowSlabResults,
};
inline constexpr MenuItem kProjectMenu[] = {
    MainCommand::ProjectParams,    MainCommand::CalcParams,     MainCommand::UndoParams,
    Separator{},                   MainCommand::Calculate,      ProjectCommand::Clone,
    ProjectCommand::SaveCuttingList, Separator{},                   ProjectCommand::IndexByClass, ProjectCommand::IndexByFloor,
    ProjectCommand::IndexOrder,    Separator{},                 ProjectCommand::QuickReplace,
    ProjectCommand::CopyParameters, ProjectCommand::ChangeByName, ProjectCommand::ReplaceByValue,
    ProjectCommand::TableInput,    Separator{},                 ProjectCommand::LayoutLibrary,
    ProjectCommand::BeamSpans,     Separator{},                 MainCommand::RebarLibrary,
    MainCommand::StirrupLibrary,   MainCommand::TemplateLibrary, Separator{},
    ProjectCommand::PileInput,
};
inline constexpr MenuItem kOptionsMenu[] = {
    MainCommand::SystemParams, MainCommand::Settings,   MainCommand::Alarms,
    MainCommand::GridDefinitions, MainCommand::Dictionary, Separator{},
    MainCommand::SystemRebarLibrary, MainCommand::SystemStirrupLibrary, MainCommand::SystemTemplateLibrary,
    Separator{},               MainCommand::Calculator,
};
inline constexpr MenuItem kWindowMenu[] = {
    MainCommand::Cascade, MainCommand::Tile, MainCommand::ArrangeIcons, MainCommand::MinimizeAll,
};
inline constexpr MenuItem kHelpMenu[] = {MainCommand::Help, MainCommand::InputHelp, Separator{}, MainCommand::About};

inline constexpr std::array<MenuLayout, 7> kMenuBar = {{
    {"文件(&F)", kFileMenu, std::size(kFileMenu)},
    {"编辑(&E)", kEditMenu, std::size(kEditMenu)},
    {"查看(&V)", kViewMenu, std::size(kViewMenu)},
    {"工程(&P)", kProjectMenu, std::size(kProjectMenu)},
    {"选项(&O)", kOptionsMenu, std::size(kOptionsMenu)},
    {"窗口(&W)", kWindowMenu, std::size(kWindowMenu)},
    {"帮助(&H)", kHelpMenu, std::size(kHelpMenu)},
}};

// The tool bars "基本操作" and "构件操作".
inline constexpr std::array<MainCommand, 5> kBasicButtons = {
    MainCommand::New, MainCommand::Open, MainCommand::Save, MainCommand::Print, MainCommand::ProjectParams};
// The page box "报表翻页" follows the buttons of "构件操作".
inline constexpr std::array<MainCommand, 9> kOperationButtons = {
    MainCommand::Calculate, MainCommand::FitWindow, MainCommand::FitWidth,        MainCommand::ZoomOne,
    MainCommand::ZoomRect,  MainCommand::Pan,       MainCommand::ShowSlabResults, MainCommand::InputHelp,
    MainCommand::Help};

// A caption as a tool button shows it: without its mnemonic ("(&W)", a
// leading "&H ") and without a trailing "...".
std::string ButtonText(std::string_view caption);

// The caption of a menu item, for the mnemonic checks.
std::string_view CaptionOf(const MenuItem& item);
// The mnemonic letter of a caption ("保存(&S)" gives 'S'), or 0.
char MnemonicOf(std::string_view caption);

}  // namespace vornak
