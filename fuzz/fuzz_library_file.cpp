// Feeds arbitrary bytes to the library file readers as the object stream of
// a ".GJK", a ".MBK" and a ".Gdf", then walks what reads: every item's tree
// path, parameter list, defaults, extracted section and script, its drawing
// painted in the input and the show view, on screen and in print (with the
// templates read also offered as stirrup figures, so that selectors find
// figures that may choose each other), and the collection's snapshot, which
// must read back to the same items; grid definitions are applied to columns
// and edited in the manager's model.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "drawing/recording_canvas.h"
#include "library/figure_items/template_views.h"
#include "library/grid_scheme_editor.h"
#include "library/selection_source.h"
#include "library/tk_items.h"
#include "library/library_state.h"
#include "library/tk_files.h"
#include "library_fixture.h"
#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/object/loading.h"
#include "persist/object/node_item.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_reader.h"

namespace {

using namespace vornak;

std::multiset<std::string> ItemSnapshots(const TCustomTkCollect& items) {
  std::multiset<std::string> snapshots;
  for (int i = 0; i < items.Count(); ++i) snapshots.insert(TakeSnapshot(*items.Items(i)));
  return snapshots;
}

// The templates of the input offered as the system's stirrup figures.
class InputFigures : public SelectionSource {
 public:
  TGgtCollect figures;
  LibrarySet ProjectLibrary() const override { return {}; }
  LibrarySet SystemLibrary() const override { return {nullptr, &figures, nullptr}; }
  std::vector<std::string> LayoutNumbers() const override { return {}; }
  TDocItem* FindLayout(std::string_view) const override { return nullptr; }
};

void PaintSpace(TCustomMbSpace& space) {
  TGjInputView input;
  TGjShowView show;
  for (TDocView* view : std::initializer_list<TDocView*>{&input, &show}) {
    for (bool printing : {false, true}) {
      RecordingCanvas canvas;
      view->SetPrinting(printing);
      space.Paint(canvas, *view, {});
      if (canvas.SavedDepth() != 0) std::abort();
    }
  }
}

void WalkLibrary(TCustomTkCollect& items) {
  const test::FixedProjectValues values(2, 1, 0, {"1=A", "2=(1)"});
  TCustomNodeItem root;
  for (int i = 0; i < items.Count(); ++i) {
    TCustomTxSpaceItem* item = items.Item(i);
    if (!item) continue;
    item->FillTreePath(root, items.IndexFields().Lines());
    TCustomMbSpace& space = item->TxSpace();
    space.ApplyValues(space.Defaults(&values));
    space.Extract(&values);
    space.ScriptLines();
    PaintSpace(space);
  }
  // A sorted list puts items of equal numbers in reverse order when it is
  // filled again, so the items are compared as a set.
  std::unique_ptr<TRvPersistent> copy = CreatePersistent(items.GetClassInfo(), nullptr);
  RestoreSnapshot(TakeSnapshot(items), *copy);
  if (ItemSnapshots(*dynamic_cast<TCustomTkCollect*>(copy.get())) != ItemSnapshots(items)) std::abort();
}

void WalkGrids(const TGjTkGridFieldDefList& definitions) {
  TGjTkGridFieldDefList copy;
  definitions.AssignTo(copy);
  GridSchemeEditor editor(copy);
  for (int i = 0; i < copy.Count(); ++i) {
    const TGjTkGridFieldDef* def = copy.Def(i);
    if (!def) continue;
    std::vector<GridColumn> columns;
    for (int f = 0; f < def->CsFields().Count(); ++f) columns.push_back({def->CsFields().Def(f)->CsName(), "", true});
    for (const std::string& scheme : SchemeNames(*def)) ApplyGridScheme(*def, scheme, columns);
    editor.SelectTemplate(def->TkName());
    for (int s = 0; s < def->TkDefs().Count(); ++s) {
      editor.SelectScheme(s);
      editor.MoveDown(0);
      editor.SetChecked(0, true);
    }
    editor.SampleColumns();
  }
  editor.Save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (RegisterLibraryClasses(), true);
  (void)registered;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LibraryReadyScope ready(true);
  InputFigures source;
  SelectionSourceScope installed(&source);
  try {
    LibraryFileContent templates = ReadLibraryStream(bytes, LibraryFileKind::Templates, "fuzz");
    for (int i = 0; i < templates.items->Count(); ++i) {
      auto figure = std::make_unique<TGgtkItem>();
      figure->Assign(*templates.items->Items(i));
      source.figures.Add(std::move(figure));
    }
  } catch (const Error&) {
  }
  for (LibraryFileKind kind : {LibraryFileKind::Figures, LibraryFileKind::Templates}) {
    try {
      LibraryFileContent content = ReadLibraryStream(bytes, kind, "fuzz");
      WalkLibrary(*content.items);
    } catch (const Error&) {
      // A damaged library: nothing was read.
    }
  }
  try {
    LoadingScope loading;
    std::unique_ptr<TPersistent> root = TTxReader(bytes).ReadRoot();
    if (auto* grids = dynamic_cast<TTkCsFile*>(root.get())) WalkGrids(grids->TkCsList());
  } catch (const Error&) {
  }
  return 0;
}
