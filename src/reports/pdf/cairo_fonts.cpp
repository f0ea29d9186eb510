// Font faces by fontconfig, with a Chinese fallback for texts the named
// face cannot show.
#include "reports/pdf/cairo_fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include "reports/pdf/valid_utf8.h"

namespace vornak {
namespace {

// Whether the face has a glyph for every character of the (valid) text
// but blanks and controls.
bool Covers(FcCharSet* charset, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8At(text, i);
    if (c.length == 0) return false;
    i += c.length;
    if (c.code > 0x20 && !FcCharSetHasChar(charset, c.code)) return false;
  }
  return true;
}

// The best installed face for the family (none: any) that shows Chinese.
FcPattern* MatchPattern(const std::string& family, bool bold, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  if (!family.empty()) {
    const std::string name = ValidUtf8(family);  // a name read from a file may be anything
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  }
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
    const auto slant = std::get<2>(key) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL;
    const auto weight = std::get<1>(key) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL;
    matched.face = cairo_toy_font_face_create("serif", slant, weight);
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
