// GBK <-> UTF-8 through ICU's GB18030 converter, and the GBK text order.
#include "persist/text/text_codec.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>
#include <unicode/utf8.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vornak {
namespace {

// Code page 936 has the euro sign as the single byte 0x80; GB18030 has no
// single byte there (its euro is A2 E3), so that byte is mapped by hand.
constexpr UChar kEuroSign = 0x20AC;
constexpr char kEuroByte = '\x80';

// ICU's substitution (U+FFFD) for invalid bytes, except a lone 0x80: the
// euro sign.
void EuroOrSubstitute(const void* context, UConverterToUnicodeArgs* args, const char* codeUnits, int32_t length,
                      UConverterCallbackReason reason, UErrorCode* error) {
  if ((reason == UCNV_ILLEGAL || reason == UCNV_UNASSIGNED) && length == 1 && codeUnits[0] == kEuroByte) {
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kEuroSign, 1, 0, error);
    return;
  }
  UCNV_TO_U_CALLBACK_SUBSTITUTE(context, args, codeUnits, length, reason, error);
}

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// ICU converters keep state and are not thread-safe: one per thread.
UConverter* Gb18030() {
  thread_local ConverterPtr converter = [] {
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr c(ucnv_open("GB18030", &status));
    if (U_FAILURE(status)) throw std::runtime_error("GB18030 converter not available");
    ucnv_setToUCallBack(c.get(), EuroOrSubstitute, nullptr, nullptr, nullptr, &status);
    return c;
  }();
  return converter.get();
}

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

int FoldedCompare(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(UpperAscii(a[i]));
    unsigned char y = static_cast<unsigned char>(UpperAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Start of the UTF-8 character that holds byte i.
size_t CharStart(std::string_view s, size_t i) {
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

// Recent conversions of short texts, one cache per direction and thread: a
// calculation converts the same remarks and keys over and over.
class ConversionMemo {
 public:
  template <class Convert>
  std::string Get(std::string_view in, Convert convert) {
    if (in.size() > kMaxLength) return convert(in);
    Entry& e = entries_[std::hash<std::string_view>{}(in) % kEntries];
    if (!e.used || e.in != in) {
      e.out = convert(in);  // a throw leaves the entry unused
      e.in.assign(in);
      e.used = true;
    }
    return e.out;
  }

 private:
  static constexpr size_t kEntries = 256;
  static constexpr size_t kMaxLength = 64;
  struct Entry {
    bool used = false;
    std::string in, out;
  };
  std::array<Entry, kEntries> entries_;
};

}  // namespace

namespace {

std::string DecodeGbk(std::string_view gbk) {
  UConverter* conv = Gb18030();
  ucnv_reset(conv);
  std::vector<UChar> wide(gbk.size() + 1);
  UErrorCode status = U_ZERO_ERROR;
  int32_t wlen = ucnv_toUChars(conv, wide.data(), static_cast<int32_t>(wide.size()), gbk.data(),
                               static_cast<int32_t>(gbk.size()), &status);
  if (U_FAILURE(status)) throw std::runtime_error("GBK text could not be decoded");
  std::string out;
  out.reserve(static_cast<size_t>(wlen) * 3);
  for (int32_t i = 0; i < wlen;) {
    UChar32 c;
    U16_NEXT(wide.data(), i, wlen, c);
    char buf[4];
    int32_t n = 0;
    UBool error = false;
    U8_APPEND(reinterpret_cast<uint8_t*>(buf), n, 4, c, error);
    if (error) {
      out += "\xEF\xBF\xBD";
      continue;
    }
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

// Appends the GB18030 bytes of the UTF-16 text.
void AppendGb18030(const std::vector<UChar>& wide, std::string& out) {
  if (wide.empty()) return;
  UConverter* conv = Gb18030();
  ucnv_reset(conv);
  size_t start = out.size();
  out.resize(start + wide.size() * 4 + 4);
  UErrorCode status = U_ZERO_ERROR;
  int32_t n = ucnv_fromUChars(conv, out.data() + start, static_cast<int32_t>(out.size() - start), wide.data(),
                              static_cast<int32_t>(wide.size()), &status);
  if (U_FAILURE(status)) throw std::runtime_error("text could not be encoded as GBK");
  out.resize(start + static_cast<size_t>(n));
}

std::string EncodeGbk(std::string_view utf8) {
  std::string out;
  std::vector<UChar> wide;
  wide.reserve(utf8.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  int32_t len = static_cast<int32_t>(utf8.size());
  for (int32_t i = 0; i < len;) {
    UChar32 c;
    U8_NEXT(bytes, i, len, c);
    if (c < 0) c = '?';
    if (c == kEuroSign) {
      AppendGb18030(wide, out);
      wide.clear();
      out.push_back(kEuroByte);
    } else if (U_IS_BMP(c)) {
      wide.push_back(static_cast<UChar>(c));
    } else {
      wide.push_back(U16_LEAD(c));
      wide.push_back(U16_TRAIL(c));
    }
  }
  AppendGb18030(wide, out);
  return out;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  thread_local ConversionMemo memo;
  return memo.Get(gbk, DecodeGbk);
}

std::string Utf8ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  thread_local ConversionMemo memo;
  return memo.Get(utf8, EncodeGbk);
}

bool IsValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  int32_t len = static_cast<int32_t>(bytes.size());
  for (int32_t i = 0; i < len;) {
    UChar32 c;
    U8_NEXT(p, i, len, c);
    if (c < 0) return false;
  }
  return true;
}

int CompareText(std::string_view a, std::string_view b) {
  // ASCII bytes are the same in UTF-8 and GBK, and every other character
  // starts with a byte >= 0x80 in both, so only the first differing
  // character needs converting.
  size_t n = std::min(a.size(), b.size());
  size_t i = 0;
  while (i < n && UpperAscii(a[i]) == UpperAscii(b[i])) ++i;
  if (i == n) return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  size_t start = CharStart(a, i);
  if (start == i && static_cast<unsigned char>(a[i]) < 0x80 &&
      static_cast<unsigned char>(b[i]) < 0x80)
    return FoldedCompare(a.substr(i, 1), b.substr(i, 1));
  return CompareGbkText(Utf8ToGbk(a.substr(start)), Utf8ToGbk(b.substr(start)));
}

int CompareGbkText(std::string_view a, std::string_view b) { return FoldedCompare(a, b); }

std::string UpperCaseAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperAscii(c);
  return out;
}

std::string LowerCaseAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view TrimBlanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

}  // namespace vornak
