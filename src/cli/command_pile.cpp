// vornak-cli pile CODE [--crack]: what a pile code decodes to, the rows it
// looks up and the records it would make, tab-separated.
// vornak-cli piles FILE --floor N --class K [--crack] CODE=COUNT... --out OUT:
// the records of the pile codes added to the project, saved as OUT.
#include <cstdio>
#include <string>
#include <vector>

#include "calc/pile_list.h"
#include "calc/pile_records.h"
#include "calc/pile_table_file.h"
#include "calc/pile_texts.h"
#include "cli/command_project.h"
#include "cli/pile_commands.h"
#include "persist/object/user_prompt.h"
#include "persist/text/errors.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/model_texts.h"
#include "project/system_library.h"

namespace vornak::cli {
namespace {

void PrintDecode(const PileCode& code) {
  std::printf("key\t%s\n", code.key.c_str());
  std::printf("segments\t%d\n", code.segments);
  std::printf("section\t%d\n", code.section);
  std::printf("lengths\t%d\t%d\t%d\n", code.upper, code.middle, code.lower);
  std::printf("variant\t%s\n", VariantLetter(code.variant).c_str());
  std::printf("flag\t%d\n", code.flag ? 1 : 0);
}

std::string ValuesText(const PileRecordPlan& plan) {
  std::string text;
  for (const auto& [name, value] : plan.values) text += (text.empty() ? "" : ",") + name + "=" + value;
  return text;
}

// "CODE=COUNT", the count 1..99999; the code may hold "=" itself only
// before the last one.
void AddPileArgument(const std::string& argument, TZgLrk& piles) {
  const size_t equals = argument.rfind('=');
  const std::string code = equals == std::string::npos ? argument : argument.substr(0, equals);
  const std::string count = equals == std::string::npos ? "" : argument.substr(equals + 1);
  std::optional<int32_t> number;
  if (!count.empty() && count.find_first_not_of("0123456789") == std::string::npos) number = ParseInt32(count);
  if (!number || *number < 1 || *number > kMaxPileCount) {
    throw Error(Format(pile_texts::kBadCount, {std::string(TrimBlanks(code)), count}));
  }
  piles.AddPile(std::string(TrimBlanks(code)), *number);
}

void CheckFloorAndClass(const TSysIniData& data, int32_t floor, int32_t cls) {
  if (!data.Csbhk().FindFloor(floor)) throw Error(Format(model_texts::kFloorMissing, {floor}));
  if (!data.Fxgck().FindClass(cls)) throw Error(Format(model_texts::kClassMissing, {cls}));
}

}  // namespace

int CommandPile(const PileOptions& options) {
  const PileTables tables = LoadPileTables();
  std::optional<PileCode> code = Decode(options.code);
  if (code) PrintDecode(*code);
  PileLookupResult found = LookUp(options.code, tables, PileTableFilePath().string());
  if (!found.lookup) throw Error(found.error);
  std::printf("b\t%d\n", found.lookup->b);
  std::printf("n\t%d\n", found.lookup->n);
  std::printf("m\t%s\n", FloatToStr(found.lookup->m).c_str());
  for (const PileRecordPlan& plan : PlanPileRecords(*found.lookup, options.crack)) {
    std::printf("record\t%s\t%s\n", plan.figure.c_str(), ValuesText(plan).c_str());
  }
  return 0;
}

int CommandPiles(const PilesOptions& options) {
  TZgLrk piles;
  for (const std::string& argument : options.piles) AddPileArgument(argument, piles);
  const PileTables tables = LoadPileTables();
  CommandProject project(options.file);
  project.CheckLossless(false);
  TGjProject& gjProject = project.File().GjProject();
  CheckFloorAndClass(gjProject.SysData(), options.floor, options.cls);
  // The records take their templates' parameters from the project's
  // libraries or the system library.
  LoadSystemLibrary();
  const PileGenerationResult result =
      GeneratePileRecords(gjProject.ZGjsjk(), piles, {options.floor, options.cls, options.crack}, tables,
                          PileTableFilePath().string());
  // Nothing is saved while a code fails: the list is to be put right first.
  if (!result.failures.empty()) {
    std::string listed;
    for (const std::string& failure : result.failures) listed += (listed.empty() ? "" : "\n") + failure;
    throw Error(Format(pile_texts::kFailedRows, {listed}));
  }
  project.SaveTo(options.out);
  std::printf("records\t%d\n", result.records);
  return 0;
}

}  // namespace vornak::cli
