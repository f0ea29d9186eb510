// The script lexer: one token per call over the GBK text, with a one-token
// look-ahead, the $-seen flag and the line of the scan position.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "script/tokens.h"

namespace vornak {

class Lexer {
 public:
  // The text ends at its end or at its first byte 0.  onToken, when set, is
  // called before every token is scanned.
  Lexer(std::string_view gbkText, std::function<void()> onToken);

  // Consumes and returns the next token.  Throws ECompilerError.
  Token Next();
  // The next token, without consuming it.
  const Token& Peek();
  bool PeekIs(int32_t code) { return Peek().code == code; }

  // 1 plus the line feeds before the scan position.
  int Line() const;
  // The place of the last token read: its line, and 1 plus the bytes
  // between its line's start and its start.
  int TokenLine() const;
  int TokenColumn() const;
  // The one way out for every syntax error: ECompilerError with the line.
  [[noreturn]] void Fail() const;

 private:
  struct Scanned {
    Token token;
    size_t start = 0;
    size_t end = 0;
    bool dollarSeen = false;
  };

  Scanned Scan();
  unsigned char At(size_t pos) const { return pos < text_.size() ? text_[pos] : 0; }
  void SkipBlanksAndComments();
  void SkipBlockComment(std::string_view close);
  Token ScanString();
  Token ScanWord();
  Token ClassifyWord(std::string word);

  std::string_view text_;
  std::function<void()> onToken_;
  size_t pos_ = 0;
  size_t tokenStart_ = 0;  // where the last token read starts
  // The line counted up to a position, so that asking for the line of each
  // token in turn does not count from the start every time.
  mutable size_t countedTo_ = 0;
  mutable int countedLine_ = 1;
  bool dollarSeen_ = false;  // the last single-character token was "$"
  std::optional<Scanned> peeked_;
};

}  // namespace vornak
