// vornak-cli cutplan FILE [--node PATH] [--stock 9000,12000] [--kerf MM]
// [--min-offcut MM] [--keep-offcuts] [--format text|csv|xlsx] [--out FILE]:
// the cutting optimisation (下料优化) of a node's cutting list, or of a
// cutting list (".GXW"): per grade and diameter, the cut lengths packed
// into stock bars.  The stock lengths, kerf, minimum offcut and whether
// offcuts are kept come from the file's common parameters (XLDCCD, XLJFKD,
// XLZXYL, XLYLLY; defaults 9000 and 12000, 0, 500, no); the options
// replace them.  The records below the node without results are
// calculated first, as `report` does.  Text is the plan's own form
// (cut_plan_text.h); csv and xlsx are the 下料优化 table's exports.  Without
// --out the plan goes to stdout (text: UTF-8 with LF); with it the file gets
// the format's bytes (text: GBK with CR LF), replaced atomically.  Pieces no
// stock bar can give are in the plan and also said on stderr.
//
// With offcuts kept, a node whose children are floors or classes (not
// component numbers or components) is planned floor by floor in tree
// order, each floor's kept offcuts offered as stock to the later ones
// (floor_plans.h); the text shows every floor under its path and the floors
// together, and unplaced pieces on stderr name their floor.  csv and xlsx
// stay the node's plan as a whole.
#include <cstdio>
#include <optional>

#include "cli/cli_texts.h"
#include "cli/command_project.h"
#include "cli/cutlist_files.h"
#include "cli/cutlist_texts.h"
#include "cli/cutplan_command.h"
#include "cli/node_results.h"
#include "cutting/cut_groups.h"
#include "cutting/cut_plan_table.h"
#include "cutting/cut_plan_text.h"
#include "cutting/cut_settings.h"
#include "cutting/cutting_texts.h"
#include "cutting/floor_plans.h"
#include "persist/containers/byte_stream.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/system_library.h"
#include "reports/csv_export.h"
#include "reports/table_export.h"
#include "reports/xlsx_export.h"

namespace vornak::cli {
namespace {

using cutting::CutGroup;
using cutting::CutOptions;
using cutting::FloorPlan;

TableFileFormat CheckFormat(const CutplanOptions& options) {
  std::optional<TableFileFormat> format;
  if (options.format) {
    format = TableFileFormatNamed(*options.format);
    // --format names three formats; an --out name ending in .pdf still prints the plan's pages.
    if (!format || format == TableFileFormat::Pdf) throw Error(FormatText(texts::kUnknownCutplanFormat, *options.format));
  }
  if (!format && !options.out.empty()) format = TableFileFormatOf(options.out);
  if (format == TableFileFormat::Xlsx && options.out.empty()) throw Error(texts::kXlsxNeedsOut);
  return format.value_or(TableFileFormat::Text);
}

// The file's parameters, then the command line's.
CutOptions CutOptionsOf(const TGjCustomProject& project, const CutplanOptions& options) {
  CutOptions cut = cutting::CutOptionsFromCysz(project.SysData().Cysz().Lines());
  if (options.stock) cut.stock = cutting::ParseStockList(*options.stock);
  if (options.kerf) cut.kerf = cutting::ParseKerf(*options.kerf);
  if (options.minOffcut) cut.minOffcut = cutting::ParseMinOffcut(*options.minOffcut);
  if (options.keepOffcuts) cut.keepOffcuts = true;
  return cut;
}

void WriteStdout(const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

std::string CrLfLines(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

int WritePlan(const TGjCustomProject& project, const std::vector<CutGroup>& groups, const CutOptions& cut,
              const std::string& item, const CutplanOptions& options, TableFileFormat format) {
  for (const CutGroup& group : groups)
    for (const std::string& message : group.plan.messages)
      std::fprintf(stderr, "%s %s\n", GradeText(group.gh, group.zj10).c_str(), message.c_str());
  if (format == TableFileFormat::Text) {
    const std::string text = cutting::CutPlanText(groups, cut, item);
    if (options.out.empty()) WriteStdout(text);
    else WriteFileAtomically(options.out, Utf8ToGbk(CrLfLines(text)));
    return 0;
  }
  cutting::TCutPlanTable table;
  table.SetProject(&project);
  table.SetCalcItem(item);
  table.SetGroups(&groups);
  if (!options.out.empty()) ExportTable(table, options.out, format);
  else WriteStdout(TableCsv(table));
  return 0;
}

int PlanRows(const TGjCustomProject& project, const TGjylbList& rows, const std::string& item,
             const CutplanOptions& options, TableFileFormat format) {
  const CutOptions cut = CutOptionsOf(project, options);
  std::vector<CutGroup> groups = cutting::GroupsOfRows(rows);
  cutting::PlanGroups(groups, cut);
  return WritePlan(project, groups, cut, item, options, format);
}

int WriteFloorPlans(std::vector<FloorPlan>& floors, const CutOptions& cut, const std::string& item,
                    const CutplanOptions& options) {
  cutting::KeptOffcuts left;
  cutting::PlanFloors(floors, cut, left);
  for (const FloorPlan& floor : floors)
    for (const CutGroup& group : floor.groups)
      for (const std::string& message : group.plan.messages)
        std::fprintf(stderr, "%s %s %s\n", floor.path.c_str(), GradeText(group.gh, group.zj10).c_str(),
                     message.c_str());
  const std::string text = cutting::FloorPlansText(floors, cut, item, left);
  if (options.out.empty()) WriteStdout(text);
  else WriteFileAtomically(options.out, Utf8ToGbk(CrLfLines(text)));
  return 0;
}

}  // namespace

int CommandCutplan(const CutplanOptions& options) {
  const TableFileFormat format = CheckFormat(options);
  if (IsCuttingListName(options.file)) {
    if (!options.node.empty()) throw Error(FormatMessage(texts::kCutlistHasNoTree, options.file.c_str()));
    std::unique_ptr<TXLdProject> list = OpenCuttingList(options.file);
    return PlanRows(*list, list->Gjylb(), options.file, options, format);
  }
  CommandProject opened(options.file);
  TGjProject& project = opened.File().GjProject();
  LoadSystemLibrary();
  const PathResults found = ReportedPathResults(project, options.node);
  const std::string item = !found.description.empty() ? found.description
                           : options.node.empty()     ? std::string(cutting::texts::kWholeProject)
                                                      : options.node;
  if (format == TableFileFormat::Text && found.results->node) {
    const CutOptions cut = CutOptionsOf(project, options);
    if (cut.keepOffcuts) {
      std::vector<FloorPlan> floors = cutting::FloorPlansOf(cutting::FloorRowsOf(*found.results->node));
      if (!floors.empty()) return WriteFloorPlans(floors, cut, item, options);
    }
  }
  return PlanRows(project, *found.results->Lists().bars, item, options, format);
}

}  // namespace vornak::cli
