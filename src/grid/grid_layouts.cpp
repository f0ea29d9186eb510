// Saved column layouts and fitted widths.
#include "grid/grid_layouts.h"

#include <algorithm>

#include "grid/grid_adapter.h"
#include "grid/grid_texts.h"
#include "persist/containers/ini_file.h"
#include "persist/text/errors.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/settings_paths.h"

namespace vornak {
namespace {

namespace texts = grid_texts;
constexpr std::string_view kLayoutKey = "s";

}  // namespace

void CheckLayoutName(std::string_view name) {
  // A name that is blank after trimming is refused, and so is one holding any of "[", "]", "=", CR
  // or LF anywhere, even in its surrounding blanks.
  if (TrimBlanks(name).empty() || name.find_first_of("[]=\r\n") != std::string_view::npos) {
    throw Error(std::string(texts::kBadLayoutName));
  }
}

std::string LayoutText(const GridLayout& layout) {
  std::string text;
  // Every item ends in a comma, the last one included: {{"Csh",4},{"GjBh",16}} gives
  // "Csh=4,GjBh=16,".
  for (const ColumnLayout& column : layout) text += column.field + "=" + std::to_string(column.width) + ",";
  return text;
}

GridLayout ReadLayoutText(std::string_view text) {
  GridLayout layout;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    // After the final comma the rest is empty, which ends the loop. A text without a final comma
    // still yields its last item.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const size_t equals = item.find('=');
    // Items without '=' are skipped; this includes the empty items between ",,".
    if (equals == std::string_view::npos) continue;
    const std::optional<int32_t> width = ParseInt32(TrimBlanks(item.substr(equals + 1)));
    const std::string_view field = TrimBlanks(item.substr(0, equals));
    // For example, "Csh=4,GjBh=0,=5,X=a" keeps only Csh with width 4.
    if (width && *width > 0 && !field.empty()) layout.push_back({std::string(field), *width});
  }
  return layout;
}

void SaveLayout(IniFile& ini, std::string_view name, const GridLayout& layout) {
  CheckLayoutName(name);
  // The layout is stored under the trimmed name, so " A " and "A" name the same layout.
  ini.WriteString(TrimBlanks(name), kLayoutKey, LayoutText(layout));
}

std::vector<std::string> LayoutNames(const IniFile& ini) { return ini.SectionNames(); }

std::optional<GridLayout> LoadLayout(const IniFile& ini, std::string_view name) {
  // The name is neither trimmed nor checked when loading.
  const std::optional<std::string> text = ini.Value(name, kLayoutKey);
  if (!text) return std::nullopt;
  return ReadLayoutText(*text);
}

std::vector<int> LayoutWidths(const GridAdapter& adapter, const GridLayout& layout) {
  std::vector<int> widths(adapter.ColumnCount(), 0);
  for (const ColumnLayout& column : layout) {
    // Fields that are not a column are ignored, and columns not listed keep 0. A field listed
    // twice takes its later width.
    if (std::optional<int> index = adapter.ColumnOf(column.field)) widths[*index] = column.width;
  }
  return widths;
}

std::vector<int> FitColumnWidths(const GridAdapter& adapter) {
  std::vector<int> widths(adapter.ColumnCount(), 0);
  for (int row = 0; row < adapter.RowCount(); ++row) {
    for (int column = 0; column < adapter.ColumnCount(); ++column) {
      // Widths are counted in GBK bytes, where a CJK character takes two and an ASCII character
      // one. With no rows, every width stays 0.
      const int bytes = static_cast<int>(Utf8ToGbk(adapter.CellText(row, column)).size());
      widths[column] = std::max(widths[column], bytes);
    }
  }
  return widths;
}

std::optional<std::filesystem::path> FindLayoutFile() { return FindSettingsFile(kGridLayoutFile); }
std::filesystem::path WritableLayoutFile() { return WritableSettingsFile(kGridLayoutFile); }

}  // namespace vornak
