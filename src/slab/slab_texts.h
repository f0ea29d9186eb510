// The slab sheet's user-visible texts (captions, messages, formats), in one
// place.
#pragma once

namespace vornak::slab_texts {

// Default captions and the prefixes of automatic numbering.
inline constexpr const char* kBottomBar = "底筋";
inline constexpr const char* kTopBar = "面筋";
inline constexpr const char* kNegativeBar = "负筋";
inline constexpr const char* kBreakPoint = "钢筋断点";
// A main-bar caption containing this marks a distribution-bar line.
inline constexpr const char* kDistributionMark = "分部筋";

// Break points.
inline constexpr const char* kBreakTooClose = "断点距离不能太近！";
inline constexpr const char* kErrorCaption = "错误";

// The slab file.
inline constexpr const char* kSlabFileKind = "图形配筋文件";
inline constexpr const char* kSlabFileFilter = "图形配筋文件(*.PJK)|*.PJK|所有文件(*.*)|*.*";
// %s: the file name; %s: what the reader found.
inline constexpr const char* kSlabFileUnreadable = "图形配筋文件%s无法读入: %s";
inline constexpr const char* kNotASlabFile = "不是图形配筋文件(根对象为%s)";

// Areas of a slab: original, net, perimeter (and the edge under the pointer).
inline constexpr const char* kAreasFormat = "原面积=%1.2f(m^2), 净面积=%1.2f(m^2), 周长=%1.2f(m)";
inline constexpr const char* kAreasWithEdgeFormat =
    "原面积=%1.2f(m^2), 净面积=%1.2f(m^2), 周长=%1.2f(m), 所选边线长=%1.2f(m)";

// The slab calculation.
inline constexpr const char* kDistributionBar = "分布筋";
inline constexpr const char* kBottomPrefix = "底筋(";
inline constexpr const char* kTopPrefix = "面筋(";
inline constexpr const char* kRectNegativeX = "负筋X1";
inline constexpr const char* kRectDistributionX = "分布筋X1";
inline constexpr const char* kRectNegativeY = "负筋Y";
inline constexpr const char* kRectDistributionY = "分布筋Y";
inline constexpr const char* kRectTopX = "面筋X";
inline constexpr const char* kRectTopY = "面筋Y";
inline constexpr const char* kRectBottomX = "底筋X";
inline constexpr const char* kRectBottomY = "底筋Y";
// Alarm lines (%s: the slab number or the bar's remark).
inline constexpr const char* kSlabNotFound = "板编号%s没找到";
inline constexpr const char* kSlabDuplicate = "板编号%s重复";
inline constexpr const char* kSpacingTooSmall = "%s: 间距小于10mm, 不布置钢筋";
inline constexpr const char* kTooManyBars = "%s: 钢筋超过10000根, 不布置钢筋";
inline constexpr const char* kGeometryFailed = "%s: 几何计算出错: %s";
inline constexpr const char* kNoRadius = "%s: 等角布置的半径不大于0, 不布置钢筋";
inline constexpr const char* kShortSupport = "%s: 支座宽度不足0.35倍锚固长度";

}  // namespace vornak::slab_texts
