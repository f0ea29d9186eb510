// The BVBS export of vornak-cli report.
#include "cli/report_bvbs.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/cli_texts.h"
#include "cli/command_project.h"
#include "cli/cutlist_files.h"
#include "cli/cutlist_texts.h"
#include "cli/node_results.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/system_library.h"
#include "reports/bvbs/bvbs_export.h"
#include "reports/tables/rebar_tables.h"

namespace vornak::cli {
namespace {

bool HasBvbsExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension == ".abs" || extension == ".bvbs";
}

void CheckTable(const ReportOptions& options) {
  const std::optional<RebarTableKind> kind = RebarTableNamed(options.table);
  if (!kind) throw Error(FormatText(texts::kUnknownTable, options.table));
  if (*kind != RebarTableKind::CuttingList) throw Error(FormatText(texts::kBvbsTableOnly, options.table));
}

int Deliver(const BvbsFile& file, const ReportOptions& options) {
  for (const std::string& warning : file.warnings)
    std::fprintf(stderr, "%s\n", FormatMessage(texts::kWarning, warning.c_str()).c_str());
  if (!options.out.empty()) {
    WriteBvbsFile(options.out, file);
  } else {
    std::fwrite(file.bytes.data(), 1, file.bytes.size(), stdout);
  }
  return 0;
}

}  // namespace

bool IsBvbsReport(const ReportOptions& options) {
  if (options.format) return *options.format == "bvbs";
  return !options.out.empty() && HasBvbsExtension(options.out);
}

int ReportBvbs(const ReportOptions& options) {
  CheckTable(options);
  if (IsCuttingListName(options.file)) {
    if (!options.node.empty()) throw Error(FormatMessage(texts::kCutlistHasNoTree, options.file.c_str()));
    std::unique_ptr<TXLdProject> list = OpenCuttingList(options.file);
    LoadSystemLibrary();
    return Deliver(BvbsOfCuttingList(list.get(), list->Gjylb(), {}), options);
  }
  CommandProject opened(options.file);
  TGjProject& project = opened.File().GjProject();
  LoadSystemLibrary();
  const PathResults found = ReportedPathResults(project, options.node);
  const TGjylbList* rows = found.results->Lists().bars;
  const TGjylbList none;
  return Deliver(BvbsOfCuttingList(&project, rows ? *rows : none, options.node), options);
}

}  // namespace vornak::cli
