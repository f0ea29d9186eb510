// Case changes of GBK byte strings as the Chinese code page does them: ASCII
// letters change, the two bytes of a double-byte character never do (a
// trail byte may look like an ASCII letter).
#pragma once

#include <string>
#include <string_view>

namespace vornak {

std::string AnsiUpperCaseGbk(std::string_view gbk);
std::string AnsiLowerCaseGbk(std::string_view gbk);

}  // namespace vornak
