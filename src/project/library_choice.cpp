// Choosing templates and layouts.
#include "project/library_choice.h"

#include <vector>

#include "drawing/data_list.h"
#include "library/tk_items.h"
#include "persist/object/user_prompt.h"
#include "persist/text/text_codec.h"
#include "project/gj_pj_collect.h"
#include "project/gj_project.h"
#include "project/model_texts.h"

namespace vornak {
namespace {

// The one chooser for the whole program stays empty until SetLayoutChooser installs one, and
// ChooseLayout checks it on every call.
LayoutChooser& InstalledChooser() {
  static LayoutChooser chooser;
  return chooser;
}

std::optional<std::string> ChooseAmong(std::string_view caption, const std::vector<std::string>& keys,
                                       const std::string& current) {
  if (keys.empty()) return std::nullopt;
  int preset = 0;
  // The loop does not stop at a match, so if several keys match current under SameText the last is
  // preset; with no match the first is.
  for (size_t i = 0; i < keys.size(); ++i) {
    if (SameText(keys[i], current)) preset = static_cast<int>(i);
  }
  std::optional<int> chosen = CurrentPrompt().Choose(std::string(caption), keys, preset);
  // An index outside the key list is treated like a cancel, so the result is nothing rather than a
  // wrong key.
  if (!chosen || *chosen < 0 || static_cast<size_t>(*chosen) >= keys.size()) return std::nullopt;
  return keys[static_cast<size_t>(*chosen)];
}

}  // namespace

std::optional<std::string> ChooseTemplate(const TGjCustomProject& project, int kind, const std::string& current) {
  TDataList offered;
  project.CollectLibrary(offered, kind, current);
  std::vector<std::string> keys;
  for (int i = 0; i < offered.Count(); ++i) {
    // Only TCustomTxSpaceItem entries add their Number; anything else CollectLibrary puts in the
    // list is skipped.
    if (auto* item = dynamic_cast<TCustomTxSpaceItem*>(offered.Items(i))) keys.push_back(item->Number());
  }
  return ChooseAmong(model_texts::kChooseTemplateCaption, keys, current);
}

void SetLayoutChooser(LayoutChooser chooser) { InstalledChooser() = std::move(chooser); }

std::optional<std::string> ChooseLayout(TGjCustomProject& project, const std::string& current) {
  // An installed chooser replaces the prompt entirely, and its answer, nothing included, is
  // returned as it is.
  if (InstalledChooser()) return InstalledChooser()(project, current);
  std::vector<std::string> numbers;
  const TGjPjCollect& layouts = project.GjPjk();
  for (int i = 0; i < layouts.Count(); ++i) {
    if (const auto* layout = layouts.ItemAs<TGjPjkItem>(i)) numbers.push_back(layout->PjBh());
  }
  return ChooseAmong(model_texts::kLayoutWindowCaption, numbers, current);
}

}  // namespace vornak
