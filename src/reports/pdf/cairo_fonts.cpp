// Font faces by fontconfig, with a Chinese fallback for texts the named
// face cannot show.
#include "reports/pdf/cairo_fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstdint>

namespace vornak {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point of the valid UTF-8 sequence at text[i] and its length, or
// nothing (length 0) for an invalid byte.
struct Decoded {
  char32_t code = 0;
  size_t length = 0;
};

Decoded DecodeAt(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return {c, c == 0 ? 0u : 1u};
  size_t length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? (c <= 0xEF ? 3 : 0) : c >= 0xC2 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return {};
  char32_t code = c & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {};
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

bool Covers(FcCharSet* charset, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const Decoded d = DecodeAt(text, i);
    const char32_t code = d.length ? d.code : kReplacement;
    i += d.length ? d.length : 1;
    if (code > 0x20 && !FcCharSetHasChar(charset, code)) return false;
  }
  return true;
}

// The best installed face for the family (none: any) that shows Chinese.
FcPattern* MatchPattern(const std::string& family, bool bold, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcLangSet* chinese = FcLangSetCreate();
  FcLangSetAdd(chinese, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcPatternAddLangSet(pattern, FC_LANG, chinese);
  FcLangSetDestroy(chinese);
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  return match;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const Decoded d = DecodeAt(text, i);
    if (d.length) {
      out.append(text.substr(i, d.length));
      i += d.length;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

CairoFonts::~CairoFonts() {
  for (auto& [key, matched] : faces_) {
    cairo_font_face_destroy(matched.face);
    if (matched.charset) FcCharSetDestroy(static_cast<FcCharSet*>(matched.charset));
  }
}

const CairoFonts::Matched& CairoFonts::Match(const Key& key) {
  auto found = faces_.find(key);
  if (found != faces_.end()) return found->second;
  Matched matched;
  if (FcPattern* pattern = MatchPattern(std::get<0>(key), std::get<1>(key), std::get<2>(key))) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch)
      matched.charset = FcCharSetCopy(charset);
    matched.face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
  }
  if (!matched.face) {
    matched.face = cairo_toy_font_face_create("serif", std::get<2>(key) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                              std::get<1>(key) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  return faces_.emplace(key, matched).first->second;
}

cairo_font_face_t* CairoFonts::FaceFor(const Font& font, std::string_view text) {
  const bool bold = font.style & kFontBold;
  const bool italic = font.style & kFontItalic;
  const Matched& named = Match({font.name, bold, italic});
  if (named.charset && Covers(static_cast<FcCharSet*>(named.charset), text)) return named.face;
  if (font.name.empty()) return named.face;
  const Matched& chinese = Match({std::string(), bold, italic});
  return chinese.face;
}

}  // namespace vornak
