// The interaction tools' own texts: questions, inputs and tool names.
#pragma once

namespace vornak::tool_texts {

inline constexpr const char* kKeepOriginal = "增加新图,是否保留原图?";
inline constexpr const char* kExpandKeepOriginal = "增加新图,原图是否保留?";
inline constexpr const char* kInputCaption = "输入";
inline constexpr const char* kExpandPrompt = "请输入扩缩值(mm):";
// The figures whose outline could not be expanded ("%d": how many).
inline constexpr const char* kExpandFailed = "%d个图形无法扩缩";
inline constexpr const char* kArcRadiusCaption = "确定弧半径";
inline constexpr const char* kArcRadiusPrompt = "半径";
// The tool every view returns to.
inline constexpr const char* kSelectToolName = "TDocItem";

}  // namespace vornak::tool_texts
