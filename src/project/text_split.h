// Splitting a text at every separator (index fields, component-number keys).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vornak {

// The parts between separators; an empty text gives one empty part.
inline std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1) {
    parts.emplace_back(text.substr(start, at - start));
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

}  // namespace vornak
