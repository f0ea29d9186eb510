// vornak-cli's texts of the cutting-list commands ("%s" for FormatMessage).
#pragma once

namespace vornak::cli::texts {

inline constexpr const char* kCutlistOutExtension = "--out must name a cutting list (.GXW): %s";
inline constexpr const char* kCutlistNeedsFilter = "%s is a cutting list already: give --filter TEXT to filter it";
inline constexpr const char* kFilterNeedsCutlist = "--filter works on a cutting list (.GXW), not on %s";
inline constexpr const char* kCutlistHasNoTree = "A cutting list has no tree: --node does not apply to %s";
inline constexpr const char* kCutlistNoSummary = "A cutting list has no table %s (配筋表 重量表 接头表 套定额表)";
inline constexpr const char* kCutlistSaved = "%s rows saved in %s";

}  // namespace vornak::cli::texts
