// Reading the template text: pieces, comments, statements and parameters.
#include "library/template_text.h"

#include "library/library_texts.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

namespace t = library_texts;

// One past the first ";" of the line from pos that lies outside a closed
// brace comment; the end of the line without one.  Quotes do not count: a
// value never holds a ";", and quotes paired across statements would move
// the cuts whenever a value changes.
size_t PieceEnd(std::string_view line, size_t pos) {
  // Scans byte by byte from pos. A "{" with a "}" further on is jumped over, so a ";" inside it
  // does not cut, while an unclosed "{" is an ordinary byte. Example: "A=1{x;}B=2;" from 0 skips
  // bytes 3 to 6 and returns 11, one past the ";" at 10.
  for (size_t i = pos; i < line.size(); ++i) {
    if (line[i] == ';') return i + 1;
    if (line[i] == '{') {
      const size_t close = line.find('}', i + 1);
      if (close != std::string_view::npos) i = close;
    }
  }
  return line.size();
}

bool StartsWithWord(std::string_view s, std::string_view word) {
  return s.size() >= word.size() && SameText(s.substr(0, word.size()), word);
}

bool EndsWithWord(std::string_view s, std::string_view word) {
  return s.size() >= word.size() && SameText(s.substr(s.size() - word.size()), word);
}

// Joins a statement and the text of its next piece: directly, or with one
// blank when either side is an "AND" or "OR" at the seam.
void Join(std::string& statement, std::string_view text) {
  // Trimming first means pieces from separate lines meet without blanks, so "X=1" then "+2" gives
  // "X=1+2". "A>0 AND" then "B<1" gives "A>0 AND B<1", which keeps the word apart.
  statement = std::string(TrimBlanks(statement));
  if (!statement.empty() &&
      (EndsWithWord(statement, "AND") || EndsWithWord(statement, "OR") ||
       StartsWithWord(text, "AND") || StartsWithWord(text, "OR"))) {
    statement += ' ';
  }
  statement += text;
}

