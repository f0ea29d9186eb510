// The summary's own texts.
#pragma once

#include <string_view>

namespace vornak::summary_texts {

// The level name that heads a child's row in both summary tables.
inline constexpr std::string_view kLevelName = "分项";
// The name of a summary's top item.
inline constexpr std::string_view kRootName = "汇总";
// A source that could not be summed: the file and the reason.
inline constexpr std::string_view kSourceMissing = "项目文件%s不存在";
inline constexpr std::string_view kSourceFailed = "项目文件%s不能汇总: %s";
inline constexpr std::string_view kGroupFailed = "%s不能汇总: %s";
inline constexpr std::string_view kSourceCancelled = "项目文件%s的计算已取消";

}  // namespace vornak::summary_texts
