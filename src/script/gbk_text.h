// GBK byte-string helpers of the script engine: a double-byte character is a
// lead byte 0x81-0xFE and a trail byte 0x40-0xFE (not 0x7F); trail bytes are
// never taken for ASCII symbols or letters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vornak {

// Bytes of the character at pos: 2 for a double-byte character, else 1.
inline size_t GbkCharLength(std::string_view s, size_t pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (lead < 0x81 || lead > 0xFE || pos + 1 >= s.size()) return 1;
  const auto trail = static_cast<unsigned char>(s[pos + 1]);
  return (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) ? 2 : 1;
}

// Upper-cases the ASCII letters of a GBK text, leaving double-byte characters
// whole (as the system's ANSI upper case does).
inline std::string UpperGbk(std::string_view s) {
  std::string out(s);
  for (size_t i = 0; i < out.size();) {
    size_t n = GbkCharLength(out, i);
    if (n == 1 && out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
    i += n;
  }
  return out;
}

}  // namespace vornak
