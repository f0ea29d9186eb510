// The font faces of a cairo canvas: a font name of the documents ("宋体",
// "Times New Roman") resolved by fontconfig to an installed face.  The
// documents' names are those of another platform, so a face is asked for
// with Chinese as its language, and a text the matched face cannot show is
// drawn in the face fontconfig gives for Chinese alone: every character of
// a table has a glyph, and the PDF embeds the faces it used.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "drawing/graphics_style.h"

namespace vornak {

class CairoFonts {
 public:
  CairoFonts() = default;
  ~CairoFonts();
  CairoFonts(const CairoFonts&) = delete;
  CairoFonts& operator=(const CairoFonts&) = delete;

  // The face that shows all of the (valid UTF-8, see valid_utf8.h) text in the font's name
  // and style; never null (cairo's own fallback when fontconfig finds
  // nothing).  Owned by this object.
  cairo_font_face_t* FaceFor(const Font& font, std::string_view text);

 private:
  struct Matched {
    cairo_font_face_t* face = nullptr;
    void* charset = nullptr;  // FcCharSet* of the face, owned
  };
  // name, bold, italic; an empty name is the Chinese fallback.
  using Key = std::tuple<std::string, bool, bool>;
  const Matched& Match(const Key& key);

  std::map<Key, Matched> faces_;
};

}  // namespace vornak
