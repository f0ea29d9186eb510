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
    "工程文件 (*.GJW *.gjw)|*.GJW|下料单文件 (*.GXW *.gxw)|*.GXW|图形配筋文件 (*.PJK *.pjk)|*.PJK|所有文件 (*)|*";
inline constexpr std::string_view kAboutFormat = "%s\n版本 %s";
// A cutting-list file (".GXW", ".~XW") chosen while the program has no
// window for cutting lists.
inline constexpr std::string_view kCannotOpenCuttingList = "不能打开下料单文件 %s";
// A "SysData.Bin" that could not be read (file, reason).
inline constexpr std::string_view kDamagedSystemLibrary =
    "系统库文件 %s 不能读入(%s),现使用程序自带的系统库; 该文件未作改动";
// After "图库管理" changed the system library (the file).
inline constexpr std::string_view kSaveSystemLibrary = "系统图库已修改, 保存到 %s 吗?\n(取消: 修改只在本次运行中有效)";
inline constexpr std::string_view kSystemLibrarySaved = "系统图库已保存到 %s";
inline constexpr std::string_view kSystemLibraryUnsaved = "系统图库的修改没有存盘, 只在本次运行中有效";
// The file and the reason; the old file is untouched and the edits stay.
inline constexpr std::string_view kSystemLibraryNotSaved =
    "系统图库不能保存到 %s (%s); 原文件未作改动, 修改只在本次运行中有效";
// The status line after an auto-backup failed (the reason).
inline constexpr std::string_view kAutoBackupFailed = "自动备份失败: %s";
// A file another start of the program handed over that is not there.
inline constexpr std::string_view kHandOverMissing = "找不到文件 %s,请检查文件名和路径";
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
// The report-format switches of "系统配置", kept in "系统参数".
inline constexpr std::array<std::string_view, 6> kFormatKeys = {"分层", "分项", "分构件", "备注", "总长度", "搭接头"};
// "自动备份间隔", "保留备份文件" and "最近的文件" are the project lifecycle's
// (FileSettings, RecentFiles).

// ---- menus (the commands are shell/main_commands.h)
inline constexpr std::string_view kCalculate = "pI_Calculate";
inline constexpr std::string_view kCalculateCaption = "计算";
inline constexpr std::string_view kBasicBarTitle = "基本操作";
inline constexpr std::string_view kOperationBarTitle = "构件操作";
// Desktop calculators looked for on the path, in this order.
inline constexpr std::array<std::string_view, 5> kCalculators = {
    "gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"};
inline constexpr std::string_view kCalculatorFailed = "不能启动计算器 %s";
inline constexpr std::string_view kNoParametersToUndo = "没有可以撤销的工程参数修改";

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

// ---- "定义工程数据" / "定义系统数据"
inline constexpr std::string_view kProjectDataCaption = "定义工程数据";
inline constexpr std::string_view kCalcParamCaption = "定义计算参数";
inline constexpr std::string_view kSystemDataCaption = "定义系统数据";
inline constexpr std::array<std::string_view, 7> kSysDataPages = {
    "工程说明", "楼层设置", "构件分类", "计算设置", "计算参数", "钢筋比重", "常用设置"};
inline constexpr std::array<std::string_view, 5> kSysGridTitles = {
    "楼层定义", "当前工程使用表", "接头类型表", "钢筋比重表", "扭钢筋比重表"};
inline constexpr std::array<std::string_view, 4> kDescriptionLabels = {"工程名称:", "建设单位:", "编制人:", "工作日期:"};
inline constexpr std::string_view kRemarksLabel = "备注:";
inline constexpr std::string_view kGradeNote =
    "A 代表一级钢； B 代表二级钢； C 代表三级钢； D 代表带肋钢； L 代表扭钢筋";
inline constexpr std::string_view kSpliceNote = "不定义接头类型，则软件自动判断";
inline constexpr std::array<std::string_view, 3> kParameterColumns = {"说明", "参数名", "参数值"};
inline constexpr std::array<std::string_view, 3> kTextLabels = {"常用钢筋说明:", "常用配筋参数:", "钢筋编号转换表:"};
inline constexpr std::string_view kAddRow = "增加";
inline constexpr std::string_view kDeleteRow = "删除";
inline constexpr std::string_view kRefusedCells = "%d个数据不合法，已恢复原值";
// Two rows of a table with one key; the dialog stays open on its page.
inline constexpr std::array<std::string_view, 3> kSharedKeys = {
    "楼层序号%d重复，请修改", "分类代号%d重复，请修改", "接头类型%d重复，请修改"};
inline constexpr std::string_view kSaveAsDefaults = "存为系统缺省值";
inline constexpr std::string_view kSavedAsDefaults = "已存为系统缺省值: %s";
inline constexpr std::string_view kStirrupCounting = "箍筋统计:";
inline constexpr std::string_view kSaveResults = "保存计算结果";

