// The grid's rows in files: exported as text with a separator kind (GBK, as
// the program's text files are), as UTF-8 CSV with a header line of the
// captions, or as a spreadsheet (.xlsx); text and CSV files are read back
// into a paste plan.  Written atomically: a failed export leaves an
// existing file as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid_plan.h"
#include "grid/grid_selection.h"
#include "grid/grid_text.h"

namespace vornak {

class GridAdapter;

enum class GridFileKind : uint8_t { Text, Csv, Xlsx };

// By the name's extension (letter case ignored): ".csv" CSV, ".xlsx" the
// spreadsheet, anything else text.
GridFileKind GridFileKindOf(const std::filesystem::path& path);
// "text", "csv", "xlsx"; throws Error for another name.
GridFileKind GridFileKindNamed(std::string_view name);

// The bytes of the file.  Text: the export text of the selection with the
// format's separator (ExportText), in GBK.  CSV and spreadsheet: a header
// line of the visible columns' captions, then every row of those columns
// (the selection is not asked); CSV is UTF-8 with a byte-order mark and
// CSV quoting.  Throws Error as ExportText, EFileError for the spreadsheet.
std::string GridFileBytes(const GridAdapter& adapter, const GridSelection& selection,
                          const std::vector<int>& visibleColumns, GridFileKind kind, const ExportFormat& format);
void ExportGridFile(const GridAdapter& adapter, const GridSelection& selection, const std::vector<int>& visibleColumns,
                    GridFileKind kind, const ExportFormat& format, const std::filesystem::path& path);

// The import plan of a file's bytes (PlanImport): text is read as GBK with
// the format, CSV as UTF-8 (a byte-order mark skipped) with commas.  A CSV
// header line naming columns by their captions decides which column each
// cell fills (the parameter columns' order follows the rows, so it may
// differ from the file's); otherwise cells fill the visible columns in
// order.  Throws
// Error for a spreadsheet (it is not read back) and as PlanImport.
GridPlan PlanGridFileBytes(const GridAdapter& adapter, const GridSelection& selection, int currentRow,
                           const std::vector<int>& visibleColumns, std::string_view bytes, GridFileKind kind,
                           const ExportFormat& format);
// Reads the file (EFileError when it cannot be read or is too large), then
// as PlanGridFileBytes.
GridPlan PlanGridFile(const GridAdapter& adapter, const GridSelection& selection, int currentRow,
                      const std::vector<int>& visibleColumns, const std::filesystem::path& path, GridFileKind kind,
                      const ExportFormat& format);

}  // namespace vornak
