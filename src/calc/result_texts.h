// The texts of the result lists and the calculation run: the level names
// and totals of the summary tables, joint names, the default quota codes of
// joints, the averaging remark and the progress captions.
#pragma once

#include <string_view>

namespace vornak::result_texts {

// ---- Summary tables: the name of a child's level, the totals
inline constexpr std::string_view kLevelFloor = "层号";
inline constexpr std::string_view kLevelClass = "分项";
inline constexpr std::string_view kLevelComponent = "构件编号";
inline constexpr std::string_view kLevelOther = "类型";
inline constexpr std::string_view kTotal = "总计";
// A stirrup column with 箍筋分开统计 on: "箍筋" before the grade and diameter.
inline constexpr std::string_view kStirrupColumn = "箍筋";
// The grade letters of grades 1..6.
inline constexpr std::string_view kGradeLetters = "ABCDEL";

// ---- Joint names by splice length: below 5, 5 to 10, above 10
inline constexpr std::string_view kJointElectroslag = "电渣压力焊";
inline constexpr std::string_view kJointWelded = "电焊接头";
inline constexpr std::string_view kJointLapped = "绑扎";
// The same with a regional variant.
inline constexpr std::string_view kJointSleeveVariant = "套头/压力焊接头";
inline constexpr std::string_view kJointWeldedVariant = "焊接";

// ---- Quota rows of joints without a quota code of their type
inline constexpr std::string_view kQuotaElectroslag = "4-4-43";
inline constexpr std::string_view kQuotaWelded = "4-4-42";
inline constexpr std::string_view kJointUnit = "只";
inline constexpr std::string_view kWeightUnit = "t";

// ---- Slab lists: the remark of a row whose length was averaged
inline constexpr std::string_view kAveraged = "(已平均化)";

// ---- The run's progress
inline constexpr std::string_view kProgressCaption = "正在计算,请等待...";
inline constexpr std::string_view kProgressComponent = "构件: ";

}  // namespace vornak::result_texts
