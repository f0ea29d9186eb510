// Line-preserving ini files.
#include "persist/containers/ini_file.h"

#include <filesystem>

#include "persist/containers/byte_stream.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// Far more than any settings file; a guard against reading a wrong file whole.
constexpr uint64_t kMaxIniBytes = 64u << 20;

// The section name of a "[name]" line, or nothing.
std::optional<std::string_view> HeaderName(std::string_view line) {
  // Leading and trailing blanks are ignored and anything after the first ']' is dropped, so "  [
  // Main ] ; note" gives "Main". A line with '[' but no ']' is not a header, so the section scans
  // below count it as part of the section before it.
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Since front() is '[', close is at least 1 and close - 1 never wraps; "[]" gives an empty name,
  // which still counts as a header line.
  return TrimBlanks(line.substr(1, close - 1));
}

// An empty result means "no key": lines without '=' and lines whose first non-blank is ';' give
// one, and so does "=x", so such lines are never matched by FindKey.
std::string_view KeyOf(std::string_view line) {
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {};
  std::string_view trimmed = TrimBlanks(line);
  if (!trimmed.empty() && trimmed.front() == ';') return {};
  return TrimBlanks(line.substr(0, eq));
}

std::string_view ValueOf(std::string_view line) {
  // Only called on lines FindKey matched, so find('=') is not npos here. Trimming comes before
  // stripping one pair of matching quotes: key = "a b" gives a b with its inner blank, while "a'
  // keeps both quotes.
  std::string_view value = TrimBlanks(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

std::string SectionHeader(std::string_view section) { return "[" + std::string(section) + "]"; }

IniFile IniFile::Load(const std::string& path) {
  std::error_code ec;
  // A missing path, or one whose check fails into ec, loads as an empty file instead of throwing.
  if (!std::filesystem::exists(path, ec)) return IniFile();
  // The size cap is applied to the raw bytes before decoding; after conversion every line held in
  // lines_ is UTF-8.
  return FromText(GbkToUtf8(ReadWholeFile(path, kMaxIniBytes)));
}

IniFile IniFile::FromText(std::string_view utf8) {
  IniFile ini;
  // One trailing '\r' is removed per line, so CR LF and LF files give the same lines. A final line
  // end adds no empty line: "a\r\nb\r\n" gives {"a", "b"}, because utf8 is empty after the second
  // line. Empty text gives no lines.
  while (!utf8.empty()) {
    size_t nl = utf8.find('\n');
    std::string_view line = utf8.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ini.lines_.emplace_back(line);
    if (nl == std::string_view::npos) break;
    utf8.remove_prefix(nl + 1);
  }
  return ini;
}

std::string IniFile::ToText() const {
  std::string text;
  for (const auto& line : lines_) {
    // Every line gets CR LF, the last one too, so LF input comes back with CR LF ends and with a
    // final line end.
    text += line;
    text += "\r\n";
  }
  return text;
}

void IniFile::Save(const std::string& path) const { WriteFileAtomically(path, Utf8ToGbk(ToText())); }

std::optional<IniFile::Range> IniFile::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    auto name = HeaderName(lines_[i]);
    // The first matching header wins; a later section of the same name is never seen by Value or
    // WriteString.
    if (!name || !SameText(*name, section)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && !HeaderName(lines_[end])) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<IniFile::Range> IniFile::FindHeader(std::string_view header) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    // The whole trimmed line is compared, so "[Name]" matches "  [name]  " but not "[ Name ]" or
    // "[Name] ; x".
    if (!SameText(TrimBlanks(lines_[i]), TrimBlanks(header))) continue;
    size_t end = i + 1;
    while (end < lines_.size() && !HeaderName(lines_[end])) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

size_t IniFile::ContentEnd(const Range& range) const {
  size_t end = range.end;
  while (end > range.header + 1 && TrimBlanks(lines_[end - 1]).empty()) --end;
  return end;
}

std::optional<size_t> IniFile::FindKey(const Range& range, std::string_view key) const {
  // Only lines inside the range are searched, so the same key in another section is not found.
  for (size_t i = range.header + 1; i < range.end; ++i) {
    std::string_view k = KeyOf(lines_[i]);
    if (!k.empty() && SameText(k, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
  auto range = FindSection(section);
  if (!range) return std::nullopt;
  auto line = FindKey(*range, key);
  if (!line) return std::nullopt;
  return std::string(ValueOf(lines_[*line]));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  auto value = Value(section, key);
  return value ? *value : std::string(fallback);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  auto value = Value(section, key);
  if (!value) return fallback;
  // The ini reader trims values, so trailing blanks never reach the parser.
  return ParseInt32(*value).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  // Any non-zero integer reads as true; a value that is not an integer falls back to 1 or 0, which
  // compares back to the fallback itself.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // Written without blanks or quoting; since ValueOf trims and strips matching quotes, a value
  // such as "x" with its quotes reads back as x.
  std::string line = std::string(key) + "=" + std::string(value);
  auto range = FindSection(section);
  if (!range) {
    // A missing section is appended right after the last line, with no blank line before its
    // header.
    lines_.push_back(SectionHeader(section));
    lines_.push_back(line);
    return;
  }
  if (auto at = FindKey(*range, key)) {
    // The whole line is replaced, so its old spacing and key spelling go.
    lines_[*at] = line;
    return;
  }
  // ContentEnd puts the new key before the section's trailing blank lines.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(ContentEnd(*range)), line);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section).has_value(); }

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  // Every header-shaped line is listed, so a section name repeated in the file appears more than
  // once.
  for (const auto& line : lines_)
    if (auto name = HeaderName(line)) names.emplace_back(*name);
  return names;
}

std::optional<std::vector<std::string>> IniFile::SectionLines(std::string_view header) const {
  auto range = FindHeader(header);
  if (!range) return std::nullopt;
  return std::vector<std::string>(lines_.begin() + static_cast<std::ptrdiff_t>(range->header + 1),
                                  lines_.begin() + static_cast<std::ptrdiff_t>(ContentEnd(*range)));
}

void IniFile::SetSectionLines(std::string_view header, const std::vector<std::string>& lines) {
  auto range = FindHeader(header);
  if (!range) {
    // The header is appended as given, without trimming.
    lines_.emplace_back(header);
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    return;
  }
  auto first = lines_.begin() + static_cast<std::ptrdiff_t>(range->header + 1);
  auto last = lines_.begin() + static_cast<std::ptrdiff_t>(ContentEnd(*range));
  // erase returns the position of the removed block, so the new lines take exactly its place and
  // the old section's trailing blank lines stay after them.
  lines_.insert(lines_.erase(first, last), lines.begin(), lines.end());
}

}  // namespace vornak
