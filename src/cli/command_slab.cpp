// vornak-cli slab: a slab drawing (a ".PJK" file, or a slab document or
// sheet in any container, as dump reads it), or the graphic slabs of a
// project.
//   --areas  one line per slab: its number, a tab, then its original and
//            net area and its perimeter as the area tool shows them (a slab
//            whose outline cannot be measured gets an alarm line)
//   --bars   the slab calculation's placed pieces, one line each, tab-
//            separated: remark, bar number m, piece i, the ends A0 and A1,
//            the support widths Ws and We, the clipped bends f and g, the
//            length S, the rounded length Sr, the bends H1 and H2 handed to
//            the figure, the figure and the joint flag.  A drawing takes its
//            parameters from --project, else from the system library; a
//            project's slabs (below --node) calculate as calc does.  Alarm
//            lines go to stderr.
#include <cstdio>
#include <optional>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/object_files.h"
#include "cli/command_project.h"
#include "cli/project_files.h"
#include "calc/calc_context.h"
#include "calc/calc_run.h"
#include "calc/result_tree.h"
#include "project/current_project.h"
#include "project/gjsjk_item.h"
#include "project/system_library.h"
#include "persist/object/tx_reader.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "persist/text/persist_texts.h"
#include "slab/gcl_figures_doc.h"
#include "slab/slab_classes.h"
#include "slab/slab_element.h"
#include "slab/slab_texts.h"

namespace vornak::cli {
namespace {

// The sheet of the root read: a slab document's, or the root itself.
const TCustomGclSpace& SheetOf(const TPersistent& root, const std::string& file) {
  if (auto* doc = dynamic_cast<const TCustomGclFiguresDoc*>(&root)) return doc->Sheet();
  if (auto* sheet = dynamic_cast<const TCustomGclSpace*>(&root)) return *sheet;
  throw Error(Format(slab_texts::kSlabFileUnreadable,
                     {file, Format(slab_texts::kNotASlabFile, {root.ClassName()})}));
}

void PrintAreas(const TCustomGclSpace& sheet) {
  for (int i = 0; i < sheet.ListBan().Count(); ++i) {
    const TCustomWdbxFigure& slab = sheet.ListBan().Element(i);
    std::string line = slab.Caption() + "\t";
    try {
      SlabAreas a = sheet.GetSlabAreas(slab);
      line += Format(slab_texts::kAreasFormat, {a.original, a.net, a.perimeter});
    } catch (const Error& e) {
      line += FormatMessage(texts::kAlarm, e.what());
    }
    line += "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
}

void Print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void PrintTrace(const TCustomGjsjElement_BanLr& element) {
  for (const SlabTraceLine& line : element.Trace()) Print(TraceText(line));
}

void PrintAlarms(const std::vector<AlarmLine>& alarms) {
  for (const AlarmLine& alarm : alarms) std::fprintf(stderr, "alarm\t%s\n", alarm.text.c_str());
}

// The slabs of a drawing, calculated with the parameters of project.
void DrawingBars(const TCustomGclSpace& sheet, TGjCustomProject* project) {
  CurrentProjectScope current(project);
  TGjsjElement_BanLr element;
  element.SetGcSpace(const_cast<TCustomGclSpace*>(&sheet));
  CalcContext context(project);
  {
    CalcRunScope scope(context);
    context.BeginComponent();
    element.Calculate(nullptr);
  }
  PrintTrace(element);
  PrintAlarms(context.alarms);
}

// The graphic slabs of a project below the node, in tree order.
void CollectSlabs(const TCustomGjNodeItem& node, std::vector<const TCustomGjsjElement_BanLr*>& slabs) {
  if (const TGjsjkItem* record = node.Record()) {
    if (auto* slab = dynamic_cast<const TCustomGjsjElement_BanLr*>(&record->ZElement())) slabs.push_back(slab);
    return;
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (const TCustomGjNodeItem* child = node.GjChild(i)) CollectSlabs(*child, slabs);
  }
}

int ProjectBars(const SlabOptions& options) {
  CommandProject project(options.file);
  LoadSystemLibrary();
  TGjProject& gjProject = project.File().GjProject();
  std::unique_ptr<TCustomGjNodeItem> root = BuildResultTree(gjProject);
  TCustomGjNodeItem* node = FindResultNode(*root, options.node);
  if (!node) throw Error(FormatMessage(texts::kNodeNotFound, options.node.c_str()));
  const CalcRunResult run = RunCalculation(*node, &gjProject, CalcMode::Calculate, nullptr);
  std::vector<const TCustomGjsjElement_BanLr*> slabs;
  CollectSlabs(*node, slabs);
  for (const TCustomGjsjElement_BanLr* slab : slabs) PrintTrace(*slab);
  PrintAlarms(run.alarms);
  return 0;
}

}  // namespace

int CommandSlab(const SlabOptions& options) {
  RegisterSlabClasses();
  std::string binary = ReadObjectFile(options.file, "Data");
  if (options.bars && HoldsProject(binary)) return ProjectBars(options);
  TTxReader reader(binary);
  std::unique_ptr<TPersistent> root = reader.ReadRoot();
  PrintWarnings(reader.DroppedErrors());
  const TCustomGclSpace& sheet = SheetOf(*root, options.file);
  const_cast<TCustomGclSpace&>(sheet).UpdateSet();
  if (options.areas) PrintAreas(sheet);
  if (options.bars) {
    std::optional<CommandProject> parameters;
    TGjCustomProject* project = nullptr;
    if (options.project) {
      parameters.emplace(*options.project);
      project = &parameters->File().GjProject();
      LoadSystemLibrary();
    } else {
      LoadSystemLibrary();
      if (TGjProjectFile* library = SystemLibrary()) project = &library->GjProject();
    }
    DrawingBars(sheet, project);
  }
  return 0;
}

}  // namespace vornak::cli
