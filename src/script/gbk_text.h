// The characters of a GBK byte string: a double-byte character is a lead
// byte 0x81-0xFE and a trail byte 0x40-0xFE (not 0x7F); the lexer never takes
// a trail byte for an ASCII symbol.  Case changes are in gbk_case.h.
#pragma once

#include <cstddef>
#include <string_view>

namespace vornak {

// Bytes of the character at pos: 2 for a double-byte character, else 1.
inline size_t GbkCharLength(std::string_view s, size_t pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (lead < 0x81 || lead > 0xFE || pos + 1 >= s.size()) return 1;
  const auto trail = static_cast<unsigned char>(s[pos + 1]);
  return (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) ? 2 : 1;
}

}  // namespace vornak
