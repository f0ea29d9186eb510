// The texts of the BVBS export a user can read: why a row's bar cannot be
// written as a bending-machine record.  "%s" and "%d" are filled by
// FormatMessage.
#pragma once

namespace vornak::bvbs_texts {

// One warning line per row left out: the row's number, its figure key and
// the reason below.
inline constexpr const char* kRowLeftOut = "第%d行(图号%s)不能输出为BVBS: %s";

inline constexpr const char* kNoFigure = "图库中没有这个图形";
inline constexpr const char* kNoBarLine = "图形中没有钢筋线";
inline constexpr const char* kManyBarLines = "图形中有%d根钢筋线";
inline constexpr const char* kArc = "钢筋有弧段";
inline constexpr const char* kNoValue = "参数%s没有数值";
inline constexpr const char* kUnknownLength = "第%d段没有长度参数";
inline constexpr const char* kNegativeLength = "第%d段的长度为负";
inline constexpr const char* kSamePoint = "图中第%d段没有长度(两点重合)";
inline constexpr const char* kBadPoint = "图中第%d段的端点不是有效的数";
inline constexpr const char* kTooLong = "第%d段的长度超出范围";
inline constexpr const char* kUnsureAngle = "图中的弯折角度%s度只是示意";
inline constexpr const char* kNoLength = "钢筋没有长度";
inline constexpr const char* kNotPositive = "断料长度或根数不是正数";

}  // namespace vornak::bvbs_texts
