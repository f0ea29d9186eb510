// Ini files: GBK text of "[section]" lines, "key=value" lines and free lines.
// The whole text is kept line by line, so sections and keys that nobody
// touches, and the order of everything, survive a save unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class IniFile {
 public:
  IniFile() = default;

  // Reads a file (GB18030, CR LF or LF).  A missing file gives an empty
  // IniFile; an unreadable one throws Error.
  static IniFile Load(const std::string& path);
  // Parses UTF-8 text.
  static IniFile FromText(std::string_view utf8);

  // The text as UTF-8 with CR LF line ends (each line ends with CR LF).
  std::string ToText() const;
  // Writes the file as GBK, atomically (see WriteFileAtomically).
  void Save(const std::string& path) const;

  // ---- Key = value access, sections and keys compared ASCII-case-insensitively.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // A value that does not read as an integer (decimal, or "$"/"0x" hex)
  // gives the fallback.
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  // Sets a key: replaces the value of its line, or adds the line at the end
  // of the section, or adds the section at the end of the file.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  bool HasSection(std::string_view section) const;
  // Names of all sections, in file order (text between "[" and "]").
  std::vector<std::string> SectionNames() const;

  // ---- Whole-line access for sections whose lines are data, found by their
  // header line (the whole trimmed line, compared case-insensitively, e.g.
  // "[常用缺省值]").
  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines after the header up to the next "[...]" line; empty lines at
  // the end of the section are not part of it.
  std::optional<std::vector<std::string>> SectionLines(std::string_view header) const;
  // Replaces those lines (or appends header and lines at the end).
  void SetSectionLines(std::string_view header, const std::vector<std::string>& lines);

 private:
  struct Range {
    size_t header;  // index of the header line
    size_t end;     // one past the last line that belongs to the section
  };
  std::optional<Range> FindHeader(std::string_view header) const;
  std::optional<Range> FindSection(std::string_view section) const;
  std::optional<size_t> FindKey(const Range& range, std::string_view key) const;
  size_t ContentEnd(const Range& range) const;

  std::vector<std::string> lines_;
};

// "[name]" for a section name.
std::string SectionHeader(std::string_view section);

}  // namespace vornak
