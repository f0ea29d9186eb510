// vornak-cli table export|import FILE NODE TABLE_FILE: the records below a
// node of the project tree as the table input shows them (one row per
// record, the record fields and then every parameter), written to or read
// from a text, CSV or spreadsheet file.  Cells hold the stored keys (floor
// and class numbers, kind codes), as "显示原始数据" shows them.  Import
// overwrites the node's records in order and adds its surplus lines as new
// records (--append: every line a new record); it is all or nothing: a line
// whose cell count differs or a cell a record refuses saves nothing.
#include <cstdio>
#include <memory>

#include "cli/cli_texts.h"
#include "cli/command_project.h"
#include "cli/commands.h"
#include "cli/node_results.h"
#include "grid/grid_files.h"
#include "grid/plan_apply.h"
#include "grid/record_adapter.h"
#include "persist/object/node_item.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/gj_project.h"
#include "project/record_results.h"
#include "project/system_library.h"

namespace vornak::cli {
namespace {

// The names of --separator, in the order of SeparatorKind.
constexpr const char* kSeparatorNames[] = {"comma", "semicolon", "blank", "tab", "quoted", "special"};

ExportFormat FormatOf(const TableOptions& options) {
  ExportFormat format;
  if (options.separator) {
    bool known = false;
    for (size_t i = 0; i < std::size(kSeparatorNames); ++i) {
      if (*options.separator == kSeparatorNames[i]) {
        format.kind = static_cast<SeparatorKind>(i);
        known = true;
      }
    }
    if (!known) throw Error(FormatText(texts::kUnknownSeparator, *options.separator));
  }
  if (options.special) format.special = *options.special;
  return format;
}

GridFileKind KindOf(const TableOptions& options) {
  return options.format ? GridFileKindNamed(*options.format) : GridFileKindOf(options.tableFile);
}

std::vector<int> AllColumns(const GridAdapter& adapter) {
  std::vector<int> columns;
  for (int i = 0; i < adapter.ColumnCount(); ++i) columns.push_back(i);
  return columns;
}

}  // namespace

int CommandTable(const TableOptions& options) {
  const bool import = options.action == "import";
  if (!import && options.action != "export") throw Error(FormatText(texts::kUnknownTableAction, options.action));
  const GridFileKind kind = KindOf(options);
  const ExportFormat format = FormatOf(options);
  CommandProject project(options.file);
  const std::string saveTo = options.out.value_or(options.file);
  if (import) project.CheckLossless(options.force);
  // Templates re-read when a row changes its template come from the system
  // library too, as in the desktop program.
  LoadSystemLibrary();
  TGjProject& gjProject = project.File().GjProject();
  std::unique_ptr<TCustomNodeList> tree = gjProject.ZGjsjk().BuildTree();
  const TCustomNodeItem& node = FindTreeNode(*tree, options.node);
  RecordGridAdapter adapter(gjProject.ZGjsjk(), RecordsBelow(node));
  const std::vector<int> columns = AllColumns(adapter);
  if (!import) {
    ExportGridFile(adapter, GridSelection::All(), columns, kind, format, options.tableFile);
    std::printf("rows\t%d\ncolumns\t%d\n", adapter.RowCount(), adapter.ColumnCount());
    return 0;
  }
  const GridSelection selection = options.append ? GridSelection::None() : GridSelection::All();
  GridPlan plan = PlanGridFile(adapter, selection, adapter.RowCount(), columns, options.tableFile, kind, format);
  ApplyResult result = ApplyPlan(adapter, plan);
  std::printf("written\t%d\ninserted\t%d\nrefused\t%d\n", result.rowsWritten, result.rowsInserted, result.refusedCells);
  for (int line : result.badLines) std::printf("bad line\t%d\n", line);
  if (result.cancelled || result.refusedCells > 0 || !result.badLines.empty()) {
    throw Error(FormatText(texts::kTableNotImported, StatusText(result)));
  }
  project.SaveTo(saveTo);
  return 0;
}

}  // namespace vornak::cli
