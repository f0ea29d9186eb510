// Texts of report cells and captions as the stored and exported forms hold
// them: cut to a number of GBK bytes without splitting a character, and kept
// on one line of a tab-separated file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vornak {

// The longest start of a UTF-8 text whose GBK form has at most maxBytes
// bytes; a character that would not fit whole is left out.
std::string CutToGbkBytes(std::string_view utf8, size_t maxBytes);

// The text with every TAB, CR and LF replaced by a blank, so that it keeps
// its column in a tab-separated line.
std::string BlankTabsAndBreaks(std::string_view text);

}  // namespace vornak
