// vornak-cli cutlist FILE [--node PATH] --out OUT.GXW: the cutting list of a
// node of a project (records without results calculated first) saved as a
// document of its own; vornak-cli cutlist LIST.GXW --filter TEXT --out
// OUT.GXW: the rows whose remark is TEXT, recalculated, as a new list.
// Also the cutting-list side of calc and report.
#include <cstdio>

#include "calc/calc_classes.h"
#include "calc/cutting_list_calc.h"
#include "calc/cutting_list_edit.h"
#include "calc/cutting_list_file.h"
#include "cli/cli_texts.h"
#include "cli/cutlist_texts.h"
#include "cli/command_project.h"
#include "cli/commands.h"
#include "cli/cutlist_files.h"
#include "cli/node_results.h"
#include "cli/project_files.h"
#include "cli/result_print.h"
#include "persist/containers/ini_file.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/file_layer.h"
#include "project/file_settings.h"
#include "project/project_file_io.h"
#include "project/project_file_texts.h"
#include "project/sysdata_store.h"
#include "project/system_library.h"
#include "reports/tables/rebar_tables.h"

namespace vornak::cli {
namespace {

namespace file_texts = project_file_texts;

bool KeepBackup() {
  std::optional<std::filesystem::path> ini = ProgramSysDataFile();
  return ini ? FileSettings::Load(IniFile::Load(ini->string())).keepBackup : FileSettings{}.keepBackup;
}

void PrintAlarms(const CuttingListCalcResult& result) {
  for (const std::string& alarm : result.alarms) std::fprintf(stderr, "%s\n", FormatText(texts::kAlarm, alarm).c_str());
}

void CheckOut(const std::string& out) {
  if (!HasExtension(out, file_texts::kCuttingListExtension)) {
    throw Error(FormatMessage(texts::kCutlistOutExtension, out.c_str()));
  }
}

int FilterList(const CutlistOptions& options) {
  std::unique_ptr<TXLdProject> source = OpenCuttingList(options.file, true, false);
  std::unique_ptr<TXLdProject> filtered = FilterCuttingList(*source, *options.filter);
  LoadSystemLibrary();
  PrintAlarms(CalculateCuttingList(*filtered));
  SaveCuttingListFile(options.out, *filtered);
  std::printf("%s\n", FormatMessage(texts::kCutlistSaved, std::to_string(filtered->Gjylb().Count()).c_str(),
                                    options.out.c_str()).c_str());
  return 0;
}

int MakeList(const CutlistOptions& options) {
  CommandProject opened(options.file);
  TGjProject& project = opened.File().GjProject();
  LoadSystemLibrary();
  const PathResults found = ReportedPathResults(project, options.node);
  std::unique_ptr<TXLdProject> list = MakeCuttingList(project, *found.results->node);
  SaveCuttingListFile(options.out, *list);
  std::printf("%s\n", FormatMessage(texts::kCutlistSaved, std::to_string(list->Gjylb().Count()).c_str(),
                                    options.out.c_str()).c_str());
  return 0;
}

}  // namespace

bool IsCuttingListName(const std::string& path) {
  return HasExtension(path, file_texts::kCuttingListExtension) ||
         HasExtension(path, file_texts::kCuttingListBackupExtension);
}

std::unique_ptr<TXLdProject> OpenCuttingList(const std::string& path, bool lossless, bool force) {
  RegisterCalcClasses();
  std::vector<std::string> dropped;
  std::unique_ptr<TXLdProject> list = LoadCuttingList(DiskFiles(), path, &dropped);
  PrintWarnings(dropped);
  if (lossless && !dropped.empty() && !force) throw Error(FormatMessage(texts::kLossySave, path.c_str()));
  return list;
}

void SaveCuttingListFile(const std::string& path, const TXLdProject& list) {
  SaveCuttingList(DiskFiles(), path, list, KeepBackup());
}

int CalcCuttingList(const CalcOptions& options) {
  if (!options.node.empty()) throw Error(FormatMessage(texts::kCutlistHasNoTree, options.file.c_str()));
  std::unique_ptr<TXLdProject> list = OpenCuttingList(options.file, options.out.has_value(), options.force);
  LoadSystemLibrary();
  const CuttingListCalcResult result = CalculateCuttingList(*list);
  if (options.rows) PrintRows(list->Gjylb());
  if (options.stats) PrintStats(list->Gjtjb(), list->Djtjb(), list->GjTdeb());
  if (!options.rows && !options.stats) {
    for (const std::string& alarm : result.alarms) std::printf("alarm\t%s\n", alarm.c_str());
    Extended weight = 0;
    for (int i = 0; i < list->Gjylb().Count(); ++i) {
      if (const TGjylbEntry* row = list->Gjylb().Row(i)) weight += row->ZL();
    }
    std::printf("rows\t%d\n", list->Gjylb().Count());
    std::printf("weight\t%s\n", Weight(weight).c_str());
    PrintWeightsByGrade(list->Gjtjb());
  } else {
    PrintAlarms(result);
  }
  if (options.out) SaveCuttingListFile(*options.out, *list);
  return 0;
}

void ShowCuttingList(RebarTables& tables, const TXLdProject& list, RebarTableKind kind) {
  if (kind == RebarTableKind::Summary1 || kind == RebarTableKind::Summary2) {
    for (const RebarTableName& name : kRebarTableNames) {
      if (name.kind == kind) throw Error(FormatMessage(texts::kCutlistNoSummary, name.page));
    }
  }
  tables.Show(&list, {.bars = &list.Gjylb(), .weights = &list.Gjtjb(), .joints = &list.Djtjb(),
                      .quota = &list.GjTdeb()});
}

int CommandCutlist(const CutlistOptions& options) {
  CheckOut(options.out);
  if (IsCuttingListName(options.file)) {
    if (!options.filter) throw Error(FormatMessage(texts::kCutlistNeedsFilter, options.file.c_str()));
    if (!options.node.empty()) throw Error(FormatMessage(texts::kCutlistHasNoTree, options.file.c_str()));
    return FilterList(options);
  }
  if (options.filter) throw Error(FormatMessage(texts::kFilterNeedsCutlist, options.file.c_str()));
  return MakeList(options);
}

}  // namespace vornak::cli
