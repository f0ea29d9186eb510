// Using the parameter table definitions: ".Gdf" files, the start-up load,
// the rebuild from the system templates, and the captions and visibility
// they give the columns of a record grid.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/param_table_defs.h"

namespace vornak {

class IniFile;
class TMbtCollect;

// Replaces list's definitions by those of the file.  Throws Error
// (kBadGdfFile with the reason, kNotGdfFile) and leaves the list as it was.
void LoadGridDefinitions(const std::filesystem::path& path, TGjTkGridFieldDefList& list);
// Writes a TTkCsFile holding a copy of the list, atomically; the writer's
// Error propagates and an existing file stays as it was.
void SaveGridDefinitions(const std::filesystem::path& path, const TGjTkGridFieldDefList& list);
// The export command: an existing file is replaced only after the question
// "文件名%s已存在,确实要覆盖?" (false: nothing written); then as Save.
bool ExportGridDefinitions(const std::filesystem::path& path, const TGjTkGridFieldDefList& list);

// The start-up load: the file named by key "表格定义文件" of section
// "系统参数" (default "SysGrid.Gdf"; relative names from programDir) is
// loaded into list when it exists.  Returns the error of a file that exists
// but cannot be read (the list then stays as it was).
std::optional<std::string> LoadGridDefinitionsAtStartUp(const IniFile& ini, const std::filesystem::path& programDir,
                                                        TGjTkGridFieldDefList& list);

// Rebuilds list from the system templates, once the library is ready (false
// and nothing changed before): one definition per template, in library
// order, named by its number, with the single scheme "缺省" (also its
// DefaultDef) that shows every parameter of the template's parameter list
// under its own name.
bool RebuildGridDefinitions(const TMbtCollect& systemTemplates, TGjTkGridFieldDefList& list);

// A column of a record grid: the field it shows, its caption, whether shown.
struct GridColumn {
  std::string fieldName;
  std::string caption;
  bool visible = true;
  friend bool operator==(const GridColumn&, const GridColumn&) = default;
};

// The scheme names of a definition in order, for the chooser ("选择表格形式").
std::vector<std::string> SchemeNames(const TGjTkGridFieldDef& definition);
// Applies a scheme: a column of a parameter with a name definition takes
// its caption CsCName; a column with a view definition in the scheme takes
// its visibility.  Other columns keep theirs; an unknown scheme only sets
// the captions.
void ApplyGridScheme(const TGjTkGridFieldDef& definition, std::string_view scheme, std::vector<GridColumn>& columns);

}  // namespace vornak
