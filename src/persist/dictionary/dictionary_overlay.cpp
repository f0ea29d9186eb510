// Reading and writing the user's labels.
#include "persist/dictionary/dictionary_overlay.h"

#include <system_error>

#include "persist/containers/byte_stream.h"
#include "persist/dictionary/dictionary_texts.h"
#include "persist/dictionary/english_to_chinese.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// The size limit handed to ReadWholeFile for the overlay file.
constexpr uint64_t kMaxOverlayBytes = 4u << 20;

// One '\r' is dropped per line and a final line end adds no empty line, so line numbers match the
// lines of the file.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

OverlayReadResult ParseDictionaryOverlay(const std::string& gbkText) {
  OverlayReadResult result;
  const std::string text = GbkToUtf8(gbkText);
  int number = 0;
  for (std::string_view line : Lines(text)) {
    // number counts every line, blank and comment lines too, starting at 1, so a reported number
    // points at the line in the file.
    ++number;
    std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';') continue;
    const size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos) {
      result.problems.push_back(Format(dictionary_texts::kBadOverlayLine, {number}));
      continue;
    }
    std::string_view name = TrimBlanks(trimmed.substr(0, eq));
    std::string_view label = TrimBlanks(trimmed.substr(eq + 1));
    if (name.empty() || label.empty()) {  // an empty label would hide the name
      result.problems.push_back(Format(dictionary_texts::kBadOverlayLine, {number}));
      continue;
    }
    // Names are stored upper-cased and a later line replaces an earlier one: "abc=x" then "ABC=y"
    // keeps y.
    result.pairs[UpperCaseAscii(name)] = std::string(label);
  }
  return result;
}

OverlayReadResult ReadDictionaryOverlay(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  // The raw bytes are GBK; ParseDictionaryOverlay converts them to UTF-8.
  return ParseDictionaryOverlay(ReadWholeFile(path, kMaxOverlayBytes));
}

void WriteDictionaryOverlay(const std::filesystem::path& path, const DictionaryOverlay& pairs) {
  // The header line comes first; the map writes the names sorted by byte value, one "NAME=label"
  // line each with LF ends.
  std::string text = std::string(dictionary_texts::kOverlayHeader) + "\n";
  for (const auto& [name, label] : pairs) text += name + "=" + label + "\n";
  std::error_code ec;
  // A failure of create_directories is only stored in ec; a missing folder then makes
  // WriteFileAtomically fail.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  WriteFileAtomically(path, Utf8ToGbk(text));
}

void ApplyDictionaryOverlay(TEnglishToChineseDir& dir, const DictionaryOverlay& pairs) {
  // Each pair is put under its upper-cased name as kept in the map, in sorted order.
  for (const auto& [name, label] : pairs) dir.Put(name, label);
}

}  // namespace vornak
