// The translation hook.
#include "persist/text/translate.h"

namespace vornak {
namespace {

// A function-local static is built on first use, so it exists before any caller at start-up.
TranslationLookup& Lookup() {
  static TranslationLookup lookup;
  return lookup;
}

}  // namespace

void SetTranslationLookup(TranslationLookup lookup) { Lookup() = std::move(lookup); }

std::optional<std::string> FindTranslation(std::string_view text) {
  // An empty std::function must not be called, so it is checked first.
  if (!Lookup()) return std::nullopt;
  return Lookup()(text);
}

std::string Translate(std::string_view text) {
  std::optional<std::string> found = FindTranslation(text);
  // The found text is copied out of the optional.
  return found ? *found : std::string(text);
}

}  // namespace vornak
