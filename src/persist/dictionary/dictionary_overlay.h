// The user's own labels, kept apart from the built-in dictionary: a GBK
// text file of "NAME=标签" lines that is read at start-up after the built-in
// entries and rewritten whenever the user changes a label.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vornak {

class TEnglishToChineseDir;

// Upper-case name -> label.
using DictionaryOverlay = std::map<std::string, std::string>;

struct OverlayReadResult {
  DictionaryOverlay pairs;
  std::vector<std::string> problems;  // one message per skipped line
};

// The pairs of the text (GBK); lines without "=", a name or a label are
// skipped and reported.  Blank lines and lines starting with ";" are ignored.
OverlayReadResult ParseDictionaryOverlay(const std::string& gbkText);
// The file's pairs; a missing file has none.  EFileError when it exists but
// cannot be read.
OverlayReadResult ReadDictionaryOverlay(const std::filesystem::path& path);
// Writes the pairs atomically (creating the folder); EFileError.
void WriteDictionaryOverlay(const std::filesystem::path& path, const DictionaryOverlay& pairs);
// Puts every pair into the dictionary.
void ApplyDictionaryOverlay(TEnglishToChineseDir& dir, const DictionaryOverlay& pairs);

}  // namespace vornak
