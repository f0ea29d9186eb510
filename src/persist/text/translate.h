// The translation hook of the user-interface texts.  The translation
// dictionary installs its look-up at start-up; until then every text stays
// as it is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vornak {

using TranslationLookup = std::function<std::optional<std::string>(std::string_view)>;

// Installs the dictionary's look-up (an empty function removes it).
void SetTranslationLookup(TranslationLookup lookup);
// The translation of text, or nullopt when the dictionary has none.
std::optional<std::string> FindTranslation(std::string_view text);
// The translation of text, or text itself.
std::string Translate(std::string_view text);

}  // namespace vornak
