// The library's process-wide objects and its class registration.
#include "library/library_state.h"

#include <mutex>

#include "drawing/figures/figure_classes.h"
#include "drawing/shapes/shape_classes.h"
#include "library/color_config.h"
#include "library/figure_items/bar_line.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/figure_items/select_edits.h"
#include "library/library_texts.h"
#include "library/mb_set_space.h"
#include "library/param_table_defs.h"
#include "library/tk_files.h"
#include "library/tk_nodes.h"
#include "persist/object/class_registry.h"
#include "persist/containers/resources.h"

namespace vornak {
namespace {

// The mutex lets the ready flag be read from threads other than the user-interface thread.
struct ReadyFlag {
  std::mutex lock;
  bool ready = false;
};

// A function-local static is built on first call, with thread-safe initialisation. This avoids
// depending on the order of static initialisation between files.
ReadyFlag& Ready() {
  static ReadyFlag flag;
  return flag;
}

// Default-constructed, so it is empty until SetTemplateProjectProvider installs one.
TemplateProjectProvider& ProviderSlot() {
  static TemplateProjectProvider provider;
  return provider;
}

// Returns a reference to the stored pointer, so SetSelectionSource and CurrentSelectionSource
// share one slot.
const SelectionSource*& SelectionSlot() {
  static const SelectionSource* source = nullptr;
  return source;
}

}  // namespace

bool IsLibraryReady() {
  ReadyFlag& flag = Ready();
  std::lock_guard guard(flag.lock);
  return flag.ready;
}

void SetLibraryReady(bool ready) {
  ReadyFlag& flag = Ready();
  std::lock_guard guard(flag.lock);
  flag.ready = ready;
}

TMbtCollect& BuiltInTemplates() {
  static TMbtCollect templates;
  return templates;
}

// Reads the resource's bytes as a template library file named by the id's decimal text. The parsed
// items are then moved into target, and the count MoveLibraryItems reports is returned.
int LoadTemplateResource(int id, TMbtCollect& target) {
  const std::string bytes = LoadResourceBytes(id);
  LibraryFileContent content = ReadLibraryStream(bytes, LibraryFileKind::Templates, std::to_string(id));
  return MoveLibraryItems(*content.items, target);
}

void LoadBuiltInTemplates() {
  // The flag is set before loading, so only the first call ever attempts the load. It is unlocked,
  // which relies on user-interface-thread use.
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  // Checking for the resource first means a program without it ends with no built-in templates
  // instead of an EResourceNotFound exception.
  if (FindBuiltInResource(kTemplateLibraryResource)) LoadTemplateResource(kTemplateLibraryResource, BuiltInTemplates());
}

// Does not load anything itself; it finds nothing until LoadBuiltInTemplates has run.
TCustomTxSpaceItem* FindBuiltInTemplate(std::string_view key) { return BuiltInTemplates().Find(key); }

void LoadHelpTemplates(TMbtCollect& list) {
  // The title and index field are set even when resource 104 is absent, so the list still shows
  // its caption.
  list.SetTitle(std::string(library_texts::kHelpCaption));
  list.SetIndexFields({std::string(library_texts::kFieldMbtbh)});
  if (FindBuiltInResource(kTemplateLibrary2Resource)) LoadTemplateResource(kTemplateLibrary2Resource, list);
}

TGjColorConfig& ParameterColors() {
  static TGjColorConfig colors;
  return colors;
}

TGjTkGridFieldDefList& GridDefinitions() {
  static TGjTkGridFieldDefList definitions;
  return definitions;
}

// Replaces any earlier provider.
void SetTemplateProjectProvider(TemplateProjectProvider provider) { ProviderSlot() = std::move(provider); }

// Null either when no provider is installed or when the provider itself returns null.
const TemplateProjectValues* CurrentTemplateProject() {
  const TemplateProjectProvider& provider = ProviderSlot();
  return provider ? provider() : nullptr;
}

// Stores only the pointer; the caller keeps the source alive while it is installed.
void SetSelectionSource(const SelectionSource* source) { SelectionSlot() = source; }

const SelectionSource* CurrentSelectionSource() { return SelectionSlot(); }

// Figure and shape classes are registered first, then the library's own items, spaces,
// collections, files, tree nodes and table definitions.
void RegisterLibraryClasses() {
  // The figures and shapes a template space holds
  RegisterFigureClasses();
  RegisterShapeClasses();
  RegisterClass<TGjHead>();
  RegisterClass<TTxGjBxdy>();
  RegisterClass<TTxCollectGjBxdy>();
  RegisterClass<TGjLine>();
  RegisterClass<TGjCsEdit>();
  RegisterClass<TGjGhZjEdit>();
  RegisterClass<TGjRadio>();
  RegisterClass<TGjMemo>();
  RegisterClass<TGjSelectEdit>();
  RegisterClass<TPjSelectEdit>();
  // Spaces and items
  RegisterClass<TMbSpace>();
  RegisterClass<TGjSpace>();
  RegisterClass<TGgSpace>();
  RegisterClass<TMbLiaSpace>();
  RegisterClass<TMbtkItem>();
  RegisterClass<TGgtkItem>();
  RegisterClass<TGjTkItem>();
  // Collections and files
  RegisterClass<TGjtCollect>();
  RegisterClass<TMbtCollect>();
  RegisterClass<TGgtCollect>();
  RegisterClass<TGjtkFile>();
  RegisterClass<TMbtkFile>();
  RegisterClass<TGjColorConfig>();
  // Tree nodes
  RegisterClass<TNodeGjtkGjYt>();
  RegisterClass<TNodeGjtkGjbh>();
  RegisterClass<TNodeMbtkMbLx>();
  RegisterClass<TNodeMbtkMbbh>();
  // Parameter table definitions
  RegisterClass<TGjTkFieldNameDef>();
  RegisterClass<TGjTkFieldViewDef>();
  RegisterClass<TGjTkFieldNameList>();
  RegisterClass<TGjTkFieldViewList>();
  RegisterClass<TGjTkCsDef>();
  RegisterClass<TGjTkCsDefList>();
  RegisterClass<TGjTkGridFieldDef>();
  RegisterClass<TGjTkGridFieldDefList>();
  RegisterClass<TTkCsFile>();
}

}  // namespace vornak
