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

// Element tools.
inline constexpr const char* kInputCaption = "输入";
inline constexpr const char* kBeamWidthPrompt = "梁宽";
inline constexpr const char* kWallWidthPrompt = "墙宽";
inline constexpr const char* kSlabNumberPrompt = "构件编号";
inline constexpr const char* kOverlapQuestion = "图形重叠,是否确定?";
// %s: the slab number.
inline constexpr const char* kSlabNumberExists = "板编号%s已存在";
inline constexpr const char* kSlabNumberBrackets = "板编号不能含有\"[\"或\"]\"";
// %s: what was asked ("梁宽", "负筋长度" ...), %s: the text entered.
inline constexpr const char* kNotANumber = "%s不是有效的数值: %s";
inline constexpr const char* kNotPositive = "%s必须大于0: %s";

// Rebar-line tools and their dialogs.
inline constexpr const char* kNegativeBarDialog = "定义负筋参数";
inline constexpr const char* kSlabBarDialog = "定义板筋参数";
inline constexpr const char* kNegativeLength = "负筋长度";
inline constexpr const char* kSlabThickness = "板厚";
inline constexpr const char* kLeftBend = "左端弯折";
inline constexpr const char* kRightBend = "右端弯折";
inline constexpr const char* kBreakDialog = "定义断点";
inline constexpr const char* kBreakKindPrompt = "选择断点类型";
inline constexpr const char* kDistributionSuffix = "分部筋";
// The select tool's bottom/top conversion.
inline constexpr const char* kConversionItemName = "pI_DjMjChange";
inline constexpr const char* kToBottomBars = "变为底筋";
inline constexpr const char* kToTopBars = "变为面筋";
// The distance tool; %d: the length in mm.
inline constexpr const char* kDistanceFormat = "长度=%1d(mm)";

// Property value lists.
inline constexpr const char* kAllBars = "全断点";
inline constexpr const char* kOddBars = "奇数断点";
inline constexpr const char* kEvenBars = "偶数断点";
inline constexpr const char* kEqualSpacingText = "等间距";
inline constexpr const char* kEqualAngleText = "等角度";
inline constexpr const char* kBottomDistribution = "底筋分部筋";
inline constexpr const char* kTopDistribution = "面筋分部筋";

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

// The slab editor window.
inline constexpr const char* kEditorCaption = "钢筋图形计算法";
inline constexpr const char* kClearQuestion = "确实要清空图形?";
inline constexpr const char* kAutoNumberQuestion = "自动编号将改变原先已定义好的编号，是否确定？";
inline constexpr const char* kSaveChangesQuestion = "将修改部分保存吗?";
// %s: the file name.
inline constexpr const char* kOverwriteQuestion = "文件名%s已存在,确实要覆盖?";
inline constexpr const char* kOpenDialogTitle = "从文件中读入";
inline constexpr const char* kSaveDialogTitle = "保存文件";
inline constexpr const char* kSlabFileExtension = "PJK";
inline constexpr const char* kReplaceDistributionTitle = "替换分布系数";
inline constexpr const char* kReplaceLengthTitle = "替换长度系数";
inline constexpr const char* kOldValueLabel = "原值";
inline constexpr const char* kNewValueLabel = "替换为";
inline constexpr const char* kObliqueMove = "斜线移动";
inline constexpr const char* kIndexWindowCaption = "索引列表";
// The sheet dialog.
inline constexpr const char* kSheetDialogTitle = "定义当前图纸";
inline constexpr const char* kSheetWidthLabel = "作图区宽:";
inline constexpr const char* kSheetHeightLabel = "作图区高:";
inline constexpr const char* kSheetScaleLabel = "图纸比例:";
inline constexpr const char* kSheetPaperLabel = "满页打印到纸张：";
inline constexpr const char* kSheetOrientationLabel = "打印方向：";
inline constexpr const char* kPortrait = "纵向";
inline constexpr const char* kLandscape = "横向";
inline constexpr const char* kPrintWidthLabel = "打印区宽:";
inline constexpr const char* kPrintHeightLabel = "打印区高:";
inline constexpr const char* kPageSetupInvalid = "页面设置无效";

}  // namespace vornak::slab_texts
