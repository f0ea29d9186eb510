// The rebar tables' user-visible texts, in one place: headings, default
// calculation items, captions and the fixed cell texts.
#pragma once

namespace vornak::rebar_table_texts {

// Page names of the six tables (the project window's pages and the names
// `vornak-cli report --table` takes).
inline constexpr const char* kCuttingListPage = "配筋表";
inline constexpr const char* kWeightPage = "重量表";
inline constexpr const char* kSummary1Page = "统计表1";
inline constexpr const char* kSummary2Page = "统计表2";
inline constexpr const char* kJointPage = "接头表";
inline constexpr const char* kQuotaPage = "套定额表";

// Headings and default calculation items.
inline constexpr const char* kCuttingListHeading = "钢筋配筋表";
inline constexpr const char* kCuttingListItem = "配筋表";
inline constexpr const char* kWeightHeading = "钢筋重量表";
inline constexpr const char* kWeightItem = "重量统计表";
inline constexpr const char* kJointHeading = "钢筋接头表";
inline constexpr const char* kJointItem = "接头统计表";
inline constexpr const char* kQuotaHeading = "钢筋套定额表";
inline constexpr const char* kQuotaItem = "钢筋套定额表";
inline constexpr const char* kSummaryHeading = "钢筋统计表";
inline constexpr const char* kSummaryItem = "钢筋统计表";

// The header line while records below the node lack results.
inline constexpr const char* kPendingNotice = "部分构件未计算: %d 个构件";

// Cells.
inline constexpr const char* kTotalsLabel = "  总计:";
inline constexpr const char* kPageTotal = "本页小记(kg): %1.2f";
inline constexpr const char* kBarStatistics = "钢筋统计";
inline constexpr const char* kStirrupStatistics = "箍筋统计";
inline constexpr const char* kBarsWithoutStirrups = "钢筋统计(不含箍筋)";
inline constexpr const char* kVerticalJoint = "[竖筋]";
inline constexpr const char* kJointName = "%s(%1dd)";     // name, splice length
inline constexpr const char* kJointCount = "%1d*%1d";     // joints, splice length
inline constexpr const char* kTwoDecimals = "%1.2f";
inline constexpr const char* kFourDigits = "%1.4g";
inline constexpr const char* kQuantity = "0.##";

}  // namespace vornak::rebar_table_texts
