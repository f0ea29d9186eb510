// Whole-word renaming in entered texts.
#include "calc/replace_word.h"

#include "persist/text/text_codec.h"

namespace vornak {
namespace {

bool IsWordBoundary(char c) {
  return c == ' ' || std::string_view("()*+,-/;{}").find(c) != std::string_view::npos;
}

}  // namespace

// Only the first occurrence is tested. In "B12 B1", the old word "B1" is found inside "B12", the
// next character is not a boundary, and nothing is returned. The whole value is upper-cased,
// including the letters outside the word.
std::optional<std::string> ReplacedWord(std::string_view value, std::string_view oldWord,
                                        std::string_view newWord) {
  if (oldWord.empty()) return std::nullopt;
  std::string upper = UpperCaseAscii(value);
  const std::string word = UpperCaseAscii(oldWord);
  const size_t at = upper.find(word);
  if (at == std::string::npos) return std::nullopt;
  const size_t end = at + word.size();
  if (at > 0 && !IsWordBoundary(upper[at - 1])) return std::nullopt;
  if (end < upper.size() && !IsWordBoundary(upper[end])) return std::nullopt;
  upper.replace(at, word.size(), UpperCaseAscii(newWord));
  return upper;
}

// Also false when the replacement leaves the text as it was, as with an upper-case text and
// newWord equal to oldWord.
bool ReplaceWordIn(std::string& text, std::string_view oldWord, std::string_view newWord) {
  std::optional<std::string> replaced = ReplacedWord(text, oldWord, newWord);
  if (!replaced || *replaced == text) return false;
  text = std::move(*replaced);
  return true;
}

}  // namespace vornak
