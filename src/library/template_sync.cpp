// Parameter values between boxes and the template text.
#include "library/template_sync.h"

#include <algorithm>
#include <optional>

#include "library/library_texts.h"
#include "library/template_text.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

namespace t = library_texts;

// The position of the first occurrence of what in s at or after from that
// lies outside closed brace comments; whole identifiers only when asked.
std::optional<size_t> FindOutsideComments(std::string_view s, std::string_view what, size_t from, bool wholeWord) {
  if (what.empty()) return std::nullopt;
  for (size_t i = from; i + what.size() <= s.size(); ++i) {
    if (s[i] == '{') {
      const size_t close = s.find('}', i);
      if (close != std::string_view::npos) {
        i = close;
        continue;
      }
    }
    if (!SameText(s.substr(i, what.size()), what)) continue;
    if (wholeWord) {
      const bool startsWord = IsIdentifierByte(static_cast<unsigned char>(what.front()));
      const bool endsWord = IsIdentifierByte(static_cast<unsigned char>(what.back()));
      if (startsWord && i > 0 && IsIdentifierByte(static_cast<unsigned char>(s[i - 1]))) continue;
      const size_t after = i + what.size();
      if (endsWord && after < s.size() && IsIdentifierByte(static_cast<unsigned char>(s[after]))) continue;
    }
    return i;
  }
  return std::nullopt;
}

// A place in the text: a line and a byte on it.
struct TextPosition {
  size_t line;
  size_t at;
};

// The statement's text, line by line: the part of each line that belongs
// to it, in text order.
struct Region {
  size_t line;
  size_t begin;
  size_t end;
};

std::vector<Region> RegionsOf(const std::vector<std::string>& lines, const Statement& st) {
  std::vector<Region> regions;
  const size_t first = static_cast<size_t>(st.firstLine);
  const size_t last = static_cast<size_t>(st.lastLine);
  if (last >= lines.size() || first > last || st.lastEnd > lines[last].size() || st.lastBegin > st.lastEnd) {
    return regions;
  }
  for (size_t line = first; line <= last; ++line) {
    const size_t begin = line == first ? std::min(st.firstBegin, lines[line].size()) : 0;
    const size_t end = line == last ? st.lastEnd : lines[line].size();
    if (begin <= end) regions.push_back({line, begin, end});
  }
  return regions;
}

