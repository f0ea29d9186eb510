// vornak-cli's texts of the cutting-list commands ("%s" for FormatMessage).
#pragma once

namespace vornak::cli::texts {

inline constexpr const char* kCutlistOutExtension = "--out应是下料单文件(.GXW): %s";
inline constexpr const char* kCutlistNeedsFilter = "%s已是下料单: 要筛选它请加--filter 文字";
inline constexpr const char* kFilterNeedsCutlist = "--filter只用于下料单(.GXW)，不能用于%s";
inline constexpr const char* kCutlistHasNoTree = "下料单没有构件树: --node不能用于%s";
inline constexpr const char* kCutlistNoSummary = "下料单没有报表%s (只有配筋表 重量表 接头表 套定额表)";
inline constexpr const char* kCutlistSaved = "%s行已存入%s";

}  // namespace vornak::cli::texts
