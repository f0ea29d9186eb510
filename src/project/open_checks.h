// The two checks before a project file opens: its data version against the
// program's ("7.2"), which may ask whether to go on, and its password.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vornak {

class UserPrompt;

// A data version as major and minor number.
struct DocVersionNumber {
  int major = 0;
  int minor = 0;
  auto operator<=>(const DocVersionNumber&) const = default;
};

// The number of a version text: trimmed; "1.0" and "" count as "6.0"; a text
// without "." has minor 0 ("8" is 8.0).  nullopt when a part is not a
// decimal number.
std::optional<DocVersionNumber> ParseDocVersion(std::string_view version);

// The question to ask before a file of that version opens, nullopt when it
// opens without one: a newer (or unreadable) version, an older minor of the
// same major, or an older major, the last two showing the version ("6.0" for
// "1.0" and "").
std::optional<std::string> VersionQuestion(std::string_view version);

// True when the file may open: no question, or OK to it.
bool CheckVersion(std::string_view version, UserPrompt& prompt);

// True when the file may open: no password, or the same text typed in the
// password window ("安全系统"; exact comparison).  Cancel fails silently, a
// wrong text shows "口令不对！".
bool CheckPassword(const std::string& password, UserPrompt& prompt);

}  // namespace vornak
