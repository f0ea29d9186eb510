// The data grids' user-visible texts: questions before a plan applies, the
// status of a paste, fill or import, and export errors.
#pragma once

#include <array>
#include <string_view>

namespace vornak::grid_texts {

// ---- Questions
// %d: the number of records whose kind (Lx) or template (Mbbh) would change.
inline constexpr std::string_view kChangeKindQuestion =
    "将改变%d条记录的类型或图库编号(改变类型将替换构件及其参数)，确定请按OK，取消请按Cancel.";
// %d: the lines beyond the selected rows.
inline constexpr std::string_view kInsertSurplusQuestion =
    "还有%d行数据超出选定的行，是否作为新行添加？是则按Yes; 否则按No，取消请按Cancel。";

// "增加" in add mode "询问".
inline constexpr std::string_view kCloneQuestion =
    "是否克隆当前行的数据？是则按Yes; 否则按Cancel 。 提示：可以在上面的添加模式选择框中选定添加模式";

// ---- "删除" / "清空": the question by selection kind (none, rows, block,
// columns, all)
inline constexpr std::array<std::string_view, 5> kDeleteQuestions = {
    "将删除当前行数据，确定请按OK，取消请按Cancel.",
    "将删除选定的行，确定请按OK，取消请按Cancel.",
    "将清空选定的单元格数据，确定请按OK，取消请按Cancel.",
    "将清空选定的列的数据，确定请按OK，取消请按Cancel.",
    "将清空表格，确定请按OK，取消请按Cancel.",
};

// ---- Status after a paste, fill, clear or import
inline constexpr std::string_view kCellsRefused = "%d 个单元格未写入";
inline constexpr std::string_view kCellsDropped = "%d 个单元格超出选定区域，未写入";
// %s: the line numbers, separated by commas.
inline constexpr std::string_view kBadLines = "第%s行的单元格数与列数不符，未转入";
inline constexpr std::string_view kStatusSeparator = "；";

// ---- Export
inline constexpr std::string_view kEmptySeparator = "特殊分隔符不能为空";
// %d, %d: row and column (from 1) of a value the special separator cannot hold.
inline constexpr std::string_view kValueHoldsSeparator =
    "第%d行第%d列的数据含有分隔符或换行，不能用特殊字符分隔转出";

// ---- Files
// %s: the name given.
inline constexpr std::string_view kUnknownFileKind = "未知的文件格式: %s (可用 text、csv、xlsx)";
inline constexpr std::string_view kXlsxNotImported = "xlsx文件只能转出，不能转入；请转入文本或CSV文件";
inline constexpr std::string_view kCsvNotUtf8 = "CSV文件不是UTF-8编码";

// ---- "定义转出格式"
inline constexpr std::string_view kExportFormat = "定义转出格式";
inline constexpr std::string_view kExportFormatCaption = "定义转出方式";
inline constexpr std::string_view kSeparatorKindLabel = "转出字段分隔符类型：";
// By SeparatorKind.
inline constexpr std::array<std::string_view, 6> kSeparatorKinds = {
    "###,###", "###;###", "###空格###", "###Tab###", "\"###\",\"###\"", "特殊字符"};

// ---- Saved layouts
inline constexpr std::string_view kBadLayoutName = "设置名不能为空，也不能含有“[”、“]”、“=”或换行";

// ---- Record grid choices: KzLx 0, 1, 2
inline constexpr std::array<std::string_view, 3> kSeismicTypes = {"抗震", "普通", "抗扭"};

// ---- Record adapter captions
inline constexpr std::string_view kCaptionCsh = "层号";
inline constexpr std::string_view kCaptionFxgcdh = "分项号";
inline constexpr std::string_view kCaptionGjBh = "构件编号";
inline constexpr std::string_view kCaptionSrsm = "说明";
inline constexpr std::string_view kCaptionXtgs = "相同个数";
inline constexpr std::string_view kCaptionBhchd = "保护层";
inline constexpr std::string_view kCaptionDjcd = "搭接";
inline constexpr std::string_view kCaptionDjlx = "接头";
inline constexpr std::string_view kCaptionKzLx = "抗震";
inline constexpr std::string_view kCaptionLx = "类型";
inline constexpr std::string_view kCaptionMbbh = "图库编号";
// The layout adapter's number column.
inline constexpr std::string_view kCaptionPjBh = "编号";

// ---- The table input window
inline constexpr std::string_view kTableInputCaption = "参数表格";
inline constexpr std::string_view kShowRaw = "显示原始数据";
inline constexpr std::array<std::string_view, 3> kAddModes = {"询问", "总是克隆", "总是为空"};
inline constexpr std::string_view kAddModeHint = "选择数据添加模式";
inline constexpr std::string_view kLinkage = "数据联动";
inline constexpr std::string_view kLinkageHint = "按下开启数据联动开关，这可能会导致表格的操作变慢";
inline constexpr std::string_view kShowParts = "显示构件参数";
inline constexpr std::string_view kShowFigure = "显示图形数据";
inline constexpr std::string_view kPrintPreview = "打印预览";
inline constexpr std::string_view kClose = "关闭";
inline constexpr std::string_view kOnlyTemplate = "限定类型";
inline constexpr std::string_view kOnlyTemplateHint = "在表格中只使用一种图标，这样才能选择表格的形式";
inline constexpr std::string_view kSchemeHint = "选择表格形式";
inline constexpr std::string_view kChoose = "请选择";
// The grid's pop-up menu: (name, caption).
inline constexpr std::string_view kAdd = "增加";
inline constexpr std::string_view kDelete = "删除";
inline constexpr std::string_view kClear = "清空";
inline constexpr std::string_view kCopy = "复制";
inline constexpr std::string_view kPaste = "粘贴";
inline constexpr std::string_view kFill = "填充";
inline constexpr std::string_view kFont = "字体";
inline constexpr std::string_view kCut = "剪切";
inline constexpr std::string_view kFitRows = "自动调整行高";
inline constexpr std::string_view kChooseColumns = "定义显示字段";
// The preview's zoom buttons.
inline constexpr std::string_view kFitWindow = "满窗口显示";
inline constexpr std::string_view kFitWidth = "显示至窗口宽";
inline constexpr std::string_view kActualSize = "1:1显示";
inline constexpr std::string_view kZoomRect = "选择框放大";
inline constexpr std::string_view kPrintFigure = "打印";
inline constexpr std::string_view kNoPrinter = "没有可用的打印机";
inline constexpr std::string_view kFillPrompt = "要填充的字符串";
inline constexpr std::string_view kFitColumns = "自动调整列宽";
inline constexpr std::string_view kExport = "转出文本";
inline constexpr std::string_view kImport = "转入文本";
inline constexpr std::string_view kSaveLayout = "保存显示字段";
inline constexpr std::string_view kLoadLayout = "取出显示字段";
inline constexpr std::string_view kExportCaption = "转出文件";
inline constexpr std::string_view kImportCaption = "转入文件";
inline constexpr std::string_view kFileFilter =
    "文本文件(*.Txt);;CSV文件(*.csv);;Excel文件(*.xlsx);;所有文件(*.*)";
inline constexpr std::string_view kInputCaptionPrompt = "输入";
inline constexpr std::string_view kLayoutNamePrompt = "保存设置名：";
// %s: the file name.
inline constexpr std::string_view kReplaceFile = "文件 %s 已存在，是否覆盖？";
// %d: the row (from 1) that did not post on closing.
inline constexpr std::string_view kRowNotPosted = "第%d行有单元格未写入，请改正后再关闭";
inline constexpr std::string_view kNotAGridSelection = "选择的区域不是整行、整列或矩形块";

}  // namespace vornak::grid_texts
