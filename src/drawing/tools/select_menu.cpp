// What the select tool's popup menu shows and runs.
#include "drawing/tools/select_menu.h"

#include "drawing/doc_view.h"
#include "drawing/shapes/polygon.h"
#include "drawing/tools/block_operations.h"
#include "drawing/tools/tool_texts.h"

namespace vornak {
namespace {

bool OnePolygonSelected(const TDocView& view) {
  // True only for a selection of exactly one item that is a polygon.
  return view.Selection().size() == 1 && dynamic_cast<const TCustomPolygon*>(view.Selection()[0]) != nullptr;
}

bool Shown(const TDocView& view, SelectMenuCommand command) {
  using C = SelectMenuCommand;
  // The empty selection is tested first, so the polygon commands are hidden then too.
  if (view.Selection().empty()) return command == C::None || command == C::Paste || command == C::PasteInPlace;
  if (command == C::Expand || command == C::AddVertex || command == C::DeleteEdge) return OnePolygonSelected(view);
  return true;
}

}  // namespace

std::vector<SelectMenuItem> BuildSelectMenu(const TDocView& view) {
  std::vector<SelectMenuItem> items;
  for (const SelectMenuEntry& entry : kSelectMenu) {
    // Every item is enabled; only visibility depends on the selection.
    items.push_back({entry.command, entry.name, entry.caption, Shown(view, entry.command), true});
  }
  return items;
}

bool RunSelectMenu(TDocView& view, SelectMenuCommand command) {
  // Hidden commands are refused with false, so the same rules gate running as showing.
  if (!Shown(view, command)) return false;
  using C = SelectMenuCommand;
  switch (command) {
    case C::None: return true;
    case C::Delete: view.DeleteSelection(); return true;
    case C::Copy: view.Copy(); return true;
    case C::Cut: view.Cut(); return true;
    case C::Paste: view.Paste(); return true;
    case C::PasteInPlace: view.PasteInPlace(); return true;
    case C::AngleOffset: MoveSelectionByOffset(view, OffsetInputMode::AngleOffset, false); return true;
    case C::VectorOffset: MoveSelectionByOffset(view, OffsetInputMode::VectorOffset, false); return true;
    case C::Expand: ExpandSelection(view); return true;
    // These switch the view to the vertex tools by name; the change happens on a later press on an
    // edge.
    case C::AddVertex: view.SetTool(tool_texts::kAddVertexToolName); return true;
    case C::DeleteEdge: view.SetTool(tool_texts::kDeleteEdgeToolName); return true;
    // Values without a case report false.
    default: return false;
  }
}

}  // namespace vornak
