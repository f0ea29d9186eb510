// The cutting list's own texts: the alarm lines of its calculation, the
// filter's name, the save dialog and the close questions.  "%s" marks where
// FormatText puts its argument.
#pragma once

#include <string_view>

namespace vornak::cutting_list_texts {

// ---- The calculation: the row (its 序号) and the figure.
inline constexpr std::string_view kRowFigureMissing = "料单序号%s: 图形%s不存在,断料长度未重新计算";
inline constexpr std::string_view kRowScriptFailed = "料单序号%s: 图形%s计算出错,断料长度未重新计算: %s";
inline constexpr std::string_view kRowOutOfRange = "料单序号%s: 计算结果超出范围,断料长度未重新计算";

// ---- Files.
inline constexpr std::string_view kSaveDialogDefaultExtension = "GXW";
inline constexpr std::string_view kSaveDialogFilter = "下料单文件(*.GXW)|*.GXW|所有文件(*.*)|*.*";
inline constexpr std::string_view kSaveChangesQuestion = "将修改部分保存在文件 %s 中吗?";

// ---- The filter: the input window and its prompt.
inline constexpr std::string_view kFilterCaption = "输入";
inline constexpr std::string_view kFilterPrompt = "备注=";

}  // namespace vornak::cutting_list_texts
