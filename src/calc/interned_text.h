// A text that many rows repeat (a floor's or class's name, a figure key, a
// row-number text), kept once for the whole program: a row holds a pointer
// to the one copy instead of a string of its own.  A project's cutting list
// has a hundred thousand rows and a handful of such texts.
#pragma once

#include <string>
#include <string_view>

namespace vornak {

class InternedText {
 public:
  InternedText() : text_(&Empty()) {}
  InternedText& operator=(std::string_view text) {
    text_ = &Intern(text);
    return *this;
  }
  const std::string& str() const { return *text_; }
  operator const std::string&() const { return *text_; }

 private:
  // The one copy of text; copies live as long as the program.
  static const std::string& Intern(std::string_view text);
  // The empty text, which every row starts with (no lock taken).
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }

  const std::string* text_;
};

}  // namespace vornak
