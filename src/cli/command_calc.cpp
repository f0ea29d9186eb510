// vornak-cli calc FILE [--node PATH] [--out FILE] [--rows] [--stats]
// [--explain ROW]: calculates the project or one node of its tree and
// prints the alarm lines and a summary, the node's cutting-list rows
// (--rows), its statistics (--stats) or why one row has its length
// (--explain, the calculation traced), tab-separated; --out saves the
// project with its results.
// A cutting list (".GXW") is recalculated row by row instead.
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "calc/calc_run.h"
#include "calc/gjylb_entry.h"
#include "calc/result_tree.h"
#include "calc/row_explanation.h"
#include "calc/row_trace.h"
#include "cli/cli_texts.h"
#include "cli/command_project.h"
#include "cli/commands.h"
#include "cli/cutlist_files.h"
#include "cli/result_print.h"
#include "cli/row_selector.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/system_library.h"

namespace vornak::cli {
namespace {

// A progress line on stderr, rewritten in place; only on a terminal.
class TerminalProgress : public CalcProgress {
 public:
  void Begin(int components) override { total_ = components; }
  void Step(const std::string& label) override {
    std::fprintf(stderr, "\r\033[K%d/%d %s", ++done_, total_, label.c_str());
    std::fflush(stderr);
  }
  bool CancelRequested() override { return false; }
  void End() override {
    if (done_ > 0) std::fputs("\r\033[K", stderr);
  }

 private:
  int total_ = 0;
  int done_ = 0;
};

void PrintSummary(const TCustomGjNodeItem& node, const CalcRunResult& run) {
  for (const AlarmLine& alarm : run.alarms) std::printf("alarm\t%s\n", alarm.text.c_str());
  std::printf("components\t%d\n", CountComponents(node));
  std::printf("rows\t%d\n", node.Gjylb().Count());
  std::printf("weight\t%s\n", Weight(node.TotalWeight()).c_str());
  PrintWeightsByGrade(node.Gjtjb());
}

// The explanation of the selected row, after its heading line: the row's
// number, floor, class and component number.
void PrintExplanation(TCustomGjNodeItem& root, const TCustomGjNodeItem& node, const CalcTrace& trace,
                      const std::string& selector) {
  const SelectedRow selected = SelectRow(root, node, selector);
  const std::string text = ExplanationText(trace, TracesOfRow(trace, *selected.row));
  if (text.empty()) throw Error(FormatMessage(texts::kRowNotTraced, selected.number));
  const TGjylbEntry& row = *selected.row;
  std::printf("行\t%d\t%d\t%s\t%s\n%s", selected.number, row.Csh(), row.FxSm().c_str(), row.Gjbh().c_str(),
              text.c_str());
}

}  // namespace

int CommandCalc(const CalcOptions& options) {
  if (IsCuttingListName(options.file)) {
    // A cutting list's rows are recalculated from their figures alone: no
    // script saves them, so there is nothing to trace.
    if (options.explain) throw Error(texts::kExplainNeedsProject);
    return CalcCuttingList(options);
  }
  CommandProject project(options.file);
  // Refused before the work: saving would lose what the reader skipped.
  if (options.out) project.CheckLossless(options.force);
  // The built-in templates and the system library, which every project
  // falls back on as the desktop program's does.
  LoadSystemLibrary();
  TGjProject& gjProject = project.File().GjProject();
  std::unique_ptr<TCustomGjNodeItem> root = BuildResultTree(gjProject);
  TCustomGjNodeItem* node = FindResultNode(*root, options.node);
  if (!node) throw Error(FormatMessage(texts::kNodeNotFound, options.node.c_str()));

  std::optional<TerminalProgress> progress;
  if (isatty(STDERR_FILENO)) progress.emplace();
  CalcTrace trace;
  std::optional<CalcTraceScope> tracing;
  if (options.explain) tracing.emplace(trace);
  const CalcRunResult run =
      RunCalculation(*node, &gjProject, CalcMode::Calculate, progress ? &*progress : nullptr);
  tracing.reset();
  if (run.cancelled) throw Error(texts::kCalcCancelled);

  if (options.explain) PrintExplanation(*root, *node, trace, *options.explain);
  if (options.rows) PrintRows(node->Gjylb());
  if (options.stats) PrintStats(node->Gjtjb(), node->Djtjb(), node->GjTdeb());
  if (!options.rows && !options.stats && !options.explain) PrintSummary(*node, run);
  if (options.out) project.SaveTo(*options.out);
  return 0;
}

}  // namespace vornak::cli
