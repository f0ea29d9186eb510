// vornak-cli lib FILE: the figure libraries of a ".GJK", a ".MBK" or a
// project, one block per library:
//   LIBRARY<TAB>COUNT                 "钢筋图库", "箍筋图库" or "组件图库"
//   KEY<TAB>GROUP<TAB>CAPTION         one line per item, in key order
//   <TAB>NAME=VALUE                   its declared parameters (value or default)
// GROUP is the use (GjTYt) of a rebar figure or the type (MbtLx) of a
// template; CAPTION the description (GjTSm) of a rebar figure or the figure
// caption of a template.
// vornak-cli lib FILE KEY --script: the generated script of the first item
// numbered KEY, in the order above, one line each.
#include <cstdio>
#include <memory>
#include <vector>

#include "calc/calc_classes.h"
#include "cli/commands.h"
#include "cli/object_files.h"
#include "library/library_texts.h"
#include "library/tk_files.h"
#include "persist/text/errors.h"
#include "persist/object/loading.h"
#include "persist/text/persist_texts.h"
#include "persist/object/tx_reader.h"
#include "project/gj_project.h"

namespace vornak::cli {
namespace {

constexpr const char* kUsage = "Usage: lib FILE [KEY --script]";
constexpr std::string_view kNoLibrary = "文件%s中没有图库";

// The libraries of a file's root object, in the order they are listed.
std::vector<const TCustomTkCollect*> LibrariesOf(const TPersistent& root) {
  if (auto* file = dynamic_cast<const TGjtkFile*>(&root)) return {&file->GjtkList()};
  if (auto* file = dynamic_cast<const TMbtkFile*>(&root)) return {&file->MbtkList()};
  if (auto* file = dynamic_cast<const TGjProjectFile*>(&root)) {
    const TGjProject& project = file->GjProject();
    return {&project.Gjtk(), &project.Ggtk(), &project.Mbtk()};
  }
  return {};
}

void PrintLibrary(const TCustomTkCollect& list) {
  std::printf("%s\t%d\n", list.Title().c_str(), list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    const TCustomTxSpaceItem* item = list.Item(i);
    if (!item) continue;
    std::string group;
    std::string caption = item->TxSpace().Caption();
    if (auto* figure = dynamic_cast<const TGjTkItem*>(item)) {
      group = figure->GjTYt();
      caption = figure->GjTSm();
    } else if (auto* component = dynamic_cast<const TMbtkItem*>(item)) {
      group = component->MbtLx();
    }
    std::printf("%s\t%s\t%s\n", item->Number().c_str(), group.c_str(), caption.c_str());
    for (const std::string& line : item->TxSpace().ParamList()) std::printf("\t%s\n", line.c_str());
  }
}

}  // namespace

int CommandLib(Arguments args) {
  if (args.size() == 2 || (args.size() == 3 && args[2] != "--script")) throw Error(kUsage);
  RegisterCalcClasses();
  const std::string path(args[0]);
  const std::string bytes = ReadObjectFile(path, "Data");
  std::unique_ptr<TPersistent> root;
  {
    LoadingScope loading;
    TTxReader reader(bytes);
    root = reader.ReadRoot();
    for (const std::string& dropped : reader.DroppedErrors()) std::fprintf(stderr, "%s\n", dropped.c_str());
  }
  const std::vector<const TCustomTkCollect*> libraries = LibrariesOf(*root);
  if (libraries.empty()) throw Error(FormatText(kNoLibrary, path));
  if (args.size() == 1) {
    for (const TCustomTkCollect* list : libraries) PrintLibrary(*list);
    return 0;
  }
  for (const TCustomTkCollect* list : libraries) {
    if (TCustomTxSpaceItem* item = list->Find(args[1])) {
      for (const std::string& line : item->TxSpace().ScriptLines()) std::printf("%s\n", line.c_str());
      return 0;
    }
  }
  throw Error(FormatText(library_texts::kFigureNotFound, args[1]));
}

}  // namespace vornak::cli
