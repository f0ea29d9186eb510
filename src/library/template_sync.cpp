// Parameter values between boxes and the template text.
#include "library/template_sync.h"

#include <algorithm>
#include <optional>

#include "library/library_texts.h"
#include "library/template_text.h"
#include "persist/text_codec.h"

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

// The statement's text, line by line: the part of each line that belongs to
// it, its last line first, then the lines before it from the first on.
struct Region {
  size_t line;
  size_t begin;
  size_t end;
};

std::vector<Region> RegionsOf(const std::vector<std::string>& lines, const Statement& st) {
  std::vector<Region> regions;
  const size_t first = static_cast<size_t>(st.firstLine);
  const size_t last = static_cast<size_t>(st.lastLine);
  if (last >= lines.size() || st.lastEnd > lines[last].size() || st.lastBegin > st.lastEnd) return regions;
  const size_t lastBegin = first == last ? std::min(st.firstBegin, st.lastBegin) : 0;
  regions.push_back({last, lastBegin, st.lastEnd});
  for (size_t line = first; line < last; ++line) {
    regions.push_back({line, line == first ? std::min(st.firstBegin, lines[line].size()) : 0, lines[line].size()});
  }
  return regions;
}

// Where the statement's value starts: just after the "=" that follows the
// name, the name found as a whole word outside comments, on the last line
// when it is there, else on the earlier lines.
std::optional<TextPosition> FindValueStart(const std::vector<std::string>& lines, const Statement& st,
                                           const std::string& name) {
  const std::vector<Region> regions = RegionsOf(lines, st);
  for (size_t r = 0; r < regions.size(); ++r) {
    const Region& region = regions[r];
    const std::string_view text = std::string_view(lines[region.line]).substr(0, region.end);
    const std::optional<size_t> found = FindOutsideComments(text, name, region.begin, true);
    if (!found) continue;
    // The "=" on the same line, else on the statement's following lines.
    const size_t sign = text.find('=', *found + name.size());
    if (sign != std::string_view::npos) return TextPosition{region.line, sign + 1};
    for (size_t next = region.line + 1; next <= static_cast<size_t>(st.lastLine); ++next) {
      const size_t end = next == static_cast<size_t>(st.lastLine) ? st.lastEnd : lines[next].size();
      const size_t nextSign = std::string_view(lines[next]).substr(0, end).find('=');
      if (nextSign != std::string_view::npos) return TextPosition{next, nextSign + 1};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// Rewrites the value of one statement; false when the name, its "=" or the
// old value cannot be found in the statement.
bool RewriteValue(std::vector<std::string>& lines, const ParameterStatement& ps, std::string_view value) {
  const Statement& st = ps.statement;
  const std::optional<TextPosition> start = FindValueStart(lines, st, ps.parameter.name);
  if (!start) return false;
  if (ps.parameter.value.empty()) {
    lines[start->line].insert(start->at, value);
    return true;
  }
  for (size_t line = start->line; line <= static_cast<size_t>(st.lastLine); ++line) {
    const size_t end = line == static_cast<size_t>(st.lastLine) ? st.lastEnd : lines[line].size();
    const std::string_view text = std::string_view(lines[line]).substr(0, end);
    const std::optional<size_t> old =
        FindOutsideComments(text, ps.parameter.value, line == start->line ? start->at : 0, false);
    if (!old) continue;
    lines[line].replace(*old, ps.parameter.value.size(), value);
    return true;
  }
  return false;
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
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) RewriteValue(lines, *it->first, it->second);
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
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt++), "     " + name + "=" + LineValue(entry) + ";");
  }
  return ReadParameterList(lines);
}

}  // namespace vornak
