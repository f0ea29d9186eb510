// The tokenizer of the object stream's text form (GBK bytes).
//
//   token   := symbol | string | integer | float | char
//   symbol  := (letter | "_" | byte>=128) (letter | digit | "_" | byte>=128)*
//   string  := ("'" (byte | "''")* "'" | "#" digits | "#$" hexdigits)+
//   integer := ["-"] digit+ | "$" hexdigit+
//   float   := ["-"] digit+ ("." | "e" | "E" | "+" | "-" | digit)*  (with "." or "e")
//   char    := any other single byte
//
// Blanks and line breaks separate tokens; every error carries the line of the
// token where it was found ("Identifier expected on line 3").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "persist/text/errors.h"
#include "persist/text/extended.h"

namespace vornak {

// A syntax error in the text form, with the line number in its message.
class EParserError : public Error {
 public:
  using Error::Error;
};

enum class TokenKind : uint8_t { End, Symbol, String, Integer, Float, Char };

class TextParser {
 public:
  explicit TextParser(std::string_view text);

  TokenKind Kind() const { return kind_; }
  // Symbol and number text as written; string bytes with "#" codes decoded.
  const std::string& Text() const { return text_; }
  char Char() const { return kind_ == TokenKind::Char ? text_[0] : '\0'; }
  int Line() const { return line_; }

  void Next();
  // The kind and first byte of the token after the current one.
  TokenKind PeekKind();
  char PeekChar();

  bool IsChar(char c) const { return kind_ == TokenKind::Char && text_[0] == c; }
  bool IsSymbol(std::string_view keyword) const;  // any letter case
  void CheckChar(char c) const;                   // "'=' expected"
  void CheckSymbol(std::string_view keyword) const;  // "end expected"
  void CheckKind(TokenKind kind) const;           // "Identifier expected" ...

  // The current integer token; false when it does not fit 32 bits.
  bool IntegerValue(int32_t& value) const;
  Extended FloatValue() const;  // a float or integer token

  // With "{" current: the hexadecimal digits up to "}", as bytes; the token
  // after "}" becomes current.  "Invalid binary value" on anything else.
  std::string ReadHexBinary();

  [[noreturn]] void Error(std::string_view message) const;

 private:
  void SkipBlanks();
  void ReadSymbol();
  void ReadString();
  void ReadNumber();
  void ReadHexNumber();

  std::string_view source_;
  size_t pos_ = 0;       // first byte after the current token
  int sourceLine_ = 1;   // line at pos_
  TokenKind kind_ = TokenKind::End;
  std::string text_;
  int line_ = 1;         // line of the current token
};

}  // namespace vornak
