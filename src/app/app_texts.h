// The desktop program's user-visible texts and stored key names, in one
// place: captions, status texts, questions, menu commands, settings keys.
#pragma once

#include <array>
#include <string_view>

#include "drawing/ui/tree_texts.h"
#include "persist/text/persist_texts.h"
#include "project/model_texts.h"
#include "project/project_file_texts.h"

namespace vornak::app_texts {

// ---- program
inline constexpr std::string_view kProductName = "Vornak 钢筋翻样";
inline constexpr std::string_view kVersion = "7.2";
inline constexpr std::string_view kSettingsFile = "sysdata.ini";

// ---- boxes (the questions of project files are the lifecycle's,
// project/project_file_texts.h)
inline constexpr std::string_view kErrorTitle = texts::kErrorTitle;
inline constexpr std::string_view kOpenFilter =
    "工程文件(*.GJW)|*.GJW|下料单文件(*.GXW)|*.GXW|所有文件(*.*)|*.*";
inline constexpr std::string_view kAboutFormat = "%s\n版本 %s";
// A cutting-list file (".GXW", ".~XW") chosen while the program has no
// window for cutting lists.
inline constexpr std::string_view kCannotOpenCuttingList = "不能打开下料单文件 %s";
// Messages whose box has a title of its own; the others show the product name.
struct TitledMessage {
  std::string_view text;
  std::string_view title;
};
inline constexpr std::array<TitledMessage, 1> kTitledMessages = {{
    {project_file_texts::kPasswordChanged, project_file_texts::kDoneTitle},
}};

// ---- settings ("sysdata.ini")
inline constexpr std::string_view kSystemSection = "系统参数";
inline constexpr std::string_view kCalcMode = "计算方式";
inline constexpr std::string_view kRoundingMode = "小数取整方式";
inline constexpr std::string_view kStirrupsApart = "箍筋分开统计";
inline constexpr std::string_view kPrintDirection = "打印文字方向";
inline constexpr std::string_view kAlarmSection = "报警参数";
inline constexpr std::array<std::string_view, 6> kAlarmKeys = {
    "最大参数值", "最大钢号", "最大直径", "最大间距", "最大重量", "最小重量"};
// "自动备份间隔", "保留备份文件" and "最近的文件" are the project lifecycle's
// (FileSettings, RecentFiles).

// ---- menus: one entry a command (name, caption); "-" is a separator and
// a name without caption opens a menu of that title.
using MenuCommand = tree_texts::MenuEntry;
inline constexpr std::string_view kNew = "pI_New";
inline constexpr std::string_view kOpen = "pI_Open";
inline constexpr std::string_view kReopen = "pI_Reopen";
inline constexpr std::string_view kClose = "pI_Close";
inline constexpr std::string_view kSave = "pI_Save";
inline constexpr std::string_view kSaveAs = "pI_SaveAs";
inline constexpr std::string_view kChangePassword = "pI_Password";
inline constexpr std::string_view kExit = "pI_Exit";
inline constexpr std::string_view kCascade = "pI_Cascade";
inline constexpr std::string_view kTile = "pI_Tile";
inline constexpr std::string_view kMinimizeAll = "pI_MinimizeAll";
inline constexpr std::string_view kBasicBar = "pI_BasicBar";
inline constexpr std::string_view kAbout = "pI_About";
inline constexpr std::string_view kCalculate = "pI_Calculate";  // also in the tree's menu
inline constexpr std::string_view kGridDefinitions = "pI_GridDefs";
inline constexpr std::string_view kCalculateCaption = "计算";
inline constexpr std::string_view kMenuTitle = "";  // marks a menu's title row
inline constexpr std::string_view kComponentMenuTitle = "构件(&G)";

inline constexpr std::array<MenuCommand, 22> kMainMenu = {{
    {kMenuTitle, "文件(&F)"},
    {kNew, "新建"},
    {kOpen, "打开"},
    {kReopen, "重新打开"},
    {kClose, "关闭"},
    {kSave, "保存"},
    {kSaveAs, "另存为.."},
    {kChangePassword, "修改口令"},
    {"-", "-"},
    {kExit, "退出"},
    {kMenuTitle, "查看(&V)"},
    {kBasicBar, "基本工具条"},
    {kMenuTitle, kComponentMenuTitle},
    {kCalculate, kCalculateCaption},
    {kMenuTitle, "选项(&O)"},
    {kGridDefinitions, "&G 定义参数表格"},
    {kMenuTitle, "窗口(&W)"},
    {kCascade, "层叠"},
    {kTile, "平铺"},
    {kMinimizeAll, "最小化"},
    {kMenuTitle, "帮助(&H)"},
    {kAbout, "&A关于"},
}};
// The toolbar "基本操作" and its buttons.
inline constexpr std::string_view kBasicBarTitle = "基本操作";
inline constexpr std::array<std::string_view, 3> kBasicButtons = {kNew, kOpen, kSave};
// The toolbar "构件操作" and its buttons.
inline constexpr std::string_view kOperationBarTitle = "构件操作";
inline constexpr std::array<std::string_view, 1> kOperationButtons = {kCalculate};
// Commands enabled only while a child window is open.
inline constexpr std::array<std::string_view, 8> kChildCommands = {
    kClose, kSave, kSaveAs, kChangePassword, kCascade, kTile, kMinimizeAll, kCalculate};

// ---- "钢筋图库参数表格管理"
inline constexpr std::string_view kParameterCode = "参数代号";
inline constexpr std::string_view kParameterName = "参数名";
inline constexpr std::string_view kSchemeColumn = "表格方案";
inline constexpr std::string_view kDefaultSchemeLabel = "缺省方案:";
inline constexpr std::string_view kMoveUp = "上移";
inline constexpr std::string_view kMoveDown = "下移";
inline constexpr std::string_view kSaveScheme = "保存";
inline constexpr std::string_view kReadGdf = "读入...";
inline constexpr std::string_view kWriteGdf = "保存...";
inline constexpr std::string_view kRebuildGrids = "按图库重建";
inline constexpr std::string_view kRebuildQuestion =
    "将按系统图库重建全部参数表格定义，原有的定义将被替换，确定请按OK，取消请按Cancel.";
inline constexpr std::string_view kOkCaption = "确定";

// ---- the project window
inline constexpr std::string_view kDataList = "数据";
inline constexpr std::string_view kErrorList = "错误信息";
inline constexpr std::string_view kGraphicPage = "图形界面";
inline constexpr std::string_view kParamPage = "参数表";
// The two index orders of the tree and the question for another.
inline constexpr std::string_view kIndexByClass = "Fxgcdh,Gjbh,Csh,Srsm,Lx";
inline constexpr std::string_view kIndexByFloor = "Csh,Fxgcdh,Gjbh,Srsm,Lx";
inline constexpr std::string_view kIndexOrderCaption = "检索次序";
inline constexpr std::string_view kIndexOrderPrompt = "索引字段(Csh,Fxgcdh,Gjbh,Srsm,Lx的次序):";
// "计算" on a node where only some records lack their results.
inline constexpr std::string_view kCalculateStaleQuestion =
    "%d个构件需要计算(共%d个构件)。\n是: 只计算这些构件   否: 全部重新计算";
// What a batch command changed.
inline constexpr std::string_view kBatchDone = "%d个构件已修改";
inline constexpr std::string_view kBadIndexOrder = "检索次序必须由Csh,Fxgcdh,Gjbh,Srsm,Lx各一次组成";
// The calculation item of the tables when the whole project is selected.
inline constexpr std::string_view kWholeProject = "整个工程";
inline constexpr std::string_view kRecordColumns[] = {"构件编号", "楼层", "数据说明"};
// The calculation's progress dialog.
inline constexpr std::string_view kProgressCaption = "正在计算,请等待...";
inline constexpr std::string_view kProgressComponent = "构件: ";
inline constexpr std::string_view kCancelCaption = "取消";

// ---- the layout window "箍筋配筋管理"
inline constexpr std::string_view kLayoutWindowCaption = model_texts::kLayoutWindowCaption;
inline constexpr MenuCommand kLayoutIndexOrder = {"pI_DefIndex", "检索次序"};
inline constexpr std::string_view kLayoutIndexPrompt = "索引字段:";
// Its tool bar over the input view, by name and caption.
inline constexpr std::string_view kFitWindow = "pI_FitWindow";
inline constexpr std::string_view kFitWidth = "pI_FitWidth";
inline constexpr std::string_view kZoomRect = "pI_ZoomRect";
inline constexpr std::string_view kZoomOne = "pI_Zoom1";
inline constexpr std::string_view kSaveLayout = "pI_SaveData";
inline constexpr std::array<MenuCommand, 5> kLayoutToolBar = {{
    {kFitWindow, "满窗口显示"},
    {kFitWidth, "显示至窗口宽"},
    {kZoomRect, "选择框放大"},
    {kZoomOne, "1:1显示"},
    {kSaveLayout, "数据保存"},
}};
inline constexpr std::string_view kTableInputCaption = "参数表格";
inline constexpr std::string_view kDataCopyCaption = "数据拷贝";
// The table input has no row adapter for layouts yet: the button says so.
inline constexpr std::string_view kLayoutTableNotYet = "配筋的参数表格尚未提供";
inline constexpr std::string_view kLayoutsChanged = "%d个配筋已修改";

}  // namespace vornak::app_texts
