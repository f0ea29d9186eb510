// The questions for a new library item.
#include "library/tk_new_item.h"

#include <algorithm>
#include <optional>
#include <string>

#include "library/library_texts.h"
#include "library/tk_collections.h"
#include "persist/text/text_codec.h"
#include "persist/object/user_prompt.h"

namespace vornak {
namespace {

namespace t = library_texts;

// The position of the field among the index fields, if it is one.
std::optional<size_t> LevelOf(const TCustomTkCollect& collection, std::string_view field) {
  const std::vector<std::string>& fields = collection.IndexFields().Lines();
  // Names match with ASCII case folded; the result is the field's zero-based level in the
  // collection's index.
  auto at = std::find_if(fields.begin(), fields.end(), [&](const std::string& f) { return SameText(f, field); });
  if (at == fields.end()) return std::nullopt;
  return static_cast<size_t>(at - fields.begin());
}

// Asks until the collection accepts a number; nothing when cancelled.
std::optional<std::string> AskNumber(TCustomTkCollect& collection, std::string_view prompt,
                                     std::string_view refused) {
  UserPrompt& ask = CurrentPrompt();
  for (;;) {
    std::optional<std::string> answer = ask.InputText(std::string(t::kInputCaption), std::string(prompt), "");
    // Cancelling returns nothing. An empty or refused answer shows an error and asks again.
    if (!answer) return std::nullopt;
    std::string number(TrimBlanks(*answer));
    if (number.empty()) {
      ask.ShowError(std::string(t::kEmptyNumber));
    } else if (collection.CanSetCaption(number)) {
      return number;
    } else {
      ask.ShowError(std::string(refused));
    }
  }
}

}  // namespace

bool AskNewItemFields(TCustomTxSpaceItem& item, TCustomTkCollect& collection, size_t pathDepth) {
  const bool figure = dynamic_cast<TGjTkItem*>(&item) != nullptr;
  const std::string_view groupField = figure ? t::kFieldGjtYt : t::kFieldMbtLx;
  const std::optional<size_t> groupLevel = LevelOf(collection, groupField);
  // The chosen tree path already fixes the group when it runs deeper than the group's level. With
  // index fields {"MbtLx","Mbtbh"}, the type sits at level 0, so a depth of 1 sets it.
  const bool pathSetsGroup = groupLevel && pathDepth > *groupLevel;
  // A rebar figure is asked its use unless the path sets it. A template is asked its type only
  // when the index has a type level the path does not cover.
  const bool askGroup = figure ? !pathSetsGroup : groupLevel && !pathSetsGroup;
  if (askGroup) {
    std::optional<std::string> group = CurrentPrompt().InputText(
        std::string(t::kInputCaption), std::string(figure ? t::kAskGjtUse : t::kAskMbtType),
        std::string(figure ? t::kDefaultGjtUse : t::kDefaultMbtType));
    if (!group) return false;
    // The answer goes through SetFieldValue exactly as typed.
    item.SetFieldValue(groupField, *group);
  }
  // Templates without a type level in the index get the kAskGgtNumber prompt.
  const std::string_view prompt = figure ? t::kAskGjtNumber : groupLevel ? t::kAskMbtNumber : t::kAskGgtNumber;
  std::optional<std::string> number =
      AskNumber(collection, prompt, figure ? t::kGjtNumberRefused : t::kNumberRefused);
  if (!number) return false;
  // SetNumber re-keys the item in its collection, if it has one.
  item.SetNumber(*number);
  return true;
}

}  // namespace vornak
