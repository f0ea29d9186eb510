// Renaming a word in entered texts (a bar-data text, say): the first
// occurrence of the old word, letter case ignored, is replaced when it
// stands as a whole word -- between blanks, brackets, braces or one of
// * + , - / ; or the ends of the text; the text then becomes upper case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vornak {

// The text with the word replaced, or nothing when it holds no such word
// (or oldWord is empty).
std::optional<std::string> ReplacedWord(std::string_view value, std::string_view oldWord,
                                        std::string_view newWord);

// Replaces in place; true when the text changed.
bool ReplaceWordIn(std::string& text, std::string_view oldWord, std::string_view newWord);

}  // namespace vornak
