// The script lexer: comments, strings, words and single-character symbols.
#include "script/lexer.h"

#include <algorithm>

#include "script/gbk_case.h"
#include "script/gbk_text.h"
#include "script/res_consts.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {
namespace {

bool IsSymbol(unsigned char c) { return c != 0 && kSymbolBytes.find(static_cast<char>(c)) != std::string_view::npos; }

// Bytes that end a word.
bool IsTerminator(unsigned char c) {
  return c <= 32 || c == '"' || c == '\'' || c == '{' || c == '}' || IsSymbol(c);
}

bool IsNameStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || c == '@' || c == '_' || c >= 0x80; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsHexLetter(unsigned char c) { return c >= 'A' && c <= 'F'; }

}  // namespace

Lexer::Lexer(std::string_view gbkText, std::function<void()> onToken)
    : text_(gbkText.substr(0, gbkText.find('\0'))), onToken_(std::move(onToken)) {}

int Lexer::Line() const {
  const size_t end = std::min(pos_, text_.size());
  return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + end, '\n'));
}

int Lexer::TokenLine() const {
  const size_t at = std::min(tokenStart_, text_.size());
  if (at < countedTo_) {
    countedTo_ = 0;
    countedLine_ = 1;
  }
  countedLine_ += static_cast<int>(std::count(text_.begin() + countedTo_, text_.begin() + at, '\n'));
  countedTo_ = at;
  return countedLine_;
}

int Lexer::TokenColumn() const {
  const size_t at = std::min(tokenStart_, text_.size());
  const size_t feed = at == 0 ? std::string_view::npos : text_.rfind('\n', at - 1);
  const size_t lineStart = feed == std::string_view::npos ? 0 : feed + 1;
  return 1 + static_cast<int>(at - lineStart);
}

void Lexer::Fail() const {
  throw ECompilerError(ScriptMessage(script_texts::kSyntaxError, std::to_string(Line()), script_texts::kSyntaxCheck),
                       TokenLine(), TokenColumn());
}

Token Lexer::Next() {
  Scanned s = peeked_ ? std::move(*peeked_) : Scan();
  peeked_.reset();
  pos_ = s.end;
  tokenStart_ = s.start;
  dollarSeen_ = s.dollarSeen;
  return std::move(s.token);
}

const Token& Lexer::Peek() {
  if (!peeked_) {
    const size_t pos = pos_;
    const bool dollar = dollarSeen_;
    peeked_ = Scan();
    pos_ = pos;
    dollarSeen_ = dollar;
  }
  return peeked_->token;
}

Lexer::Scanned Lexer::Scan() {
  if (onToken_) onToken_();
  SkipBlanksAndComments();
  Scanned s;
  s.start = pos_;
  const unsigned char c = At(pos_);
  if (c == 0) {
    s.token.code = tkEnd;
  } else if (IsSymbol(c)) {
    ++pos_;
    s.token.code = c;
    dollarSeen_ = c == '$';
  } else if (c == '\'' || c == '"') {
    s.token = ScanString();
  } else {
    s.token = ScanWord();
  }
  s.end = pos_;
  s.dollarSeen = dollarSeen_;
  return s;
}

// blanks   -> bytes 1..32
// comment  -> ("//" | "--") bytes up to one below 32 | "{" .. "}" | "(*" .. "*)" | "/*" .. "*/"
void Lexer::SkipBlanksAndComments() {
  for (;;) {
    const unsigned char c = At(pos_), d = At(pos_ + 1);
    if (c >= 1 && c <= 32) {
      ++pos_;
    } else if ((c == '/' && d == '/') || (c == '-' && d == '-')) {
      while (At(pos_) >= 32) ++pos_;
    } else if (c == '{') {
      ++pos_;
      SkipBlockComment("}");
    } else if ((c == '(' || c == '/') && d == '*') {
      pos_ += 2;
      SkipBlockComment(c == '(' ? "*)" : "*/");
    } else {
      return;
    }
  }
}

void Lexer::SkipBlockComment(std::string_view close) {
  while (pos_ < text_.size()) {
    if (text_.substr(pos_, close.size()) == close) {
      pos_ += close.size();
      return;
    }
    pos_ += GbkCharLength(text_, pos_);
  }
  Fail();  // the text ended inside the comment
}

// string -> quote bytes quote     (the same quote; no escapes)
Token Lexer::ScanString() {
  const char quote = text_[pos_];
  const size_t close = text_.find(quote, pos_ + 1);
  if (close == std::string_view::npos) {
    pos_ = text_.size();
    Fail();
  }
  Token t{tkString, std::string(text_.substr(pos_ + 1, close - pos_ - 1))};
  pos_ = close + 1;
  return t;
}

// word -> bytes up to a terminator, double-byte characters kept whole
Token Lexer::ScanWord() {
  const size_t start = pos_;
  do {
    pos_ += GbkCharLength(text_, pos_);  // the first byte belongs to the word whatever it is
  } while (pos_ < text_.size() && !IsTerminator(At(pos_)));
  return ClassifyWord(AnsiUpperCaseGbk(text_.substr(start, pos_ - start)));
}

// name      -> (A-Z | @ | _ | 0x80-0xFF) (A-Z | @ | _ | 0x80-0xFF | 0-9)*
// hex       -> byte "X" bytes            (only the digits are kept)
// digits    -> (0-9)+   | after "$": (0-9 | A-F)+
Token Lexer::ClassifyWord(std::string word) {
  const auto first = static_cast<unsigned char>(word[0]);
  if (IsNameStart(first)) {
    for (size_t i = 0; i < word.size(); i += GbkCharLength(word, i)) {
      const auto c = static_cast<unsigned char>(word[i]);
      if (!IsNameStart(c) && !IsDigit(c)) Fail();
    }
    if (auto code = FindKeyword(word)) return {*code, std::move(word)};
    if (FindResConst(word)) return {tkResConst, std::move(word)};
    return {tkIdent, std::move(word)};
  }
  if (word.size() >= 2 && word[1] == 'X') return {tkHexLiteral, word.substr(2)};
  for (unsigned char c : word)
    if (!IsDigit(c) && !(dollarSeen_ && IsHexLetter(c))) Fail();
  return {tkDigits, std::move(word)};
}

}  // namespace vornak