// Where the statement's value starts: just after the first "=" that follows
// the name, the name found as a whole word outside comments.  Sought from
// the statement's start, as the reader takes the name from there.
std::optional<TextPosition> FindValueStart(const std::vector<std::string>& lines, const Statement& st,
                                           const std::string& name) {
  const std::vector<Region> regions = RegionsOf(lines, st);
  for (size_t r = 0; r < regions.size(); ++r) {
    const std::string_view text = std::string_view(lines[regions[r].line]).substr(0, regions[r].end);
    const std::optional<size_t> found = FindOutsideComments(text, name, regions[r].begin, true);
    if (!found) continue;
    // The "=" after it, on the same line or the statement's following lines.
    for (size_t next = r; next < regions.size(); ++next) {
      const size_t from = next == r ? *found + name.size() : regions[next].begin;
      const std::string_view part = std::string_view(lines[regions[next].line]).substr(0, regions[next].end);
      if (const std::optional<size_t> sign = FindOutsideComments(part, "=", from, false)) {
        return TextPosition{regions[next].line, *sign + 1};
      }
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// Rewrites the value of one statement; false when the name, its "=" or the
// old value cannot be found in the statement, or the old value holds a brace.
bool RewriteValue(std::vector<std::string>& lines, const ParameterStatement& ps, std::string_view value) {
  // Taking out a brace would change what the rest of its line means.
  if (ps.parameter.value.find_first_of("{}") != std::string::npos) return false;
  const std::optional<TextPosition> start = FindValueStart(lines, ps.statement, ps.parameter.name);
  if (!start) return false;
  if (ps.parameter.value.empty()) {
    lines[start->line].insert(start->at, value);
    return true;
  }
  for (const Region& region : RegionsOf(lines, ps.statement)) {
    if (region.line < start->line) continue;
    const std::string_view text = std::string_view(lines[region.line]).substr(0, region.end);
    const size_t from = region.line == start->line ? start->at : region.begin;
    const std::optional<size_t> old = FindOutsideComments(text, ps.parameter.value, from, false);
    if (!old) continue;
    lines[region.line].replace(*old, ps.parameter.value.size(), value);
    return true;
  }
  return false;
}

// Whether the statement, as the lines now hold it, still reads as the
// parameter name with the value; lastEnd is where it now ends.
bool ReadsBackAs(const std::vector<std::string>& lines, const Statement& st, size_t lastEnd, std::string_view name,
                 std::string_view value) {
  std::vector<std::string> slice(lines.begin() + st.firstLine, lines.begin() + st.lastLine + 1);
  slice.back().resize(std::min(lastEnd, slice.back().size()));
  slice.front().erase(0, std::min(st.firstBegin, slice.front().size()));
  StatementReader reader(slice);
  const std::optional<Statement> again = reader.Next();
  if (!again || again->kind != StatementKind::Ended) return false;
  const std::optional<Parameter> p = ParseParameter(again->text);
  return p && SameText(p->name, name) && p->value == TrimBlanks(value);
}

// Rewrites one statement and keeps the change only when the statement reads
// back with the new value: a value the reader would not take back (inside an
// unclosed default, a comment the reader drops, a ";" of its own) would be
// written again at every synchronisation.
void WriteValue(std::vector<std::string>& lines, const ParameterStatement& ps, std::string_view value) {
  const std::vector<std::string> saved(lines.begin() + ps.statement.firstLine,
                                       lines.begin() + ps.statement.lastLine + 1);
  if (!RewriteValue(lines, ps, value)) return;
  const size_t lastEnd = ps.statement.lastEnd + lines[ps.statement.lastLine].size() - saved.back().size();
  if (ReadsBackAs(lines, ps.statement, lastEnd, ps.parameter.name, value)) return;
  std::copy(saved.begin(), saved.end(), lines.begin() + ps.statement.firstLine);
}

// The line of a new parameter: "     name=value;", or "     name=;" when the
// value would not read back from it.
std::string NewParameterLine(const std::string& name, const std::string& value) {
  const std::vector<std::string> line = {"     " + name + "=" + value + ";"};
  StatementReader reader(line);
  const std::optional<Statement> st = reader.Next();
  const std::optional<Parameter> p = st ? ParseParameter(st->text) : std::nullopt;
  const bool readsBack = st && st->kind == StatementKind::Ended && !reader.Next() && p && p->name == name &&
                         p->value == TrimBlanks(value);
  return readsBack ? line[0] : "     " + name + "=;";
}

}  // namespace

std::vector<std::string> CollectBoxValues(const std::vector<ParameterBoxState>& boxes) {
  std::vector<std::string> entries;
  for (const ParameterBoxState& box : boxes) {
    const bool filled = !box.inputValue.empty() && box.text != t::kVariableText && box.text != box.caption;
    PutLine(entries, box.caption, filled ? box.inputValue : std::string());
  }
  return entries;
}

void MergeEntries(std::vector<std::string>& list, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) PutLine(list, LineName(entry), LineValue(entry));
}

void WriteParameterValues(std::vector<std::string>& lines, std::vector<std::string>& entries) {
  if (entries.empty()) return;
  // Statements are found on the text as it was: rewriting a line never moves
  // another statement, and the pieces of a rewritten line are handled from
  // the last to the first so that earlier positions stay valid.
  std::vector<ParameterStatement> section = ReadParameterSection(lines);
  std::vector<std::pair<const ParameterStatement*, std::string>> changes;
  for (const ParameterStatement& ps : section) {
    const int entry = FindLineOfName(entries, ps.parameter.name);
    if (entry < 0) continue;
    changes.emplace_back(&ps, LineValue(entries[entry]));
    entries.erase(entries.begin() + entry);
  }
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) WriteValue(lines, *it->first, it->second);
}

std::vector<std::string> ReadParameterList(const std::vector<std::string>& lines) {
  std::vector<std::string> list;
  for (const ParameterStatement& ps : ReadParameterSection(lines)) {
    if (FindLineOfName(list, ps.parameter.name) >= 0) continue;
    list.push_back(ps.parameter.name + "=" + (ps.parameter.value.empty() ? ps.parameter.defaultValue : ps.parameter.value));
  }
  return list;
}

std::vector<std::string> SynchronizeText(std::vector<std::string>& lines, std::vector<std::string> entries) {
  WriteParameterValues(lines, entries);

  size_t insertAt = 1;
  StatementReader reader(lines);
  std::optional<Statement> header;
  while ((header = reader.Next()) && header->kind != StatementKind::Header) {
  }
  if (header && header->text == t::kParamSection) {
    insertAt = header->lastLine + 1;
  } else {
    lines.insert(lines.begin(), std::string(t::kParamSection));
  }

  std::vector<std::string> declared = ReadParameterList(lines);
  for (const std::string& entry : entries) {
    const std::string name = LineName(entry);
    if (!IsIdentifier(name) || FindLineOfName(declared, name) >= 0) continue;
    declared.push_back(name + "=");
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt++), NewParameterLine(name, LineValue(entry)));
  }
  return ReadParameterList(lines);
}

}  // namespace vornak
