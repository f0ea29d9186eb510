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
inline constexpr const char* kSpreadsheetFailed = "Cannot write the spreadsheet: %s";

}  // namespace vornak::report_texts
