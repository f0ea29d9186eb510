// Saved column layouts ("保存显示字段" / "取出显示字段") in "GjGrid.ini":
// one section per layout, whose key "s" lists each visible column as
// field "=" width ",".  Loading hides every column and shows the listed
// ones whose width is a positive integer.  Also the widths of "自动调整列宽".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class GridAdapter;
class IniFile;

inline constexpr std::string_view kGridLayoutFile = "GjGrid.ini";

// A column shown: its field and display width (characters).
struct ColumnLayout {
  std::string field;
  int width = 0;
  bool operator==(const ColumnLayout&) const = default;
};
using GridLayout = std::vector<ColumnLayout>;

// Throws Error for a layout name that an ini file cannot hold as a section:
// empty, or holding "[", "]", "=", CR or LF.
void CheckLayoutName(std::string_view name);

// The key "s": "Csh=4,GjBh=16,".
std::string LayoutText(const GridLayout& layout);
// Items without a positive integer width are left out.
GridLayout ReadLayoutText(std::string_view text);

// Writes the layout under name (checked as CheckLayoutName).
void SaveLayout(IniFile& ini, std::string_view name, const GridLayout& layout);
// The layout names of the file, in file order.
std::vector<std::string> LayoutNames(const IniFile& ini);
// The layout saved under name; nullopt when there is none.
std::optional<GridLayout> LoadLayout(const IniFile& ini, std::string_view name);

// The width of each adapter column under the layout: 0 hides it.
std::vector<int> LayoutWidths(const GridAdapter& adapter, const GridLayout& layout);

// "自动调整列宽": per column, the longest cell text over all rows in bytes
// of its GBK text; 0 (hidden) for a column without any text.
std::vector<int> FitColumnWidths(const GridAdapter& adapter);

// Where layouts are read (the user's copy, else a shipped one) and written.
std::optional<std::filesystem::path> FindLayoutFile();
std::filesystem::path WritableLayoutFile();

}  // namespace vornak
