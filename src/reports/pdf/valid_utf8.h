// Text made fit for cairo, which draws only valid UTF-8 and stops drawing
// anything (for the rest of the document) at the first text that is not:
// the texts of a table come from project files of any age and encoding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vornak {

// The code point of the valid UTF-8 sequence at text[i] and its length;
// length 0 for a byte that starts none (and for NUL).
struct Utf8Char {
  char32_t code = 0;
  size_t length = 0;
};
Utf8Char DecodeUtf8At(std::string_view text, size_t i);

// The text with every byte that is not part of valid UTF-8, and every NUL,
// replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace vornak
