// Figures that fail to paint: noted while painting, asked about later.
#include <algorithm>

#include "drawing/doc_item.h"
#include "drawing/doc_view.h"
#include "drawing/drawing_texts.h"
#include "drawing/figures_doc.h"
#include "persist/object/user_prompt.h"

namespace vornak {
namespace {

// Depth-first through nested sets, over every member of each.
TDocItem* FindIn(const FigureSetInterface& set, uint32_t identity) {
  // Lists every member of the set and checks each one's identity before searching inside it when
  // it is itself a set, so a member whose identity matches wins over any figure nested inside it.
  std::vector<TDocItem*> members;
  set.MembersOfClass(TDocItem::StaticClassInfo(), members);
  for (TDocItem* figure : members) {
    if (figure->Identity() == identity) return figure;
    if (auto* nested = dynamic_cast<const FigureSetInterface*>(figure)) {
      if (TDocItem* found = FindIn(*nested, identity)) return found;
    }
  }
  return nullptr;
}

// The set that holds the figure: the nearest set among its owners.
FigureSetInterface* HolderOf(const TDocItem& figure) {
  // Climbs the owner chain from the figure upward. A figure inside a group therefore yields the
  // group's set, not the document's top-level set.
  for (TRvPersistent* o = figure.Owner(); o; o = o->Owner()) {
    if (auto* set = dynamic_cast<FigureSetInterface*>(o)) return set;
  }
  return nullptr;
}

}  // namespace

void TCustomFiguresDoc::NoteBrokenFigure(const TDocItem& figure) {
  uint32_t identity = figure.Identity();
  // A figure the user kept, or one already noted, is not noted again. This way a figure that fails
  // on every repaint is asked about only once.
  if (kept_.count(identity) || std::find(broken_.begin(), broken_.end(), identity) != broken_.end()) {
    return;
  }
  broken_.push_back(identity);
}

TDocItem* TCustomFiguresDoc::FindFigure(uint32_t identity) const {
  return set_ ? FindIn(*set_, identity) : nullptr;
}

void TCustomFiguresDoc::ResolveBrokenFigures() {
  // The list is taken out and emptied first, so figures noted while the question is open start a
  // new list.
  std::vector<uint32_t> noted = std::move(broken_);
  broken_.clear();
  // Figures the user kept, and figures no longer found in the document, are not asked about.
  std::erase_if(noted, [this](uint32_t id) { return kept_.count(id) || !FindFigure(id); });
  if (noted.empty()) return;
  UserPrompt& prompt = CurrentPrompt();
  // Without an interactive prompt, or on a No answer, every remaining figure is added to kept_ and
  // nothing is deleted.
  if (!prompt.Interactive() || !prompt.Confirm(drawing_texts::kDataErrorQuestion)) {
    kept_.insert(noted.begin(), noted.end());
    return;
  }
  SaveUndo();
  for (uint32_t id : noted) {
    TDocItem* figure = FindFigure(id);
    FigureSetInterface* holder = figure ? HolderOf(*figure) : nullptr;
    if (!holder) continue;
    // A top-level figure goes through DeleteItem. A nested one is announced to each view and
    // removed from its holding set, and it is freed when freed leaves scope.
    if (holder == set_) {
      DeleteItem(figure, nullptr);
      continue;
    }
    for (TDocView* view : std::vector<TDocView*>(Views())) view->ItemDeleted(figure, nullptr);
    std::unique_ptr<TDocItem> freed = holder->RemoveFigure(figure);
  }
  // The top set is updated once after all removals, and every view repaints whole.
  if (set_) set_->UpdateSet();
  UpdateViews(ViewUpdate::Whole);
}

}  // namespace vornak
