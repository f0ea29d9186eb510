// Text in memory is UTF-8; files, streams and ini files hold GBK.  These
// functions convert between the two (reading and writing GB18030, the superset
// of GBK, so every GBK file reads unchanged and nothing outside GBK is lost),
// and give the system's one text order.
#pragma once

#include <string>
#include <string_view>

namespace vornak {

// GBK (GB18030) bytes to UTF-8.  Bytes that are not valid GB18030 become
// U+FFFD, except a lone byte 0x80: the euro sign, as in code page 936.  The
// conversion never fails.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 to GB18030 bytes: text that GBK can hold gives exactly its GBK bytes,
// the euro sign its code page 936 byte 0x80.  Invalid UTF-8 sequences become
// "?"; the conversion never fails.
std::string Utf8ToGbk(std::string_view utf8);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// The system's case-insensitive text order on UTF-8 text: the order of the
// GBK bytes with only the ASCII letters folded to upper case.  Returns <0, 0
// or >0.  So "1" < "10" < "2", and Chinese sorts as in the stored files.
int CompareText(std::string_view a, std::string_view b);
// Equal with the ASCII letters folded (inline: the calculation asks it for
// every parameter it reads).
inline bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = a[i], y = b[i];
    if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z')) return false;
  }
  return true;
}

// The same order on byte strings that are already GBK (the script engine's
// strings, keys read from a stream).
int CompareGbkText(std::string_view a, std::string_view b);

// ASCII-only case changes; every other byte is kept.
std::string UpperCaseAscii(std::string_view s);
std::string LowerCaseAscii(std::string_view s);
inline char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Trims leading and trailing blanks and control characters (bytes <= ' ').
std::string_view TrimBlanks(std::string_view s);

}  // namespace vornak
