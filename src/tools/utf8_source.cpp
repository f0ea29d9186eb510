// UTF-8 sources to GBK.
#include "tools/utf8_source.h"

#include <algorithm>
#include <string>

#include "persist/text/errors.h"
#include "persist/text/text_codec.h"

namespace vornak::tools {
namespace {

// The line (from 1) of a byte offset.
size_t LineOf(std::string_view text, size_t offset) {
  return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The offset of the first GB18030 four-byte sequence (a character GBK lacks),
// or npos.  GBK characters are one byte below 0x80 or two bytes whose second
// byte is not a digit.
size_t FirstNonGbk(std::string_view gb18030) {
  for (size_t i = 0; i < gb18030.size(); ++i) {
    auto lead = static_cast<unsigned char>(gb18030[i]);
    if (lead < 0x80) continue;
    if (i + 1 >= gb18030.size()) return i;
    auto trail = static_cast<unsigned char>(gb18030[i + 1]);
    if (trail >= '0' && trail <= '9') return i;
    ++i;
  }
  return std::string_view::npos;
}

}  // namespace

std::string Utf8SourceToGbk(std::string_view utf8, std::string_view sourceName) {
  const std::string name(sourceName);
  if (!IsValidUtf8(utf8)) throw Error(name + ": not UTF-8 text");
  std::string gbk = Utf8ToGbk(utf8);
  if (size_t at = FirstNonGbk(gbk); at != std::string_view::npos) {
    // Line feeds are the same byte in both encodings.
    throw Error(name + ": line " + std::to_string(LineOf(gbk, at)) + " holds a character that GBK cannot hold");
  }
  return gbk;
}

}  // namespace vornak::tools
