// Texts of report cells and captions as the stored and exported forms hold
// them: cut to a number of GBK bytes without splitting a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vornak {

// The longest start of a UTF-8 text whose GBK form has at most maxBytes
// bytes; a character that would not fit whole is left out.
std::string CutToGbkBytes(std::string_view utf8, size_t maxBytes);

}  // namespace vornak
