// The project's libraries and values as the figure library sees them.
#include "project/project_library.h"

#include "library/library_state.h"
#include "project/current_project.h"
#include "project/gj_project.h"

namespace vornak {

LibrarySet LibraryOf(const TGjCustomProject& project) { return {&project.Gjtk(), &project.Ggtk(), &project.Mbtk()}; }

LibraryLookup ProjectLibraryLookup(const TGjCustomProject* project) {
  const TGjCustomProject* system = GetSystemProject();
  return LibraryLookup(project ? LibraryOf(*project) : LibrarySet{}, system ? LibraryOf(*system) : LibrarySet{});
}

LibraryLookup CurrentLibraryLookup() { return ProjectLibraryLookup(GetCurrentProject()); }

int32_t SysDataTemplateValues::PFLIniType() const { return data_->PFLIniType(); }
int32_t SysDataTemplateValues::JSKIniType() const { return data_->JSKIniType(); }
int32_t SysDataTemplateValues::FpDjIniType() const { return data_->FpDjIniType(); }
std::vector<std::string> SysDataTemplateValues::GjbhDyb() const { return data_->GjbhDyb().Lines(); }

void InstallProjectLibraryHooks() {
  SetTemplateProjectProvider([]() -> const TemplateProjectValues* {
    // One set of values, bound to the current project's data on each call.
    static SysDataTemplateValues values;
    const TGjCustomProject* project = GetCurrentProject();
    if (!project) return nullptr;
    values.Bind(project->SysData());
    return &values;
  });
}

}  // namespace vornak
