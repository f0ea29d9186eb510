// The tokenizer of the object stream's text form.
#include "persist/stream/text_parser.h"

#include <charconv>

#include "persist/text/extended_text.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// Splits the text form into tokens one ahead of the converters. The constructor loads the first
// token, Next replaces kind_, text_ and line_ with the following one, and callers inspect it
// through IsSymbol, IsChar and the Check methods. PeekKind and PeekChar look one token further on
// a copy. ReadHexBinary reads raw bytes straight from pos_, because hex pairs such as 0A would
// otherwise tokenize as numbers or symbols. Every error carries line_, the line of the current
// token.
bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(uint8_t c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// Bytes of 128 and above start and continue symbols, so GBK names read as identifiers.
bool IsSymbolStart(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }
bool IsSymbolChar(uint8_t c) { return IsSymbolStart(c) || IsDigit(c); }
// A zero byte is not blank; it becomes a one-byte Char token.
bool IsBlank(uint8_t c) { return c != 0 && c <= ' '; }

int HexValue(uint8_t c) {
  if (IsDigit(c)) return c - '0';
  // Setting bit 0x20 folds upper case to lower: 'B' becomes 'b', which gives 11.
  return (c | 0x20) - 'a' + 10;
}

}  // namespace

TextParser::TextParser(std::string_view text) : source_(text) { Next(); }

void TextParser::Error(std::string_view message) const {
  throw EParserError(FormatMessage(texts::kParseErrorFormat.data(), std::string(message).c_str(), line_));
}

void TextParser::SkipBlanks() {
  while (pos_ < source_.size() && IsBlank(static_cast<uint8_t>(source_[pos_]))) {
    // Only LF advances the line count; CR is skipped as a plain blank.
    if (source_[pos_] == '\n') ++sourceLine_;
    ++pos_;
  }
}

void TextParser::Next() {
  SkipBlanks();
  // line_ is taken after the blanks, so an error names the line the token starts on.
  line_ = sourceLine_;
  text_.clear();
  if (pos_ >= source_.size()) {
    kind_ = TokenKind::End;
    return;
  }
  auto c = static_cast<uint8_t>(source_[pos_]);
  // A minus directly before a digit starts a negative number. "-INF" instead gives a '-' Char
  // token and then a symbol.
  bool negativeNumber = c == '-' && pos_ + 1 < source_.size() && IsDigit(static_cast<uint8_t>(source_[pos_ + 1]));
  if (IsSymbolStart(c)) {
    ReadSymbol();
  } else if (c == '\'' || c == '#') {
    ReadString();
  } else if (IsDigit(c) || negativeNumber) {
    ReadNumber();
  } else if (c == '$') {
    ReadHexNumber();
  } else {
    kind_ = TokenKind::Char;
    text_.push_back(static_cast<char>(c));
    ++pos_;
  }
}

// symbol -> (letter | "_" | byte>=128) (letter | digit | "_" | byte>=128)*
void TextParser::ReadSymbol() {
  size_t start = pos_;
  while (pos_ < source_.size() && IsSymbolChar(static_cast<uint8_t>(source_[pos_]))) ++pos_;
  text_.assign(source_.substr(start, pos_ - start));
  kind_ = TokenKind::Symbol;
}

// string -> ("'" (byte | "''")* "'" | "#" digits | "#$" hexdigits)+
void TextParser::ReadString() {
  kind_ = TokenKind::String;
  while (pos_ < source_.size()) {
    char c = source_[pos_];
    if (c == '#') {
      ++pos_;
      bool hex = pos_ < source_.size() && source_[pos_] == '$';
      if (hex) ++pos_;
      size_t start = pos_;
      unsigned code = 0;
      // "#65" and "#$41" both give 'A'. The loop stops once the code passes 255, so "#256" fails
      // rather than wrapping to a byte.
      while (pos_ < source_.size() && (hex ? IsHexDigit(source_[pos_]) : IsDigit(source_[pos_])) && code <= 255) {
        code = code * (hex ? 16 : 10) + HexValue(static_cast<uint8_t>(source_[pos_]));
        ++pos_;
      }
      if (pos_ == start || code > 255) Error(texts::kInvalidString);
      text_.push_back(static_cast<char>(code));
    } else if (c == '\'') {
      ++pos_;
      for (;;) {
        if (pos_ >= source_.size()) Error(texts::kInvalidString);
        char b = source_[pos_++];
        if (b == '\0' || b == '\n' || b == '\r') Error(texts::kInvalidString);
        if (b == '\'') {
          // A doubled quote stands for one quote: 'it''s' gives it's.
          if (pos_ >= source_.size() || source_[pos_] != '\'') break;
          ++pos_;
        }
        text_.push_back(b);
      }
    } else {
      // Any other byte ends the token, so 'a'#13'b' is one string, but a blank between the parts
      // splits it.
      break;
    }
  }
}

