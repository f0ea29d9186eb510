// ".Gdf" files, the rebuild from templates and the record grids' columns.
#include "library/grid_definitions.h"

#include <memory>

#include "library/library_state.h"
#include "library/library_texts.h"
#include "library/template_text.h"
#include "library/tk_collections.h"
#include "persist/text/errors.h"
#include "persist/containers/file_containers.h"
#include "persist/containers/ini_file.h"
#include "persist/object/loading.h"
#include "persist/text/persist_texts.h"
#include "persist/containers/rv_filer.h"
#include "persist/text/text_codec.h"
#include "persist/object/tx_reader.h"
#include "persist/object/user_prompt.h"

namespace vornak {
namespace {

namespace t = library_texts;

// Reads the compressed object stream and its root under a LoadingScope; any Error from either step
// is rethrown as kBadGdfFile with the path and the reason.
std::unique_ptr<TTkCsFile> ReadGridFile(const std::filesystem::path& path) {
  std::unique_ptr<TPersistent> root;
  try {
    const std::string objectStream = LoadCompressedBytes(path);
    LoadingScope loading;
    root = TTxReader(objectStream).ReadRoot();
  } catch (const Error& e) {
    throw Error(FormatMessage(t::kBadGdfFile.data(), path.string().c_str(), e.what()));
  }
  // A root of another class is freed by root when this throws.
  auto* file = dynamic_cast<TTkCsFile*>(root.get());
  if (!file) throw Error(FormatText(t::kNotGdfFile, path.string()));
  // Released only after the cast succeeded, so the object is owned by exactly one pointer at every
  // step.
  root.release();
  return std::unique_ptr<TTkCsFile>(file);
}

}  // namespace

void LoadGridDefinitions(const std::filesystem::path& path, TGjTkGridFieldDefList& list) {
  std::unique_ptr<TTkCsFile> file = ReadGridFile(path);
  // The whole file is read before the list is touched, so a throw leaves the list unchanged.
  file->TkCsList().AssignTo(list);
}

void SaveGridDefinitions(const std::filesystem::path& path, const TGjTkGridFieldDefList& list) {
  TTkCsFile file;
  // A local file object takes a copy of the list and is then written out.
  list.AssignTo(file.TkCsList());
  SaveCompressedFile(path, file);
}

bool ExportGridDefinitions(const std::filesystem::path& path, const TGjTkGridFieldDefList& list) {
  std::error_code error;
  // With the error_code form a failure to check existence counts as "not there", and the file is
  // written without asking.
  if (std::filesystem::exists(path, error) && !CurrentPrompt().Confirm(FormatText(t::kOverwriteFile, path.string()))) {
    return false;
  }
  SaveGridDefinitions(path, list);
  return true;
}

std::optional<std::string> LoadGridDefinitionsAtStartUp(const IniFile& ini, const std::filesystem::path& programDir,
                                                        TGjTkGridFieldDefList& list) {
  const std::filesystem::path name = ini.ReadString(t::kGdfSection, t::kGdfKey, t::kGdfDefaultFile);
  // A relative name is joined to programDir: "SysGrid.Gdf" becomes programDir/SysGrid.Gdf.
  const std::filesystem::path path = name.is_absolute() ? name : programDir / name;
  std::error_code error;
  // A missing file returns nullopt, the same as a successful load.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  try {
    LoadGridDefinitions(path, list);
  } catch (const Error& e) {
    // The error text is returned instead of thrown.
    return std::string(e.what());
  }
  return std::nullopt;
}

bool RebuildGridDefinitions(const TMbtCollect& systemTemplates, TGjTkGridFieldDefList& list) {
  // Before the library is ready the list is not cleared.
  if (!IsLibraryReady()) return false;
  list.Clear();
  for (int i = 0; i < systemTemplates.Count(); ++i) {
    const TCustomTxSpaceItem* item = systemTemplates.Item(i);
    // Null entries are skipped, so the list can have fewer definitions than the collection has
    // entries.
    if (!item) continue;
    auto definition = std::make_unique<TGjTkGridFieldDef>();
    definition->SetTkName(item->Number());
    definition->SetDefaultDef(std::string(t::kDefaultScheme));
    auto scheme = std::make_unique<TGjTkCsDef>();
    scheme->SetDefName(std::string(t::kDefaultScheme));
    for (const std::string& line : item->TxSpace().ParamList()) {
      // Each parameter line's name is both the field's name and its caption, and it is visible in
      // the default scheme.
      const std::string name = LineName(line);
      definition->CsFields().AddField(name, name);
      scheme->CsFields().AddView(name, true);
    }
    definition->TkDefs().Add(std::move(scheme));
    list.Add(std::move(definition));
  }
  return true;
}

std::vector<std::string> SchemeNames(const TGjTkGridFieldDef& definition) {
  std::vector<std::string> names;
  for (int i = 0; i < definition.TkDefs().Count(); ++i) {
    if (const TGjTkCsDef* scheme = definition.TkDefs().Def(i)) names.push_back(scheme->DefName());
  }
  return names;
}

void ApplyGridScheme(const TGjTkGridFieldDef& definition, std::string_view scheme, std::vector<GridColumn>& columns) {
  // An unknown scheme gives null; the loop then still sets captions.
  const TGjTkCsDef* chosen = definition.TkDefs().Find(scheme);
  for (GridColumn& column : columns) {
    // Fields are found by the column's field name through IndexOfCaption.
    const int named = definition.CsFields().IndexOfCaption(column.fieldName);
    if (named >= 0) column.caption = definition.CsFields().Def(named)->CsCName();
    if (!chosen) continue;
    const int viewed = chosen->CsFields().IndexOfCaption(column.fieldName);
    if (viewed >= 0) column.visible = chosen->CsFields().Def(viewed)->Visible();
  }
}

}  // namespace vornak
