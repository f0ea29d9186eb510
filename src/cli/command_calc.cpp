// vornak-cli calc FILE [--node PATH] [--out FILE] [--rows] [--stats]:
// calculates the project or one node of its tree and prints the alarm lines
// and a summary, the node's cutting-list rows (--rows) or its statistics
// (--stats), tab-separated; --out saves the project with its results.
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "calc/calc_run.h"
#include "calc/result_texts.h"
#include "calc/result_tree.h"
#include "cli/cli_texts.h"
#include "cli/command_project.h"
#include "cli/commands.h"
#include "persist/text/errors.h"
#include "persist/text/float_text.h"
#include "persist/text/format_float.h"
#include "persist/text/format.h"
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

std::string Weight(Extended kg) { return Format("%.3f", {kg}); }

// A quota quantity in the unit its row names: the list keeps thousandths
// (kg of a weight in t, a joint count times 1000 in 只), as the quota table
// shows it.
std::string QuotaQuantity(Extended thousandths) { return FormatFloat("0.###", thousandths * 0.001L); }

// "C25", "A6.5": the grade letter and the diameter.
std::string GradeDiameter(int32_t grade, int32_t zj10) {
  const std::string_view letters = result_texts::kGradeLetters;
  std::string text = grade >= 1 && grade <= static_cast<int32_t>(letters.size())
                         ? std::string(1, letters[grade - 1])
                         : std::to_string(grade);
  return text + FloatToStr(zj10 * 0.1L);
}

void PrintSummary(const TCustomGjNodeItem& node, const CalcRunResult& run) {
  for (const AlarmLine& alarm : run.alarms) std::printf("alarm\t%s\n", alarm.text.c_str());
  std::printf("components\t%d\n", CountComponents(node));
  std::printf("rows\t%d\n", node.Gjylb().Count());
  std::printf("weight\t%s\n", Weight(node.TotalWeight()).c_str());
  std::map<std::pair<int32_t, int32_t>, Extended> byGrade;  // (grade, diameter) -> kg
  for (int i = 0; i < node.Gjtjb().Count(); ++i) {
    if (const TGjtjbEntry* e = node.Gjtjb().Entry(i)) byGrade[{e->Gh(), e->Zj()}] += e->ZL();
  }
  for (const auto& [key, kg] : byGrade) {
    std::printf("%s\t%s\n", GradeDiameter(key.first, key.second).c_str(), Weight(kg).c_str());
  }
}

void PrintRows(const TGjylbList& rows) {
  std::puts("层号\t分项\t构件编号\t图号\t钢号直径\t根数\t个数\t断料长度\t重量\t接头数\t搭接\t备注");
  for (int i = 0; i < rows.Count(); ++i) {
    const TGjylbEntry* r = rows.Row(i);
    if (!r) continue;
    std::printf("%d\t%s\t%s\t%s\t%s\t%d\t%d\t%d\t%s\t%d\t%d\t%s\n", r->Csh(), r->FxSm().c_str(), r->Gjbh().c_str(),
                r->Gjtbh().c_str(), GradeDiameter(r->Gh(), r->Zj10()).c_str(), r->Gs(), r->Gsxs(), r->Dlcd(),
                Weight(r->ZL()).c_str(), r->DjGs(), r->Djcd(), r->Bz().c_str());
  }
}

void PrintStats(const TCustomGjNodeItem& node) {
  std::puts("钢筋统计");
  std::puts("类型\t用途\t钢号直径\t长度\t比重\t重量\t损耗系数\t损耗重量");
  for (int i = 0; i < node.Gjtjb().Count(); ++i) {
    const TGjtjbEntry* e = node.Gjtjb().Entry(i);
    std::printf("%d\t%d\t%s\t%s\t%s\t%s\t%s\t%s\n", e->Lx(), e->Yt(), GradeDiameter(e->Gh(), e->Zj()).c_str(),
                Weight(e->Cd()).c_str(), Weight(e->GjBz()).c_str(), Weight(e->ZL()).c_str(),
                Weight(e->ShXs()).c_str(), Weight(e->ShZL()).c_str());
  }
  std::puts("搭接统计");
  std::puts("钢号直径\t搭接方式\t接头类型\t搭接\t接头名称\t个数\t重量");
  for (int i = 0; i < node.Djtjb().Count(); ++i) {
    const TDjtjbEntry* e = node.Djtjb().Entry(i);
    std::printf("%s\t%d\t%d\t%d\t%s\t%d\t%s\n", GradeDiameter(e->Gh(), e->Zj()).c_str(), e->Djfs(), e->Djlx(),
                e->Djcd(), e->DjMc().c_str(), e->Gs(), Weight(e->ZL()).c_str());
  }
  std::puts("套定额");
  std::puts("定额编号\t定额名称\t单位\t数量");
  for (int i = 0; i < node.GjTdeb().Count(); ++i) {
    const TGjTdeEntry* e = node.GjTdeb().Entry(i);
    std::printf("%s\t%s\t%s\t%s\n", e->Dedh().c_str(), e->DeMc().c_str(), e->Dedw().c_str(),
                QuotaQuantity(e->ZL()).c_str());
  }
}

}  // namespace

int CommandCalc(const CalcOptions& options) {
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
  const CalcRunResult run =
      RunCalculation(*node, &gjProject, CalcMode::Calculate, progress ? &*progress : nullptr);
  if (run.cancelled) throw Error(texts::kCalcCancelled);

  if (options.rows) PrintRows(node->Gjylb());
  if (options.stats) PrintStats(*node);
  if (!options.rows && !options.stats) PrintSummary(*node, run);
  if (options.out) project.SaveTo(*options.out);
  return 0;
}

}  // namespace vornak::cli
