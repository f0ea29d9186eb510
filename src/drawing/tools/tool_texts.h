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
// The rotate-and-scale tool.
inline constexpr const char* kScalerToolName = "TScalerDumy";

// The axis tools' questions.
inline constexpr const char* kAuxAxisCaption = "定义辅轴";
inline constexpr const char* kAnglePrompt = "请输入角度(度)";
inline constexpr const char* kRadiusPrompt = "请输入半径";
inline constexpr const char* kOffsetPrompt = "偏移值(mm)";
// The polygon vertex tools' questions.
inline constexpr const char* kAddVertexQuestion = "确实要在该边上增加一个端点？";
inline constexpr const char* kDeleteEdgeQuestion = "确实要删除这条边线？";
// The names the vertex tools are registered under.
inline constexpr const char* kAddVertexToolName = "TPolyAddPoint";
inline constexpr const char* kDeleteEdgeToolName = "TPolyDelPoint";

}  // namespace vornak::tool_texts