// integer -> ["-"] digit+;  float -> integer followed by any of ". e E + - digit"
void TextParser::ReadNumber() {
  size_t start = pos_++;
  while (pos_ < source_.size() && IsDigit(static_cast<uint8_t>(source_[pos_]))) ++pos_;
  kind_ = TokenKind::Integer;
  while (pos_ < source_.size()) {
    char c = source_[pos_];
    // Any of these characters after the integer part makes a Float: "12" is an Integer, while
    // "1.5e3" is a Float.
    if (!(IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) break;
    kind_ = TokenKind::Float;
    ++pos_;
  }
  text_.assign(source_.substr(start, pos_ - start));
}

// integer -> "$" hexdigit+
void TextParser::ReadHexNumber() {
  size_t start = pos_++;
  while (pos_ < source_.size() && IsHexDigit(static_cast<uint8_t>(source_[pos_]))) ++pos_;
  text_.assign(source_.substr(start, pos_ - start));
  kind_ = TokenKind::Integer;
}

TokenKind TextParser::PeekKind() {
  // Looks ahead on a copy, so this parser's token and position stay unchanged.
  TextParser ahead = *this;
  ahead.Next();
  return ahead.kind_;
}

char TextParser::PeekChar() {
  TextParser ahead = *this;
  ahead.Next();
  return ahead.Char();
}

bool TextParser::IsSymbol(std::string_view keyword) const {
  return kind_ == TokenKind::Symbol && SameText(text_, keyword);
}

void TextParser::CheckChar(char c) const {
  if (!IsChar(c)) Error(FormatMessage(texts::kCharExpected.data(), c));
}

void TextParser::CheckSymbol(std::string_view keyword) const {
  if (!IsSymbol(keyword)) Error(FormatMessage(texts::kSymbolExpected.data(), std::string(keyword).c_str()));
}

void TextParser::CheckKind(TokenKind kind) const {
  if (kind_ == kind) return;
  switch (kind) {
    // Error always throws, so no case falls through.
    case TokenKind::Symbol: Error(texts::kIdentifierExpected);
    case TokenKind::String: Error(texts::kStringExpected);
    case TokenKind::Integer:
    case TokenKind::Float: Error(texts::kNumberExpected);
    default: Error(texts::kInvalidPropertyValue);
  }
}

bool TextParser::IntegerValue(int32_t& value) const {
  CheckKind(TokenKind::Integer);
  // Accepts one to eight hex digits, read as unsigned bits and reinterpreted, so "$FFFFFFFF" gives
  // -1; a longer text returns false.
  if (text_[0] == '$') {
    if (text_.size() < 2 || text_.size() > 9) return false;
    uint32_t bits = 0;
    std::from_chars(text_.data() + 1, text_.data() + text_.size(), bits, 16);
    value = static_cast<int32_t>(bits);
    return true;
  }
  // Decimal text must parse completely and fit in 32 bits. "3000000000" returns false, and
  // ConvertInteger then writes it as an Extended.
  auto result = std::from_chars(text_.data(), text_.data() + text_.size(), value);
  return result.ec == std::errc() && result.ptr == text_.data() + text_.size();
}

Extended TextParser::FloatValue() const {
  if (kind_ == TokenKind::Integer && text_[0] == '$') {
    int32_t value = 0;
    if (!IntegerValue(value)) Error(texts::kNumberExpected);
    return value;
  }
  if (kind_ != TokenKind::Integer) CheckKind(TokenKind::Float);
  std::optional<Extended> value = TextToFloat(text_);
  if (!value) Error(FormatMessage(texts::kInvalidFloat.data(), text_.c_str()));
  return *value;
}

std::string TextParser::ReadHexBinary() {
  // The '{' token has already moved pos_ past the brace, so reading resumes at the first digit.
  CheckChar('{');
  std::string bytes;
  for (;;) {
    SkipBlanks();
    line_ = sourceLine_;
    if (pos_ >= source_.size()) Error(texts::kInvalidBinary);
    if (source_[pos_] == '}') break;
    // Digits come in pairs, with blanks (line breaks included) allowed only between pairs; an odd
    // count fails when the '}' arrives as a second digit.
    if (pos_ + 1 >= source_.size() || !IsHexDigit(source_[pos_]) || !IsHexDigit(source_[pos_ + 1]))
      Error(texts::kInvalidBinary);
    bytes.push_back(static_cast<char>(HexValue(source_[pos_]) * 16 + HexValue(source_[pos_ + 1])));
    pos_ += 2;
  }
  // Steps over '}' and loads the token after it.
  ++pos_;
  Next();
  return bytes;
}

}  // namespace vornak
