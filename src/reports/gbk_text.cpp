// Cutting texts by their GBK length.
#include "reports/gbk_text.h"

#include <algorithm>

#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// Bytes of the GB18030 character that starts at `at`: one for ASCII, four
// for a four-byte sequence (second byte a digit), else two.
size_t GbkCharLength(std::string_view gbk, size_t at) {
  auto byte = static_cast<unsigned char>(gbk[at]);
  if (byte < 0x80) return 1;
  if (at + 1 < gbk.size()) {
    auto second = static_cast<unsigned char>(gbk[at + 1]);
    if (second >= 0x30 && second <= 0x39) return 4;
  }
  return 2;
}

bool IsAsciiText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string CutToGbkBytes(std::string_view utf8, size_t maxBytes) {
  // A character never takes more than twice its UTF-8 bytes in GB18030.
  if (utf8.size() <= maxBytes / 2) return std::string(utf8);
  if (IsAsciiText(utf8)) return std::string(utf8.substr(0, std::min(maxBytes, utf8.size())));
  std::string gbk = Utf8ToGbk(utf8);
  if (gbk.size() <= maxBytes) return std::string(utf8);
  size_t end = 0;
  while (end < gbk.size()) {
    size_t next = end + GbkCharLength(gbk, end);
    if (next > maxBytes) break;
    end = next;
  }
  return GbkToUtf8(std::string_view(gbk).substr(0, end));
}

}  // namespace vornak
