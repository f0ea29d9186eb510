// The figure model's user-visible texts (captions, kind names, dialog texts
// and messages), in one place.
#pragma once

#include <array>

namespace vornak::figure_texts {

// Captions of new objects.
inline constexpr const char* kLocatingPointCaption = "定位点";
inline constexpr const char* kSheetCaption = "图纸";
inline constexpr const char* kCoordSystemCaption = "坐标系编号";
inline constexpr const char* kAxisItemCaption = "轴线编号";
inline constexpr const char* kAuxAxisCaption = "辅轴编号";
// What the members of a drawing sheet are called.
inline constexpr const char* kCoordSystems = "坐标系";
inline constexpr const char* kAuxAxes = "辅轴";
inline constexpr const char* kLocatingPoints = "定位点";
// A coordinate system whose name is taken gets this prefix and a number.
inline constexpr const char* kUniqueSystemPrefix = "Zb";

// The angle and the vector offset definitions of located points.
inline constexpr const char* kAngleOffset = "角度偏移";
inline constexpr const char* kVectorOffset = "矢量偏移";
// Coordinate-system kinds (Lx).
inline constexpr std::array<const char*, 2> kSystemKindNames = {"直角坐标系", "弧坐标系"};
// Where an axis shows its name bubble (McWz).
inline constexpr std::array<const char*, 4> kBubblePlaceNames = {"不显示", "起点端", "终点端", "两端"};
// Auxiliary-axis kinds (CFzLx).
inline constexpr std::array<const char*, 5> kAuxAxisKindNames = {"偏主辅轴", "点角斜轴", "两点斜轴",
                                                                 "弧辅轴", "圆辅轴"};
// The axis lists of the two definitions.
inline constexpr const char* kShz = "横轴左坐标";
inline constexpr const char* kXhz = "横轴右坐标";
inline constexpr const char* kZvz = "纵轴下坐标";
inline constexpr const char* kYvz = "纵轴上坐标";
inline constexpr const char* kJxz = "角度坐标";
inline constexpr const char* kWxz = "径向坐标";

// The coordinate-system dialog.
inline constexpr const char* kSystemDialogCaption = "定义坐标系";
inline constexpr const char* kSystemName = "名称:";
inline constexpr const char* kSystemRotation = "旋转角(度):";
inline constexpr const char* kSystemKind = "坐标系类型:";
inline constexpr const char* kColumnName = "名称";
inline constexpr const char* kColumnGap = "间距";
inline constexpr const char* kColumnAngleGap = "间距(度)";
inline constexpr const char* kColumnBubble = "显示";
inline constexpr std::array<const char*, 3> kBubbleLegend = {"0:名称不显示", "1:名称显示在起点",
                                                             "2:名称显示在终点"};
inline constexpr const char* kEqualSpacingButton = "等距增加";
inline constexpr const char* kEqualSpacingCaption = "定义轴线";
inline constexpr const char* kEqualSpacingGap = "间距(度)";
inline constexpr const char* kEqualSpacingCount = "个数";
// Errors of the dialog's values.
inline constexpr const char* kSystemNeedsName = "坐标系必须确定唯一的名称！";
inline constexpr const char* kRotationNotANumber = "旋转角(度)必须是数值！";
inline constexpr const char* kGapNotANumber = "轴线%s的间距必须是数值！";
inline constexpr const char* kTooManyAxes = "轴线不能超过%d根！";
inline constexpr const char* kCountNotANumber = "个数必须是不小于1的整数！";
inline constexpr const char* kSameAxisNameApart = "轴线%s重复,且位置不同！";

// A file read as a drawing holds something else (its class name).
inline constexpr const char* kNotADrawing = "不是图形文件: %s";

}  // namespace vornak::figure_texts
