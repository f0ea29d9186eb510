// Look-ups project-then-system and the choice lists.
#include "library/library_lookup.h"

#include <array>
#include <set>

#include "library/library_state.h"
#include "library/library_texts.h"
#include "persist/object/node_item.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

namespace t = library_texts;

// The type words of the kinds 0..15 (only 3..15 have one; 12's is empty).
constexpr std::array<std::string_view, kLastLibraryKind + 1> kKindTypeWords = {
    "", "", "", "梁", "柱", "墙", "板", "基础", "桩", "楼梯", "缩尺", "连梁", "", "其他", "圈梁", "集水坑"};

// Copies the field names into strings, keeping their order; the order is the order of the tree
// levels that BuildChoiceTree builds.
std::vector<std::string> Fields(std::initializer_list<std::string_view> names) {
  return {names.begin(), names.end()};
}

// Orders numbers by CompareText, so two numbers it reports as equal count as one entry of the set.
// The second of them is then not offered.
struct TextLess {
  bool operator()(const std::string& a, const std::string& b) const { return CompareText(a, b) < 0; }
};
using NumberSet = std::set<std::string, TextLess>;

// Adds the items of list whose number is not offered yet, of one type when
// typed.
void Offer(LibraryChoice& choice, NumberSet& offered, const TCustomTkCollect* list, bool typed,
           std::string_view type) {
  // A missing library offers nothing.
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i) {
    TCustomTxSpaceItem* item = list->Item(i);
    if (!item) continue;
    // A typed choice keeps only TMbtkItem entries whose MbtLx equals the type exactly. Items of
    // other classes are skipped.
    if (typed) {
      auto* templateItem = dynamic_cast<TMbtkItem*>(item);
      if (!templateItem || templateItem->MbtLx() != type) continue;
    }
    // Only numbers offered by earlier lists are checked here, because this list's numbers are
    // recorded after the loop. Two items of one list that share a number both stay.
    if (offered.count(item->Number()) > 0) continue;
    choice.items.push_back(item);
  }
  // Inserts every item chosen so far, not just this list's. The set keeps one copy of each, so
  // re-inserting earlier numbers changes nothing.
  for (size_t i = 0; i < choice.items.size(); ++i) offered.insert(choice.items[i]->Number());
}

}  // namespace

// The project wins: a key found in both libraries returns the project's item. The system library
// is searched only when it is a different collection and the ready flag is set. With a null
// project and a clear flag the result is null.
TCustomTxSpaceItem* LibraryLookup::Find(const TCustomTkCollect* project, const TCustomTkCollect* system,
                                        std::string_view key) const {
  if (project) {
    if (TCustomTxSpaceItem* item = project->Find(key)) return item;
  }
  if (system && system != project && IsLibraryReady()) return system->Find(key);
  return nullptr;
}

// The cast yields null when the key matches an item of another class.
TGjTkItem* LibraryLookup::FindFigure(std::string_view key) const {
  return dynamic_cast<TGjTkItem*>(Find(project_.Gjtk, system_.Gjtk, key));
}

TGgtkItem* LibraryLookup::FindStirrupFigure(std::string_view key) const {
  return dynamic_cast<TGgtkItem*>(Find(project_.Ggtk, system_.Ggtk, key));
}

TMbtkItem* LibraryLookup::FindTemplate(std::string_view key) const {
  return dynamic_cast<TMbtkItem*>(Find(project_.Mbtk, system_.Mbtk, key));
}

// Returns the address of the item's own space, valid as long as the item stays in its library.
TCustomMbSpace* LibraryLookup::FigureSpace(std::string_view key) const {
  TGjTkItem* item = FindFigure(key);
  return item ? &item->TxSpace() : nullptr;
}

TCustomMbSpace* LibraryLookup::StirrupFigureSpace(std::string_view key) const {
  TGgtkItem* item = FindStirrupFigure(key);
  return item ? &item->TxSpace() : nullptr;
}

TCustomMbSpace* LibraryLookup::TemplateSpace(std::string_view key) const {
  TMbtkItem* item = FindTemplate(key);
  return item ? &item->TxSpace() : nullptr;
}

// Kinds below 3 or above 15 give an empty word, and so does kind 12, whose table entry is empty.
std::string_view KindTypeWord(int kind) {
  return kind >= 3 && kind < static_cast<int>(kKindTypeWords.size()) ? kKindTypeWords[kind] : std::string_view();
}

// A kind outside 0..15 matches no branch: its caption, fields and items all stay empty.
LibraryChoice BuildLibraryChoice(int kind, const LibrarySet& project, const LibrarySet& system) {
  LibraryChoice choice;
  const TCustomTkCollect* own = nullptr;
  const TCustomTkCollect* shared = nullptr;
  const bool typed = kind >= 3 && kind < static_cast<int>(kKindTypeWords.size());
  const std::string_view word = KindTypeWord(kind);
  if (kind == 0) {
    choice.caption = t::kGjtCaption;
    choice.indexFields = Fields({t::kFieldGjtYt, t::kFieldGjtbh});
    own = project.Gjtk;
    shared = system.Gjtk;
  } else if (kind == 1) {
    choice.caption = t::kGgtCaption;
    choice.indexFields = Fields({t::kFieldMbtbh});
    own = project.Ggtk;
    shared = system.Ggtk;
  } else if (kind == 2) {
    choice.caption = t::kMbtCaption;
    choice.indexFields = Fields({t::kFieldMbtLx, t::kFieldMbtbh});
    // Kind 2 leaves shared null, so only the project's templates are offered.
    own = project.Mbtk;
  } else if (typed) {
    // Kind 12 gets just the suffix as its caption and offers templates whose MbtLx is empty.
    choice.caption = kind == 11 ? std::string(t::kLLiaLibraryCaption) : std::string(word) + std::string(t::kKindLibrarySuffix);
    choice.indexFields = Fields({t::kFieldMbtbh});
    own = project.Mbtk;
    shared = system.Mbtk;
  }
  // The caption and fields are filled even while the flag is clear; only the items stay empty.
  if (!IsLibraryReady()) return choice;
  NumberSet offered;
  Offer(choice, offered, own, typed, word);
  // When both sets name the same collection, it is listed only once.
  if (shared != own) Offer(choice, offered, shared, typed, word);
  return choice;
}

// The tree owns its nodes but not the items. Each item places itself under the single root along
// indexFields.
std::unique_ptr<TCustomNodeList> BuildChoiceTree(const LibraryChoice& choice) {
  auto tree = std::make_unique<TCustomNodeList>();
  auto root = std::make_unique<TCustomNodeItem>();
  root->SetCaption(choice.caption);
  root->SetDescription(choice.caption);
  TCustomNodeItem* top = tree->Nodes(tree->Add(std::move(root)));
  for (TCustomTxSpaceItem* item : choice.items) item->FillTreePath(*top, choice.indexFields);
  return tree;
}

}  // namespace vornak
