// The texts of pile input: the pile list, the look-up's and the table
// file's messages, and the generation's report.
#pragma once

#include <string_view>

namespace vornak::pile_texts {

inline constexpr std::string_view kPileListTitle = "桩录入表";
// A code that does not decode, or has no figure or section row.
inline constexpr std::string_view kNoFigure = "编号<%s>可能有错，没有对应的图标！";
// code, key, variant letter, length, the table file.
inline constexpr std::string_view kNoBarRow = "编号<%s>：桩配筋表中没有%s %s 长%s的配筋行，可在%s中补充";

// The table file: its name in the settings folder, and its faults.
inline constexpr std::string_view kTableFileName = "PileBars.txt";
inline constexpr std::string_view kBadTableFile = "桩配筋表文件%s有错，请改正：\n%s";
inline constexpr std::string_view kTableFileUnreadable = "桩配筋表文件%s不能读取：%s";
inline constexpr std::string_view kTableFileNotUtf8 = "不是UTF-8文本";
inline constexpr std::string_view kTableFileTooLarge = "文件太大";
inline constexpr std::string_view kLineFault = "第%d行：%s";
inline constexpr std::string_view kUnknownTable = "表名%s不对，应为ZH、JZHa、JZHb或JAZHab";
inline constexpr std::string_view kRowBeforeTable = "行前没有表名([ZH]、[JZHa]、[JZHb]或[JAZHab])";
inline constexpr std::string_view kColumnCount = "应有%d列，有%d列";
inline constexpr std::string_view kUnknownKey = "桩号%s不在桩图名表和截面表中";
inline constexpr std::string_view kKeyOfOtherTable = "桩号%s不属于表%s";
inline constexpr std::string_view kBadVariant = "方案%s应为0、1或2";
inline constexpr std::string_view kBadRange = "长度范围%s~%s不是表中的范围(0~10、10~16、0~12、12~18、18~21、21~24、24~27、27~30)";
inline constexpr std::string_view kOverlap = "与已有的%s方案%s行重叠";
inline constexpr std::string_view kBadBar = "钢筋%s不能识别(应如4B16)";
inline constexpr std::string_view kMissingN1 = "N1和N1′不能为空";
inline constexpr std::string_view kBadN = "n=%s应为不小于0的整数";
inline constexpr std::string_view kBadM = "m=%s应为不小于0的数";

// Generation.
inline constexpr std::string_view kFailedRows = "以下桩编号没有生成数据：\n%s";
inline constexpr std::string_view kBadCount = "桩编号%s的个数%s应为1~99999";

}  // namespace vornak::pile_texts
