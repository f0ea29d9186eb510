// The template text of a figure template: plain lines in two sections, read
// statement by statement.  The parameter section lists the parameters with
// their values and defaults; the calculation section is script text.
//
//   text       := line*
//   header     := a statement containing "构件参数" (parameters), "钢筋计算"
//                 (calculation) or "结束" (end)
//   group      := text ":"                       (a title between parameters)
//   parameter  := name ("=" | ":=") value ["{缺省值:" default "}"] ";"
//   comment    := "{" text "}"                   (dropped, but a default comment)
//
// A statement may run over several lines, and a line may hold several
// statements: a line is cut after every ";" that lies outside a closed brace
// comment.  Names compare trimmed, ASCII case folded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

enum class StatementKind : unsigned char {
  Header = 1,      // returned as joined, with its ";" if it had one
  GroupTitle = 2,  // without its final ":"
  Ended = 3,       // a statement ended by ";", without the ";"
};

struct Statement {
  StatementKind kind = StatementKind::Ended;
  std::string text;  // comments removed (a default comment kept), pieces joined
  std::string raw;   // the pieces as written, comments kept, one "\n" between
  int firstLine = 0;     // the line of its first piece with text
  size_t firstBegin = 0;  // where that piece begins on it
  int lastLine = 0;       // the line where it ends
  // Its piece of the last line: bytes [lastBegin, lastEnd) of lines[lastLine].
  size_t lastBegin = 0;
  size_t lastEnd = 0;
};

// Reads the statements of a text in order.  The lines must outlive the reader.
class StatementReader {
 public:
  explicit StatementReader(const std::vector<std::string>& lines) : lines_(lines) {}
  // The next statement; nothing at the end of the text, also when the text
  // ends inside an unfinished statement.
  std::optional<Statement> Next();

 private:
  struct Piece {
    int line;
    size_t begin, end;
  };
  std::optional<Piece> NextPiece();

  const std::vector<std::string>& lines_;
  int line_ = 0;
  size_t pos_ = 0;
};

// A piece of a line without its comments, trimmed: brace comments are
// deleted, a default comment "{缺省值:...}" is kept (an unclosed one with the
// rest of the piece); a piece with a "}" before its first "{", or with a "{"
// that is never closed, counts as empty.
std::string RemoveComments(std::string_view piece);

// A header's section: true for the parameter header.
bool IsParameterHeader(const Statement& header);

// One parameter statement taken apart.
struct Parameter {
  std::string name;          // trimmed
  std::string value;         // trimmed; may be empty
  std::string defaultValue;  // the text of "{缺省值:" ... "}"
  bool hasDefault = false;
};

// name, value and default of a statement; nothing when it is no parameter.
// The default is the text between "{缺省值:" and the next "}" (an unclosed
// comment: the rest of the statement), and that comment is removed.  The
// sign is the first ":=", or the first "=" when there is no ":=" past the
// first character; the name (the text before it) must not be empty.
std::optional<Parameter> ParseParameter(std::string_view statement);

// A parameter statement of the parameter section with its parts.
struct ParameterStatement {
  Statement statement;
  Parameter parameter;
};

// Reads the parameter section: the statements from the top of the text up to
// the first header other than the parameter header.  sectionEnd, when given,
// receives that header (nothing when the text has none).
std::vector<ParameterStatement> ReadParameterSection(const std::vector<std::string>& lines,
                                                     std::optional<Statement>* sectionEnd = nullptr);

// ---- Identifiers and name=value lines

// True for a name of the script language: a letter, "_", "@" or a non-ASCII
// byte, then those or digits.
bool IsIdentifier(std::string_view text);
bool IsIdentifierByte(unsigned char c);
// The trimmed text before the first "=" (the whole trimmed line without one).
std::string LineName(std::string_view line);
// The text after the first "=" (empty without one).
std::string LineValue(std::string_view line);
// The first line whose name is name (trimmed, ASCII case folded), or -1.
int FindLineOfName(const std::vector<std::string>& lines, std::string_view name);
// Replaces the line of the name, or appends name=value.
void PutLine(std::vector<std::string>& lines, std::string_view name, std::string_view value);

}  // namespace vornak
