// Script generation and the figures' assignment rewrite.
#include "library/template_script.h"

#include <optional>

#include "library/library_texts.h"
#include "library/template_text.h"
#include "persist/text/text_codec.h"

namespace vornak {

namespace {

// One token of a script line: a word, a string, or a symbol (":=", "<=",
// ">=" and "<>" as one).  Blanks and comments lie between tokens.
struct LineToken {
  size_t at = 0;
  std::string_view text;
  bool word = false;
};

// Reads the tokens of one line; a comment left open runs to the line's end.
class LineTokens {
 public:
  explicit LineTokens(std::string_view line) : line_(line) {}

  std::optional<LineToken> Next() {
    SkipBlanksAndComments();
    if (pos_ >= line_.size()) return std::nullopt;
    const size_t start = pos_;
    const char c = line_[pos_];
    bool word = false;
    if (IsIdentifierByte(static_cast<unsigned char>(c))) {
      while (pos_ < line_.size() && IsIdentifierByte(static_cast<unsigned char>(line_[pos_]))) ++pos_;
      word = true;
    } else if (c == '\'' || c == '"') {
      const size_t close = line_.find(c, pos_ + 1);
      pos_ = close == std::string_view::npos ? line_.size() : close + 1;
    } else {
      const std::string_view two = line_.substr(pos_, 2);
      pos_ += (two == ":=" || two == "<=" || two == ">=" || two == "<>") ? 2 : 1;
    }
    return LineToken{start, line_.substr(start, pos_ - start), word};
  }

 private:
  // comment -> "{" .. "}" | "(*" .. "*)" | "/*" .. "*/" | ("//" | "--") to the line's end
  void SkipBlanksAndComments() {
    while (pos_ < line_.size()) {
      const std::string_view rest = line_.substr(pos_);
      if (static_cast<unsigned char>(rest[0]) <= 32) {
        ++pos_;
      } else if (rest.starts_with("//") || rest.starts_with("--")) {
        pos_ = line_.size();
      } else if (rest[0] == '{') {
        SkipPast("}", 1);
      } else if (rest.starts_with("(*")) {
        SkipPast("*)", 2);
      } else if (rest.starts_with("/*")) {
        SkipPast("*/", 2);
      } else {
        return;
      }
    }
  }

  void SkipPast(std::string_view close, size_t openLength) {
    const size_t end = line_.find(close, pos_ + openLength);
    pos_ = end == std::string_view::npos ? line_.size() : end + close.size();
  }

  std::string_view line_;
  size_t pos_ = 0;
};

bool IsWord(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lowerWord[i]) return false;
  }
  return true;
}

// Whether a statement (or the control variable of a for loop) may start
// right after this token.
bool OpensStatement(const LineToken& token) {
  if (token.text == ";") return true;
  if (!token.word) return false;
  for (std::string_view word : {"then", "else", "do", "begin", "repeat", "for"}) {
    if (IsWord(token.text, word)) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> GenerateScript(const std::vector<std::string>& lines, const LineTransform& transform) {
  std::vector<std::string> script{std::string(library_texts::kScriptVarLine),
                                  std::string(library_texts::kCalcSection)};
  std::optional<Statement> header;
  ReadParameterSection(lines, &header);
  if (!header) return script;
  for (size_t i = header->lastLine + 1; i < lines.size(); ++i) {
    script.push_back(transform ? transform(lines[i]) : lines[i]);
  }
  return script;
}

std::string AssignmentLine(std::string_view line) {
  std::vector<LineToken> tokens;
  LineTokens reader(line);
  while (std::optional<LineToken> token = reader.Next()) tokens.push_back(*token);
  std::string out(line);
  // Backwards, so an inserted ":" leaves the earlier positions in place.
  for (size_t i = tokens.size(); i-- > 1;) {
    const bool statementStart = i == 1 || OpensStatement(tokens[i - 2]);
    if (tokens[i].text == "=" && statementStart && tokens[i - 1].word && IsIdentifier(tokens[i - 1].text) &&
        !OpensStatement(tokens[i - 1])) {
      out.insert(tokens[i].at, ":");
    }
  }
  return out;
}

}  // namespace vornak
