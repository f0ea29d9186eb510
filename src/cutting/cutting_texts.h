// The messages and captions of the cutting plan, in one place.  Their "%s"
// fields are filled by FormatMessage, in order.
#pragma once

namespace vornak::cutting::texts {

inline constexpr const char* kPieceTooLong = "断料长度 %s mm 超过最长定尺 %s mm，%s 根未排料";
inline constexpr const char* kBadPieceLength = "断料长度 %s mm 无效，%s 根未排料";
inline constexpr const char* kStockExhausted = "可用定尺钢筋数量不足，断料长度 %s mm 有 %s 根未排料";
inline constexpr const char* kNoStock = "未给出定尺长度";
inline constexpr const char* kTooManyPieces = "同一钢号直径的下料根数超过 %s 根，不能优化";
inline constexpr const char* kBadStock = "定尺长度无效: %s";
inline constexpr const char* kBadKerf = "锯缝宽度无效: %s";
inline constexpr const char* kBadMinOffcut = "最小可用余料长度无效: %s";

}  // namespace vornak::cutting::texts

namespace vornak::cutting::texts {

// The table (下料优化) and the command's text.
inline constexpr const char* kPage = "下料优化";
inline constexpr const char* kHeading = "钢筋下料优化表";
inline constexpr const char* kItem = "下料优化";
inline constexpr const char* kWholeProject = "全部工程";
inline constexpr const char* kOffcutStock = "余料";
inline constexpr const char* kUnplaced = "未排料";
inline constexpr const char* kSubtotal = "小计";
inline constexpr const char* kTotals = "  总计:";
inline constexpr const char* kWaste = "废料 %s";
inline constexpr const char* kWasteAmount = "%.3f m (%.2f%%)";
inline constexpr const char* kBound = "下界 %.3f m";
inline constexpr const char* kPiecesLine = "断料 %s 根";
inline constexpr const char* kStockUsed = "用料";
inline constexpr const char* kKeptOffcuts = "留用余料";
inline constexpr const char* kSettingsLine = "定尺 %s mm  锯缝 %s mm  最小余料 %s mm  余料留用 %s";
inline constexpr const char* kTotalsLine = "合计  定尺钢筋 %s 根";
// Floor by floor (offcuts kept for the later floors).
inline constexpr const char* kFloorLine = "节点: %s";
inline constexpr const char* kFloorTotalsLine = "小计  定尺钢筋 %s 根  用余料 %s 根";
inline constexpr const char* kBoughtLine = "购入定尺 %s";
inline constexpr const char* kOffcutsUsedLine = "用余料 %s 根";
inline constexpr const char* kOffcutsLeft = "剩余余料";
inline constexpr const char* kNone = "无";

}  // namespace vornak::cutting::texts

namespace vornak::cutting::texts {

// The desktop page's controls.
inline constexpr const char* kStockLabel = "定尺(mm):";
inline constexpr const char* kKerfLabel = "锯缝(mm):";
inline constexpr const char* kMinOffcutLabel = "最小余料(mm):";
inline constexpr const char* kKeepOffcutsLabel = "余料留用";
inline constexpr const char* kPlanButton = "优化";
inline constexpr const char* kStockHint = "逗号分隔的定尺长度；长度:元/吨单价，长度#可用根数，如 9000:4200,12000#40";
inline constexpr const char* kPlanSummary = "定尺钢筋 %s 根，废料 %s";
inline constexpr const char* kUnplacedSummary = "，%s 根未排料";

}  // namespace vornak::cutting::texts