// ---- "系统配置" and "设置报警值"
inline constexpr std::string_view kSettingsCaption = "系统配置";
inline constexpr std::string_view kBackupInterval = "自动备份间隔:";
inline constexpr std::string_view kMinutes = "分钟";
inline constexpr std::string_view kKeepBackup = "保留备份文件";
inline constexpr std::string_view kPrintDirectionLabel = "文字打印方向调整:";
inline constexpr std::string_view kForward = "正向";
inline constexpr std::string_view kBackward = "反向";
inline constexpr std::string_view kReportFormat = "报表格式:";
inline constexpr std::string_view kColorScheme = "颜色方案:";
inline constexpr std::array<std::string_view, 2> kColorLabels = {"空参数颜色", "已填参数颜色"};
inline constexpr std::string_view kRestoreDefaults = "恢复缺省值";
inline constexpr std::string_view kAlarmsCaption = "设置报警值";
inline constexpr std::array<std::string_view, 6> kAlarmLabels = {
    "最大参数值：", "最大钢号：", "最大直径：", "最大间距：", "最大重量：", "最小重量："};
inline constexpr std::string_view kKilogram = "kg";
inline constexpr std::string_view kNotANumber = "%s 不是数值，请重新输入";

// ---- the project window
inline constexpr std::string_view kDataList = "数据";
inline constexpr std::string_view kErrorList = "错误信息";
// The panel beside the 配筋表 page: why the current row has its length.
inline constexpr std::string_view kExplanationPanel = "断料长度说明";
inline constexpr std::string_view kExplanationHint = "选择一行，查看其断料长度的来历";
inline constexpr std::string_view kNotExplained =
    "这一行无法说明: 它的构件在计算后改过，或它不是某一根钢筋（如图形板筋按平均长度合并的行）。请重新计算后再看。";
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

// ---- "英汉对应表": the labels of the names shown to the user
inline constexpr std::string_view kDictionaryCaption = "英汉对应表";
inline constexpr std::string_view kDictionaryEnglish = "英:";
inline constexpr std::string_view kDictionaryChinese = "汉:";
inline constexpr std::string_view kDictionaryAdd = "增加";
inline constexpr std::string_view kDictionaryFile = "dictionary.txt";
inline constexpr std::string_view kDictionarySaveFailed = "英汉对应表未能保存: %s";

// ---- the layout window "箍筋配筋管理"
// Its commands: one entry a command (name, caption).
using MenuCommand = tree_texts::MenuEntry;
inline constexpr std::string_view kLayoutWindowCaption = model_texts::kLayoutWindowCaption;
// The same window on a beam's spans, opened from its set template.
inline constexpr std::string_view kBeamSetWindowCaption = "梁配筋管理";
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
// The tool bar over a template's figure in "钢筋图库参数表格管理".
inline constexpr std::string_view kPrintFigure = "pI_Print";
inline constexpr std::array<MenuCommand, 5> kFigureToolBar = {{
    {kFitWindow, "满窗口显示"},
    {kFitWidth, "显示至窗口宽"},
    {kZoomOne, "1:1显示"},
    {kZoomRect, "选择框放大"},
    {kPrintFigure, "打印"},
}};
inline constexpr std::string_view kTableInputCaption = "参数表格";
inline constexpr std::string_view kDataCopyCaption = "数据拷贝";
inline constexpr std::string_view kLayoutsChanged = "%d个配筋已修改";

// ---- the main window's view commands, help
// The tools of the project window's input view, by name.
inline constexpr const char* kInputPlainTool = "TDocItem";
inline constexpr const char* kInputZoomTool = "TZoomDumy";
inline constexpr const char* kInputScrollTool = "TScrollDumy";
inline constexpr std::string_view kReportPageTip = "报表翻页";
// The user guide: a folder of HTML pages shipped with the program.
inline constexpr std::string_view kHelpFolder = "help";
inline constexpr std::string_view kHelpIndex = "index.html";
inline constexpr std::string_view kHelpMissing = "找不到使用说明(help/index.html),请重新安装程序";
inline constexpr std::string_view kHelpNotOpened = "不能打开使用说明 %s: 请检查是否安装了网页浏览器";
// "数据输入帮助": the help templates in their window.
inline constexpr std::string_view kHelpWindowCaption = "帮助";
inline constexpr std::string_view kNoHelpTemplates = "没有数据输入帮助";

// ---- "输入桩数据"
inline constexpr std::string_view kPileCaption = "输入桩数据";
inline constexpr std::string_view kPileFloorLabel = "楼层";
inline constexpr std::string_view kPileClassLabel = "分项";
inline constexpr std::string_view kPileCrackOption = "最大裂缝宽度0.3mm";
inline constexpr std::string_view kPileCodeColumn = "桩编号";
inline constexpr std::string_view kPileCountColumn = "个数";
inline constexpr std::string_view kPileGenerate = "生成数据";
inline constexpr std::string_view kPileCancel = "取消";
inline constexpr std::string_view kPileChooseClass = "选择分项工程";
inline constexpr std::string_view kPileBadCount = "第%d行的个数%s不是整数";

// "多工程汇总": the file dialog's title and filter, a source that did not
// open.
inline constexpr std::string_view kSummaryTitle = "选择要汇总的工程文件";
inline constexpr std::string_view kSummaryFilter = "工程文件 (*.GJW *.gjw)|*.GJW|所有文件 (*)|*";
inline constexpr std::string_view kSummarySourceRefused = "工程文件 %s 没有打开";

}  // namespace vornak::app_texts
