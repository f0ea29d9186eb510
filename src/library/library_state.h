// The figure library's process-wide state, all of it in one place:
//   - the library-ready flag: set once the system library has been loaded
//     (a lock guards it; choices and look-ups of the system library see
//     nothing while it is clear);
//   - the built-in templates of resource 102 (单根输入, 箍筋输入, 箍筋配筋);
//   - the parameter colours (TGjColorConfig);
//   - the parameter table definitions (the record grids' columns);
//   - the provider of the open project's values for templates;
//   - the source the selection boxes of templates choose from.
// Everything lives from first use to the end of the process and is used on
// the user-interface thread; only the ready flag may be read from others.
#pragma once

#include "library/template_defaults.h"

namespace vornak {

class TDataList;
class TGjColorConfig;
class TGjTkGridFieldDefList;
class TMbtCollect;
class TCustomTxSpaceItem;
class SelectionSource;

// ---- The library-ready flag
bool IsLibraryReady();
void SetLibraryReady(bool ready);

// Sets the flag for a scope and puts the previous value back (tests, loads).
class LibraryReadyScope {
 public:
  explicit LibraryReadyScope(bool ready) : previous_(IsLibraryReady()) { SetLibraryReady(ready); }
  ~LibraryReadyScope() { SetLibraryReady(previous_); }
  LibraryReadyScope(const LibraryReadyScope&) = delete;
  LibraryReadyScope& operator=(const LibraryReadyScope&) = delete;

 private:
  bool previous_;
};

// ---- Built-in templates
TMbtCollect& BuiltInTemplates();
// Moves the templates of the resource (a TMbtkFile) into target, first to
// last; returns how many.  Throws EResourceNotFound when the program has no
// such resource, Error when it cannot be read.
int LoadTemplateResource(int id, TMbtCollect& target);
// Fills BuiltInTemplates from resource 102 (once; a program without the
// resource has none).
void LoadBuiltInTemplates();
// The built-in template of the key, or null.
TCustomTxSpaceItem* FindBuiltInTemplate(std::string_view key);
// The data-input help: list becomes "图库填法说明" with index "Mbtbh" and
// takes the templates of resource 104 (none when the program lacks it).
void LoadHelpTemplates(TMbtCollect& list);

// ---- Parameter colours
TGjColorConfig& ParameterColors();

// ---- Parameter table definitions (empty at start)
TGjTkGridFieldDefList& GridDefinitions();

// ---- The open project's values for templates (see template_defaults.h)
void SetTemplateProjectProvider(TemplateProjectProvider provider);
// Null when no project is open or no provider is installed.
const TemplateProjectValues* CurrentTemplateProject();

// ---- What selection boxes choose from (see selection_source.h)
// Installs the source (not owned; null removes it).
void SetSelectionSource(const SelectionSource* source);
// Null when none is installed.
const SelectionSource* CurrentSelectionSource();

// Installs a source for a scope and puts the previous one back (tests).
class SelectionSourceScope {
 public:
  explicit SelectionSourceScope(const SelectionSource* source) : previous_(CurrentSelectionSource()) {
    SetSelectionSource(source);
  }
  ~SelectionSourceScope() { SetSelectionSource(previous_); }
  SelectionSourceScope(const SelectionSourceScope&) = delete;
  SelectionSourceScope& operator=(const SelectionSourceScope&) = delete;

 private:
  const SelectionSource* previous_;
};

// Registers every streamable class of the library (calling it again does
// nothing).
void RegisterLibraryClasses();

}  // namespace vornak
