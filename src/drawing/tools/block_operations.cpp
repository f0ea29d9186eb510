// Moves, mirrors and outline expansion of the selection.
#include "drawing/tools/block_operations.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/doc_item.h"
#include "drawing/doc_view.h"
#include "drawing/document.h"
#include "drawing/figures/custom_figure.h"
#include "drawing/tools/tool_texts.h"
#include "persist/text/format.h"
#include "persist/text/number_parse.h"
#include "persist/object/user_prompt.h"

namespace vornak {
namespace {

// Applies `change` to each selected item (last to first) accepted by
// `takes`, or to a copy of it added to the document; the changed items
// become the selection.
template <class Takes, class Change>
bool ChangeSelection(TDocView& view, bool askCopy, Takes takes, Change change) {
  TDocument* doc = view.Document();
  // Nothing happens without a document or a selection.
  if (!doc || view.Selection().empty()) return false;
  bool copies = false;
  if (askCopy) {
    // Cancel returns before the snapshot, so no undo step is added.
    if (!CurrentPrompt().Confirm(tool_texts::kKeepOriginal)) return false;
    copies = true;
  }
  doc->SaveUndo();
  // The selection is copied because adding items and reselecting change it during the loop.
  std::vector<TDocItem*> selected = view.Selection(), changed;
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    if (!takes(**it)) continue;
    // A copy refused by the document is skipped and does not count as changed.
    TDocItem* target = copies ? doc->AddItem((*it)->Clone(), LogicalPoint{}, &view) : *it;
    if (!target) continue;
    change(*target);
    doc->ItemChanged(target, &view);
    changed.push_back(target);
  }
  // The old selection is replaced by the changed items; all are selected before any is told it was
  // selected.
  view.ClearSelection();
  for (TDocItem* item : changed) view.Select(item, true);
  for (TDocItem* item : changed) item->Selected(&view, doc->MousePos());
  // False when takes accepted no item.
  return !changed.empty();
}

}  // namespace

bool MoveSelectionBy(TDocView& view, bool askCopy, Extended dx, Extended dy) {
  return ChangeSelection(
      view, askCopy, [](TDocItem&) { return true; }, [&](TDocItem& item) { item.MoveBy(&view, dx, dy); });
}

bool MoveSelectionByOffset(TDocView& view, OffsetInputMode mode, bool askCopy) {
  auto* doc = dynamic_cast<TCustomFiguresDoc*>(view.Document());
  if (!doc || !doc->FigureSet() || view.Selection().empty()) return false;
  if (mode != OffsetInputMode::AngleOffset && mode != OffsetInputMode::VectorOffset) return false;
  const ModelPoint start = doc->GetMousePoint();
  std::optional<PickedPoint> moved = doc->FigureSet()->RefineByOffset(PickedPoint(start), static_cast<int>(mode) - 1);
  if (!moved) return false;
  // The offset is the refined point minus the start, turned into logical lengths.
  const Extended dx = doc->ToLogicalLength(moved->point.x - start.x);
  const Extended dy = doc->ToLogicalLength(moved->point.y - start.y);
  // Offsets within 1e-7 in both directions count as nil and move nothing.
  if (std::fabs(dx) <= 1e-7 && std::fabs(dy) <= 1e-7) return false;
  return MoveSelectionBy(view, askCopy, dx, dy);
}

bool MirrorSelection(TDocView& view, ModelPoint p1, ModelPoint p2, bool askCopy) {
  return ChangeSelection(
      view, askCopy,
      [](TDocItem& item) { return (item.Options() & kTransformable) != 0 && dynamic_cast<TCustomFigure*>(&item); },
      [&](TDocItem& item) { static_cast<TCustomFigure&>(item).Mirror(p1, p2, &view); });
}

int ExpandSelection(TDocView& view) {
  TDocument* doc = view.Document();
  if (!doc || view.Selection().empty()) return 0;
  std::optional<std::string> text = CurrentPrompt().InputText(tool_texts::kInputCaption, tool_texts::kExpandPrompt, "0");
  std::optional<Extended> v = text ? ParseExtended(*text) : std::nullopt;
  // Values within 1e-7 of zero count as 0 and do nothing.
  if (!v || !std::isfinite(*v) || std::fabs(*v) <= 1e-7) return 0;
  const bool keep = CurrentPrompt().Confirm(tool_texts::kExpandKeepOriginal);
  // The snapshot is taken even when every expansion later fails.
  doc->SaveUndo();
  int expanded = 0, failed = 0;
  std::vector<TDocItem*> selected = view.Selection();
  for (TDocItem* item : selected) {
    auto* figure = dynamic_cast<TCustomFigure*>(item);
    if (!figure) continue;
    // With keep, the clone is expanded. A failed clone is just freed and never touches the
    // document.
    std::unique_ptr<TDocItem> copy = keep ? figure->Clone() : nullptr;
    auto* target = copy ? static_cast<TCustomFigure*>(copy.get()) : figure;
    if (!target->ExpandOutline(*v)) {
      ++failed;
      continue;
    }
    ++expanded;
    if (copy) {
      doc->AddItem(std::move(copy), LogicalPoint{}, &view);
    } else {
      doc->ItemChanged(figure, &view);
    }
  }
  // One message gives the count of figures that could not be expanded.
  if (failed > 0) CurrentPrompt().ShowError(Format(tool_texts::kExpandFailed, {failed}));
  return expanded;
}

}  // namespace vornak
