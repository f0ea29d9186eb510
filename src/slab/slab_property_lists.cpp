// The bars' property value lists.
#include "slab/slab_property_lists.h"

#include "drawing/inspector/value_lists.h"
#include "persist/text/text_codec.h"
#include "slab/gcl_space.h"
#include "slab/pj_break.h"
#include "slab/pj_line.h"
#include "slab/slab_texts.h"

namespace vornak {

// The Lx value stored is a position in this list, so the order must stay 0, 1, 2.
const std::vector<std::string>& BreakKindValues() {
  static const std::vector<std::string> values{slab_texts::kAllBars, slab_texts::kOddBars, slab_texts::kEvenBars};
  return values;
}

const std::vector<std::string>& DistributionFormValues() {
  static const std::vector<std::string> values{slab_texts::kEqualSpacingText, slab_texts::kEqualAngleText};
  return values;
}

const std::vector<std::string>& BottomBarCaptionValues() {
  static const std::vector<std::string> values{slab_texts::kBottomBar, slab_texts::kBottomDistribution};
  return values;
}

const std::vector<std::string>& TopBarCaptionValues() {
  static const std::vector<std::string> values{slab_texts::kTopBar, slab_texts::kTopDistribution};
  return values;
}

std::optional<int32_t> ValueIndex(const std::vector<std::string>& values, std::string_view text) {
  // Both sides go through the same folding, and the first match wins if a list repeats a text.
  const std::string wanted = UpperCaseAscii(text);
  for (size_t i = 0; i < values.size(); ++i) {
    if (UpperCaseAscii(values[i]) == wanted) return static_cast<int32_t>(i);
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> SlabNumberValues(const TRvPersistent& item) {
  // The walk goes up from the item's owner, so the nearest enclosing sheet supplies the captions.
  for (const TRvPersistent* owner = item.Owner(); owner; owner = owner->Owner()) {
    if (const auto* sheet = dynamic_cast<const TCustomGclSpace*>(owner)) {
      std::vector<std::string> captions;
      // The list starts empty, so a sheet that supplies no captions gives an empty list, which is
      // not the same as no list.
      sheet->GetSlabCaptions(captions);
      return captions;
    }
  }
  return std::nullopt;
}

namespace {

// A list that is the same for every object.
ValueList Fixed(ValueListUse use, const std::vector<std::string>& (*values)()) {
  // The function is called on each request, so the list returned is always the current static one,
  // whatever the object.
  return {use, [values](const TPersistent&) { return std::optional(values()); }};
}

ValueList SlabNumbers() {
  return {ValueListUse::Text, [](const TPersistent& obj) -> std::optional<std::vector<std::string>> {
            // Objects that are not TRvPersistent get no list.
            const auto* item = dynamic_cast<const TRvPersistent*>(&obj);
            return item ? SlabNumberValues(*item) : std::nullopt;
          }};
}

}  // namespace

void RegisterSlabValueLists() {
  // Index lists store the chosen position, and text lists store the chosen text. BBh is registered
  // on both the main-bar and negative-bar classes.
  RegisterValueList(TPjLineDjd::StaticClassInfo(), "Lx", Fixed(ValueListUse::Index, BreakKindValues));
  RegisterValueList(TCustomPjLineZj::StaticClassInfo(), "DPjLx", Fixed(ValueListUse::Index, DistributionFormValues));
  RegisterValueList(TCustomPjLineZj::StaticClassInfo(), "BBh", SlabNumbers());
  RegisterValueList(TCustomPjLineFj::StaticClassInfo(), "BBh", SlabNumbers());
  RegisterValueList(TPjLineDj::StaticClassInfo(), "Caption", Fixed(ValueListUse::Text, BottomBarCaptionValues));
  RegisterValueList(TPjLineMj::StaticClassInfo(), "Caption", Fixed(ValueListUse::Text, TopBarCaptionValues));
}

}  // namespace vornak
