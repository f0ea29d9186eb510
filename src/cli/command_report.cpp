// vornak-cli report FILE --table NAME [--node PATH]
// [--format text|csv|xlsx|pdf|bvbs] [--out FILE]: one rebar table of a node of a
// project, from the results stored with its records; the records below the
// node without results are calculated first, in memory (stderr says how
// many, with the alarm lines of that calculation).  Without --out the table
// goes to stdout (text: UTF-8 with LF; csv as in the file); with it the
// file gets the format's exact bytes (text: GBK with CR LF; pdf: the
// printed pages), replaced atomically.  The format is --format's, else the
// one the output's extension names, else text; xlsx and pdf need --out.
// bvbs writes the cutting list's bars for bending machines.  A
// cutting list (".GXW") shows its own lists, as last calculated.
#include <cstdio>
#include <optional>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/cutlist_files.h"
#include "cli/cutlist_texts.h"
#include "cli/node_results.h"
#include "cli/report_bvbs.h"
#include "cli/command_project.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/system_library.h"
#include "reports/csv_export.h"
#include "reports/table_export.h"
#include "reports/tables/rebar_tables.h"
#include "reports/text_export.h"

namespace vornak::cli {
namespace {

// The table and the format the options name.
struct ReportRequest {
  RebarTableKind table = RebarTableKind::CuttingList;
  std::optional<TableFileFormat> format;
};

ReportRequest CheckReportOptions(const ReportOptions& options) {
  ReportRequest request;
  std::optional<RebarTableKind> kind = RebarTableNamed(options.table);
  if (!kind) throw Error(FormatText(texts::kUnknownTable, options.table));
  request.table = *kind;
  if (options.format) {
    request.format = TableFileFormatNamed(*options.format);
    if (!request.format) throw Error(FormatText(texts::kUnknownFormat, *options.format));
  }
  if (!request.format && !options.out.empty()) request.format = TableFileFormatOf(options.out);
  if (request.format == TableFileFormat::Xlsx && options.out.empty()) throw Error(texts::kXlsxNeedsOut);
  if (request.format == TableFileFormat::Pdf && options.out.empty()) throw Error(texts::kPdfNeedsOut);
  return request;
}

void WriteStdout(const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

// Writes the table in the format to --out, else to stdout.
int WriteReport(const TCustomGjTable& table, const ReportRequest& request, const ReportOptions& options) {
  const TableFileFormat format = request.format.value_or(TableFileFormat::Text);
  if (!options.out.empty()) {
    ExportTable(table, options.out, format);
  } else if (format == TableFileFormat::Csv) {
    WriteStdout(TableCsv(table));
  } else {
    WriteStdout(TableText(table, TextExportForm::Utf8Lf));
  }
  return 0;
}

// A cutting list's tables are its own lists, as the list was last calculated.
int ReportCuttingList(const ReportOptions& options, const ReportRequest& request) {
  if (!options.node.empty()) throw Error(FormatMessage(texts::kCutlistHasNoTree, options.file.c_str()));
  std::unique_ptr<TXLdProject> list = OpenCuttingList(options.file);
  LoadSystemLibrary();
  RebarTables tables;
  ShowCuttingList(tables, *list, request.table);
  return WriteReport(tables.Table(request.table), request, options);
}

}  // namespace

int CommandReport(const ReportOptions& options) {
  if (IsBvbsReport(options)) return ReportBvbs(options);
  const ReportRequest request = CheckReportOptions(options);
  if (IsCuttingListName(options.file)) return ReportCuttingList(options, request);
  // Opened and, for the records without results, calculated as `calc`
  // opens and calculates.
  CommandProject opened(options.file);
  TGjProject& project = opened.File().GjProject();
  LoadSystemLibrary();
  const PathResults found = ReportedPathResults(project, options.node);

  RebarTables tables;
  tables.Show(&project, found.results->Lists(),
              found.description.empty() ? std::nullopt : std::optional(found.description),
              PendingNotice(found.results->pending));
  return WriteReport(tables.Table(request.table), request, options);
}

}  // namespace vornak::cli