bool ContainsHeaderWord(std::string_view text) {
  for (std::string_view word : {t::kParamSection, t::kCalcSection, t::kEndSection}) {
    if (text.find(word) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

std::string RemoveComments(std::string_view piece) {
  std::string_view rest = TrimBlanks(piece);
  std::string kept;
  for (;;) {
    const size_t open = rest.find('{');
    if (open == std::string_view::npos) break;
    // A default comment is kept with everything before it, braces included. When it has no "}",
    // the loop stops and the rest of the piece is kept as its text.
    if (rest.substr(open).starts_with(t::kDefaultComment)) {
      const size_t close = rest.find('}', open);
      if (close == std::string_view::npos) break;  // the rest is the default
      kept += rest.substr(0, close + 1);
      rest.remove_prefix(close + 1);
      continue;
    }
    const size_t close = rest.find('}');
    // The search runs from the start of rest, so a "}" ahead of the first "{" is caught: "A} {B}"
    // yields empty, as does "A {B" with no "}". Ordinary comments are cut out and the text between
    // them is kept.
    if (close == std::string_view::npos || close < open) return {};
    kept += rest.substr(0, open);
    rest.remove_prefix(close + 1);
  }
  kept += rest;
  return std::string(TrimBlanks(kept));
}

std::optional<StatementReader::Piece> StatementReader::NextPiece() {
  // Blank lines, and a position at a line's end, both move on to the next line's start. Each piece
  // is consumed once, with pos_ advancing to its end.
  while (line_ < static_cast<int>(lines_.size())) {
    const std::string& line = lines_[line_];
    if (pos_ >= line.size()) {
      ++line_;
      pos_ = 0;
      continue;
    }
    Piece piece{line_, pos_, PieceEnd(line, pos_)};
    pos_ = piece.end;
    return piece;
  }
  return std::nullopt;
}

// statement -> piece+  (up to a header word, or a text ending in ":" or ";")
std::optional<Statement> StatementReader::Next() {
  Statement st;
  bool started = false;
  // Comment-only pieces go into raw but set none of the positions, so firstLine and firstBegin
  // mark the first piece with text.
  while (std::optional<Piece> piece = NextPiece()) {
    const std::string_view raw = std::string_view(lines_[piece->line]).substr(piece->begin, piece->end - piece->begin);
    st.raw += st.raw.empty() ? "" : "\n";
    st.raw += raw;
    const std::string text = RemoveComments(raw);
    if (text.empty()) continue;
    if (!started) {
      st.firstLine = piece->line;
      st.firstBegin = piece->begin;
    }
    started = true;
    Join(st.text, text);
    st.lastLine = piece->line;
    st.lastBegin = piece->begin;
    st.lastEnd = piece->end;
    // The kind is checked on the whole joined text after each piece. A statement without a header
    // word, ";" or ":" keeps taking pieces from the following lines.
    if (ContainsHeaderWord(st.text)) {
      st.kind = StatementKind::Header;
    } else if (st.text.back() == ':' || st.text.back() == ';') {
      st.kind = st.text.back() == ':' ? StatementKind::GroupTitle : StatementKind::Ended;
      st.text.pop_back();
    } else {
      continue;
    }
    // Comments that follow on the same line belong to this statement.
    while (line_ == st.lastLine && pos_ < lines_[line_].size()) {
      const size_t end = PieceEnd(lines_[line_], pos_);
      const std::string_view next = std::string_view(lines_[line_]).substr(pos_, end - pos_);
      if (!RemoveComments(next).empty()) break;
      st.raw += "\n";
      st.raw += next;
      pos_ = end;
    }
    return st;
  }
  // The pieces of an unfinished statement at the end of the text are dropped with it.
  return std::nullopt;
}

bool IsParameterHeader(const Statement& header) {
  return header.text.find(t::kParamSection) != std::string::npos;
}

std::optional<Parameter> ParseParameter(std::string_view statement) {
  std::string s(statement);
  Parameter p;
  // The default comment is cut out before the sign is sought, so an "=" or ":=" inside it never
  // counts as the sign.
  if (const size_t open = s.find(t::kDefaultComment); open != std::string::npos) {
    const size_t start = open + t::kDefaultComment.size();
    const size_t close = s.find('}', start);
    p.defaultValue = TrimBlanks(std::string_view(s).substr(start, close == std::string::npos ? std::string::npos : close - start));
    p.hasDefault = true;
    s.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
  }
  // A ":=" anywhere wins over an earlier "=", so "a:=5" gives name "a" and value "5". A ":=" at
  // position 0 falls back to the first "=".
  size_t sign = s.find(":=");
  size_t valueAt = sign + 2;
  if (sign == std::string::npos || sign == 0) {
    sign = s.find('=');
    valueAt = sign + 1;
  }
  if (sign == std::string::npos || sign == 0) return std::nullopt;
  p.name = TrimBlanks(std::string_view(s).substr(0, sign));
  if (p.name.empty()) return std::nullopt;
  p.value = TrimBlanks(std::string_view(s).substr(valueAt));
  return p;
}

std::vector<ParameterStatement> ReadParameterSection(const std::vector<std::string>& lines,
                                                     std::optional<Statement>* sectionEnd) {
  std::vector<ParameterStatement> section;
  if (sectionEnd) sectionEnd->reset();
  StatementReader reader(lines);
  while (std::optional<Statement> st = reader.Next()) {
    if (st->kind == StatementKind::Header) {
      // Every parameter header, a repeated one too, is passed over and the section goes on. Group
      // titles and unfinished statements never enter the list.
      if (IsParameterHeader(*st)) continue;
      if (sectionEnd) *sectionEnd = std::move(st);
      break;
    }
    if (st->kind != StatementKind::Ended) continue;
    if (std::optional<Parameter> p = ParseParameter(st->text)) section.push_back({std::move(*st), std::move(*p)});
  }
  return section;
}

// ---- Identifiers and name=value lines

bool IsIdentifierByte(unsigned char c) {
  // Each byte of 0x80 or above passes, so a UTF-8 encoded non-ASCII name is accepted byte by byte.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '@' ||
         c >= 0x80;
}

bool IsIdentifier(std::string_view text) {
  if (text.empty() || (text[0] >= '0' && text[0] <= '9')) return false;
  for (char c : text) {
    if (!IsIdentifierByte(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string LineName(std::string_view line) { return std::string(TrimBlanks(line.substr(0, line.find('=')))); }

// The value is not trimmed: "a= 5" gives " 5".
std::string LineValue(std::string_view line) {
  const size_t sign = line.find('=');
  return sign == std::string_view::npos ? std::string() : std::string(line.substr(sign + 1));
}

int FindLineOfName(const std::vector<std::string>& lines, std::string_view name) {
  const std::string_view wanted = TrimBlanks(name);
  for (size_t i = 0; i < lines.size(); ++i) {
    // The first matching line wins, so later lines of the same name are never found.
    if (SameText(LineName(lines[i]), wanted)) return static_cast<int>(i);
  }
  return -1;
}

void PutLine(std::vector<std::string>& lines, std::string_view name, std::string_view value) {
  std::string line = std::string(TrimBlanks(name)) + "=" + std::string(value);
  const int at = FindLineOfName(lines, name);
  // An existing line is replaced in place and keeps its position; the name written is the trimmed
  // one.
  if (at >= 0) {
    lines[at] = std::move(line);
  } else {
    lines.push_back(std::move(line));
  }
}

}  // namespace vornak
