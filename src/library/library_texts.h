// The figure library's texts that a user can see or that files hold: library
// captions and index fields, new-item defaults, prompts, messages, file
// filters, the template text's keywords and the grid-definition captions, in
// one place.  "%s" marks an argument (filled by FormatText, or by
// FormatMessage where a text has two).
#pragma once

#include <string_view>

namespace vornak::library_texts {

// ---- The three libraries (captions, index fields of their trees)
inline constexpr std::string_view kGjtCaption = "钢筋图库";
inline constexpr std::string_view kGgtCaption = "箍筋图库";
inline constexpr std::string_view kMbtCaption = "组件图库";
inline constexpr std::string_view kFieldGjtZs = "GjtZs";
inline constexpr std::string_view kFieldGjtYt = "GjtYt";
inline constexpr std::string_view kFieldGjtbh = "Gjtbh";
inline constexpr std::string_view kFieldMbtLx = "MbtLx";
inline constexpr std::string_view kFieldMbtbh = "Mbtbh";
// The list of the data-input help templates (resource 104).
inline constexpr std::string_view kHelpCaption = "图库填法说明";

// ---- New items
inline constexpr std::string_view kUndefined = "未定义";
inline constexpr std::string_view kNewGjtNumber = "钢筋编号";
inline constexpr std::string_view kNewMbtNumber = "组件编号";
// The display text of GjtZs (number of bends).
inline constexpr std::string_view kBendsDisplay = "%1d 折钢筋";

// ---- Selection lists: the template type word of library kinds 3..15
inline constexpr std::string_view kKindLibrarySuffix = "配筋图库";
inline constexpr std::string_view kLLiaLibraryCaption = "平法梁,连梁配筋图库";

// ---- Asking for a new item's fields, renaming in the tree
inline constexpr std::string_view kInputCaption = "输入";
inline constexpr std::string_view kAskGjtUse = "请输入钢筋用途:";
inline constexpr std::string_view kDefaultGjtUse = "常用钢筋";
inline constexpr std::string_view kAskGjtNumber = "请输入钢筋编号:";
inline constexpr std::string_view kGjtNumberRefused = "钢筋编号重复,请重新输入";
inline constexpr std::string_view kAskMbtType = "请输入组件类型:";
inline constexpr std::string_view kDefaultMbtType = "常用组件";
inline constexpr std::string_view kAskGgtNumber = "请输入箍筋编号:";
inline constexpr std::string_view kAskMbtNumber = "请输入组件编号:";
inline constexpr std::string_view kNumberRefused = "编号重复,请重新输入";
inline constexpr std::string_view kRenameRefused = "编号重复,修改无效!!";
inline constexpr std::string_view kEmptyNumber = "编号不能为空";

// ---- Library files
inline constexpr std::string_view kGjkExtension = "GJK";
inline constexpr std::string_view kGjkFilter = "钢筋图库文件(*.GJK)|*.GJK|所有文件(*.*)|*.*";
inline constexpr std::string_view kMbkExtension = "MBK";
inline constexpr std::string_view kMbkFilter = "组件图库文件(*.MBK)|*.MBK|所有文件(*.*)|*.*";
inline constexpr std::string_view kOverwriteFile = "文件名%s已存在,确实要覆盖?";
// A library file that cannot be read: the file name, then the reader's reason.
inline constexpr std::string_view kDamagedLibrary = "图库文件%s已损坏,没有读入任何图形: %s";
// A readable file that holds no library of the expected kind.
inline constexpr std::string_view kNotGjkFile = "文件%s不是钢筋图库文件";
inline constexpr std::string_view kNotMbkFile = "文件%s不是组件图库文件";
// A key that no library holds.
inline constexpr std::string_view kFigureNotFound = "图形%s没找到";

// ---- The library editor "图库管理"
inline constexpr std::string_view kEditorCaption = "图库管理";
inline constexpr std::string_view kTilesPage = "图形列表";
inline constexpr std::string_view kDrawingPage = "图形编辑";
inline constexpr std::string_view kTextPage = "公式编辑";
inline constexpr std::string_view kShowBars = "察看钢筋";
inline constexpr std::string_view kLoadLibrary = "装载";
inline constexpr std::string_view kSaveLibrary = "保存";
inline constexpr std::string_view kSaveItem = "文件存盘";
inline constexpr std::string_view kNewDrawing = "新建文件";
inline constexpr std::string_view kAskSaveEdits = "将修改部分保存吗?";
// "确实要保存 " + the item's number + " 修改的部分?"
inline constexpr std::string_view kAskSaveItem = "确实要保存 %s 修改的部分?";
inline constexpr std::string_view kAskClearDrawing = "确实要清空图形?";
// A template text whose script does not compile: line, character, the compiler's words.
inline constexpr std::string_view kScriptErrorAt = "公式第%s行第%s个字符处出错: %s";
// The preview of a template that saves no bar.
inline constexpr std::string_view kNoBars = "没有计算出钢筋";
// After the editor changed a project's library: it is kept in memory only.
inline constexpr std::string_view kLibraryChangedSaveProject = "图库已修改,请保存工程文件";
// The columns of the previewed bar rows.
inline constexpr std::string_view kBarColumns[] = {"图形编号", "级别", "直径", "根数", "下料长度", "备注"};

// ---- Parameter colours ("sysdata.ini")
inline constexpr std::string_view kColorSection = "颜色方案";
inline constexpr std::string_view kKeyNoDataColor = "空参数颜色";
inline constexpr std::string_view kKeyHasDataColor = "已填参数颜色";

// ---- The template text
inline constexpr std::string_view kParamSection = "构件参数";
inline constexpr std::string_view kCalcSection = "钢筋计算";
inline constexpr std::string_view kEndSection = "结束";
inline constexpr std::string_view kEndLine = "结束;";
inline constexpr std::string_view kDefaultComment = "{缺省值:";
// The text an unfilled parameter box shows besides its caption.
inline constexpr std::string_view kVariableText = "变量";
// The first line of every generated script.
inline constexpr std::string_view kScriptVarLine = "Var I,J,K:Integer;";
// The calculation line of beam reinforcement set templates.
inline constexpr std::string_view kCalcBeamSet = "计算梁配筋";
// Words that mark a statement whose default comes from the project, and the
// parameter names that take it.
inline constexpr std::string_view kMarkNotation = "标注法";
inline constexpr std::string_view kNameNotation = "TJH";
inline constexpr std::string_view kMarkSumpBottomBars = "底部弯筋布置";
inline constexpr std::string_view kNameSumpBottomBars = "JskWjLx";
inline constexpr std::string_view kMarkStaggeredLaps = "分批搭接";
inline constexpr std::string_view kNameStaggeredLaps = "FpDj";

// ---- Figure items
inline constexpr std::string_view kBarLineCaption = "钢筋";

// ---- Parameter table definitions
inline constexpr std::string_view kFieldNameListCaption = "钢筋图库参数定义";
inline constexpr std::string_view kFieldViewListCaption = "钢筋图库参数显示";
inline constexpr std::string_view kSchemeListCaption = "钢筋图库参数表方案定义";
inline constexpr std::string_view kDefaultScheme = "缺省";
inline constexpr std::string_view kGdfExtension = "Gdf";
inline constexpr std::string_view kGdfFilter = "表格定义文件(*.Gdf)|*.Gdf|所有文件(*.*)|*.*";
inline constexpr std::string_view kGdfSection = "系统参数";
inline constexpr std::string_view kGdfKey = "表格定义文件";
inline constexpr std::string_view kGdfDefaultFile = "SysGrid.Gdf";
inline constexpr std::string_view kGridManagerCaption = "钢筋图库参数表格管理";
inline constexpr std::string_view kSchemeChooserHint = "选择表格形式";
// A grid definition file that cannot be read: the file name, the reason.
inline constexpr std::string_view kBadGdfFile = "表格定义文件%s不能读入: %s";
inline constexpr std::string_view kNotGdfFile = "文件%s不是表格定义文件";

}  // namespace vornak::library_texts
