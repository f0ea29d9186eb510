// The project's side of the figure library: a project's three libraries as
// the library's LibrarySet, the look-up of a key in a project's library and
// then in the system library, and the project values that templates read
// (PFLIniType, JSKIniType, FpDjIniType, GjbhDyb of the system data).
#pragma once

#include "library/library_lookup.h"
#include "library/template_defaults.h"

namespace vornak {

class TGjCustomProject;
class TSysIniData;

// The project's Gjtk, Ggtk and Mbtk.
LibrarySet LibraryOf(const TGjCustomProject& project);
// Looks keys up in the project's library (none when project is null), then
// in the system library's (GetSystemProject, once the library is ready).
LibraryLookup ProjectLibraryLookup(const TGjCustomProject* project);
// The same for the current project.
LibraryLookup CurrentLibraryLookup();

// A project's system data as the values templates read.
class SysDataTemplateValues : public TemplateProjectValues {
 public:
  SysDataTemplateValues() = default;  // to be bound before use
  explicit SysDataTemplateValues(const TSysIniData& data) : data_(&data) {}
  void Bind(const TSysIniData& data) { data_ = &data; }
  int32_t PFLIniType() const override;
  int32_t JSKIniType() const override;
  int32_t FpDjIniType() const override;
  std::vector<std::string> GjbhDyb() const override;

 private:
  const TSysIniData* data_ = nullptr;  // not owned
};

// Makes the current project the source of the templates' project values
// and of what their selection boxes offer, with the system library's
// project beside it (library_state.h); RegisterProjectClasses calls it.
void InstallProjectLibraryHooks();

}  // namespace vornak
