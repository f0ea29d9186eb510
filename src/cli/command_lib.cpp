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
// Without FILE the libraries built into the program: the built-in templates
// of resource 102 ("常用模板", the type of its templates), the three
// libraries of the default system library (resource 103) and the help
// templates of resource 104 ("图库填法说明").
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_classes.h"
#include "cli/commands.h"
#include "cli/object_files.h"
#include "cli/project_files.h"
#include "library/library_state.h"
#include "library/library_texts.h"
#include "library/tk_files.h"
#include "persist/containers/resources.h"
#include "persist/object/loading.h"
#include "persist/object/tx_reader.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/gj_project.h"
#include "project/system_library.h"

namespace vornak::cli {
namespace {

// The block title of the built-in templates (resource 102).
constexpr std::string_view kBuiltInTemplatesTitle = "常用模板";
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

// The libraries built into the program, in resource order; owned by `keep`.
std::vector<const TCustomTkCollect*> ShippedLibraries(std::vector<std::unique_ptr<TPersistent>>& keep) {
  RegisterCalcClasses();
  auto builtIn = std::make_unique<TMbtCollect>();
  LoadTemplateResource(kTemplateLibraryResource, *builtIn);
  builtIn->SetTitle(std::string(kBuiltInTemplatesTitle));
  SystemLibrarySource source;
  std::unique_ptr<TGjProjectFile> system = ReadSystemLibrary(std::nullopt, source);
  auto help = std::make_unique<TMbtCollect>();
  LoadHelpTemplates(*help);
  std::vector<const TCustomTkCollect*> libraries = {builtIn.get()};
  for (const TCustomTkCollect* list : LibrariesOf(*system)) libraries.push_back(list);
  libraries.push_back(help.get());
  keep.push_back(std::move(builtIn));
  keep.push_back(std::move(system));
  keep.push_back(std::move(help));
  return libraries;
}

// The libraries of a file; its root is kept in `keep`.
std::vector<const TCustomTkCollect*> FileLibraries(const std::string& path,
                                                   std::vector<std::unique_ptr<TPersistent>>& keep) {
  RegisterCalcClasses();
  const std::string bytes = ReadObjectFile(path, "Data");
  std::unique_ptr<TPersistent> root;
  {
    LoadingScope loading;
    TTxReader reader(bytes);
    root = reader.ReadRoot();
    PrintWarnings(reader.DroppedErrors());
  }
  std::vector<const TCustomTkCollect*> libraries = LibrariesOf(*root);
  if (libraries.empty()) throw Error(FormatText(kNoLibrary, path));
  keep.push_back(std::move(root));
  return libraries;
}

}  // namespace

int CommandLib(const LibOptions& options) {
  std::vector<std::unique_ptr<TPersistent>> keep;
  const std::vector<const TCustomTkCollect*> libraries =
      options.file ? FileLibraries(*options.file, keep) : ShippedLibraries(keep);
  if (!options.key) {
    for (const TCustomTkCollect* list : libraries) PrintLibrary(*list);
    return 0;
  }
  const std::string& key = *options.key;
  for (const TCustomTkCollect* list : libraries) {
    if (TCustomTxSpaceItem* item = list->Find(key)) {
      for (const std::string& line : item->TxSpace().ScriptLines()) std::printf("%s\n", line.c_str());
      return 0;
    }
  }
  throw Error(FormatText(library_texts::kFigureNotFound, key));
}

}  // namespace vornak::cli
