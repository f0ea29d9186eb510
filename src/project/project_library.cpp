// The project's libraries and values as the figure library sees them.
#include "project/project_library.h"

#include "library/library_state.h"
#include "library/selection_source.h"
#include "project/current_project.h"
#include "project/gj_project.h"

namespace vornak {

// The set holds the addresses of the project's Gjtk, Ggtk and Mbtk, in that order, so it is only
// usable while the project it was taken from is still alive.
LibrarySet LibraryOf(const TGjCustomProject& project) { return {&project.Gjtk(), &project.Ggtk(), &project.Mbtk()}; }

// A null project, or no system project, leaves that side as an empty LibrarySet, so the lookup
// still works with only one side or with neither.
LibraryLookup ProjectLibraryLookup(const TGjCustomProject* project) {
  const TGjCustomProject* system = GetSystemProject();
  return LibraryLookup(project ? LibraryOf(*project) : LibrarySet{}, system ? LibraryOf(*system) : LibrarySet{});
}

LibraryLookup CurrentLibraryLookup() { return ProjectLibraryLookup(GetCurrentProject()); }

// Each getter forwards to the bound system data, so Bind or the data constructor must run first; a
// default-built object has a null data_.
int32_t SysDataTemplateValues::PFLIniType() const { return data_->PFLIniType(); }
int32_t SysDataTemplateValues::JSKIniType() const { return data_->JSKIniType(); }
int32_t SysDataTemplateValues::FpDjIniType() const { return data_->FpDjIniType(); }
std::vector<std::string> SysDataTemplateValues::GjbhDyb() const { return data_->GjbhDyb().Lines(); }

namespace {

// The current project's stirrup figures and layouts, and the system's figures.
class CurrentProjectSelections : public SelectionSource {
 public:
  // Each call asks for the current project again, so switching projects changes what the selection
  // boxes offer without installing the hooks again.
  LibrarySet ProjectLibrary() const override {
    const TGjCustomProject* project = GetCurrentProject();
    return project ? LibraryOf(*project) : LibrarySet{};
  }
  LibrarySet SystemLibrary() const override {
    const TGjCustomProject* system = GetSystemProject();
    return system ? LibraryOf(*system) : LibrarySet{};
  }
  std::vector<std::string> LayoutNumbers() const override {
    std::vector<std::string> numbers;
    if (const TGjCustomProject* project = GetCurrentProject()) {
      const TGjPjCollect& layouts = project->GjPjk();
      // Items that ItemAs cannot give as a TGjPjkItem are skipped; the numbers keep the
      // collection's order.
      for (int i = 0; i < layouts.Count(); ++i) {
        if (const auto* layout = layouts.ItemAs<TGjPjkItem>(i)) numbers.push_back(layout->PjBh());
      }
    }
    return numbers;
  }
  // Returns null when there is no current project or no layout with that number; otherwise it
  // returns the found layout's PjData.
  TDocItem* FindLayout(std::string_view number) const override {
    const TGjCustomProject* project = GetCurrentProject();
    TGjPjkItem* layout = project ? project->GjPjk().Find(number) : nullptr;
    return layout ? &layout->PjData() : nullptr;
  }
};

}  // namespace

void InstallProjectLibraryHooks() {
  // Static, so the pointer given to SetSelectionSource stays valid after this function returns.
  static const CurrentProjectSelections selections;
  SetSelectionSource(&selections);
  SetTemplateProjectProvider([]() -> const TemplateProjectValues* {
    // One set of values, bound to the current project's data on each call.
    static SysDataTemplateValues values;
    // Every call returns the same object, rebound to the latest current project, so a pointer kept
    // from an earlier call now reads that later project's data.
    const TGjCustomProject* project = GetCurrentProject();
    if (!project) return nullptr;
    values.Bind(project->SysData());
    return &values;
  });
}

}  // namespace vornak
