// The report engine's user-visible texts, in one place.
#pragma once

namespace vornak::report_texts {

// The tools of every report document: "name=caption" in the tool registry.
inline constexpr const char* kTableToolName = "TDocItem";
inline constexpr const char* kTableToolCaption = "表格";
inline constexpr const char* kScrollToolName = "TScrollDumy";
inline constexpr const char* kZoomToolName = "TZoomDumy";
inline constexpr const char* kNoToolCaption = "None";

// The page header and footer.
inline constexpr const char* kFontName = "Times New Roman";
// The font every table sets before its rows, in points on paper (each cell
// then sets its own height).
inline constexpr int kRowFontPoints = 8;
inline constexpr const char* kProjectNameLabel = "工程名称:";
inline constexpr const char* kClientLabel = "建设单位:";
inline constexpr const char* kCalcItemLabel = "计算项目:";
inline constexpr const char* kPageNumber = "第 %d 页共 %d 页";  // page, page count
inline constexpr const char* kAuthor = "编制人: %s";
inline constexpr const char* kPrintDate = "打印日期: %s";

// The text export's file dialog and its question before replacing a file
// ("%s": the file name without folder).
inline constexpr const char* kTextFileFilter = "Text files (*.txt)|*.TXT";
inline constexpr const char* kTextFileExtension = "TXT";
inline constexpr const char* kOverwriteQuestion = "文件%s已存在,是否覆盖?";

// The first cell of the totals row a spreadsheet adds to a table whose
// pages carry page totals.
inline constexpr const char* kSheetTotalLabel = "总计";
// A spreadsheet export that the spreadsheet library refused ("%s": its reason).
inline constexpr const char* kSpreadsheetFailed = "不能写入电子表格: %s";
inline constexpr const char* kXlsxNoMemory = "内存不足";
inline constexpr const char* kXlsxCannotWrite = "不能创建文件，请检查文件夹是否存在、是否可写、磁盘是否已满";
inline constexpr const char* kXlsxLibraryError = "电子表格库出错(%s)";

// The report window: its commands, the page number around the page box,
// the zoom choices and the export dialog (the filters in the form
// "description|pattern" of kTextFileFilter).
inline constexpr const char* kFirstPage = "首页";
inline constexpr const char* kPreviousPage = "上页";
inline constexpr const char* kNextPage = "下页";
inline constexpr const char* kLastPage = "末页";
inline constexpr const char* kPagePrefix = "第 ";
inline constexpr const char* kPageSuffix = " 页";
inline constexpr const char* kPageCount = "共 %d 页";
inline constexpr const char* kZoomIn = "放大";
inline constexpr const char* kZoomOut = "缩小";
inline constexpr const char* kZoomPercent = "%d%%";
inline constexpr const char* kFitWidth = "适合宽度";
inline constexpr const char* kFitPage = "整页";
inline constexpr const char* kPrint = "打印...";
inline constexpr const char* kPrintPreview = "打印预览";
inline constexpr const char* kExport = "输出...";
inline constexpr const char* kExportTitle = "输出表格";
inline constexpr const char* kCsvFileFilter = "CSV文件 (*.csv)|*.CSV";
inline constexpr const char* kCsvFileExtension = "CSV";
inline constexpr const char* kXlsxFileFilter = "Excel文件 (*.xlsx)|*.XLSX";
inline constexpr const char* kXlsxFileExtension = "XLSX";
inline constexpr const char* kPdfFileFilter = "PDF文件 (*.pdf)|*.PDF";
inline constexpr const char* kPdfFileExtension = "PDF";

}  // namespace vornak::report_texts
