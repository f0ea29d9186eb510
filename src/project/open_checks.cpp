// The version and password checks of opening a project file.
#include "project/open_checks.h"

#include <charconv>

#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"
#include "persist/object/user_prompt.h"
#include "project/project_file_texts.h"
#include "project/sys_head_data.h"

namespace vornak {
namespace {

namespace file_texts = project_file_texts;

// The version that "1.0" and an empty version stand for.
constexpr std::string_view kOldestVersion = "6.0";

// Blanks are trimmed first; an empty version and "1.0" both become kOldestVersion for comparing
// and for display.
std::string_view EffectiveVersion(std::string_view version) {
  version = TrimBlanks(version);
  return version.empty() || version == "1.0" ? kOldestVersion : version;
}

std::optional<int> DecimalNumber(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only plain digits pass: empty text, trailing characters and a leading minus fail, from_chars
  // refuses a plus sign, and an out-of-range value fails.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || text[0] == '-') {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<DocVersionNumber> ParseDocVersion(std::string_view version) {
  version = EffectiveVersion(version);
  size_t dot = version.find('.');
  std::optional<int> major = DecimalNumber(version.substr(0, dot));
  // With no dot the minor is 0, so "7" reads as 7.0; "7." and "7.1.2" fail because their minor
  // text is not a plain number.
  std::optional<int> minor = dot == std::string_view::npos ? 0 : DecimalNumber(version.substr(dot + 1));
  if (!major || !minor) return std::nullopt;
  return DocVersionNumber{*major, *minor};
}

std::optional<std::string> VersionQuestion(std::string_view version) {
  // The program's own version is parsed once, and the dereference requires kDocVersion to parse.
  static const DocVersionNumber program = *ParseDocVersion(kDocVersion);
  std::optional<DocVersionNumber> file = ParseDocVersion(version);
  // A version that does not parse is treated like a newer one, so the user is asked before
  // opening.
  if (!file || *file > program) return std::string(file_texts::kNewerVersionQuestion);
  if (*file == program) return std::nullopt;
  std::string_view shown = EffectiveVersion(version);
  // The question shows the effective version, so a file marked "1.0" is reported as
  // kOldestVersion.
  if (file->major == program.major) return FormatText(file_texts::kOlderMinorQuestion, shown);
  return FormatText(file_texts::kOlderMajorQuestion, shown);
}

bool CheckVersion(std::string_view version, UserPrompt& prompt) {
  std::optional<std::string> question = VersionQuestion(version);
  return !question || prompt.Confirm(*question);
}

bool CheckPassword(const std::string& password, UserPrompt& prompt) {
  // With a password set, a cancel returns false with no message, and only a wrong entry shows an
  // error.
  if (password.empty()) return true;
  std::optional<std::string> typed =
      prompt.InputPassword(std::string(file_texts::kPasswordCaption), std::string(file_texts::kPasswordPrompt));
  if (!typed) return false;
  if (*typed == password) return true;
  prompt.ShowError(std::string(file_texts::kWrongPassword));
  return false;
}

}  // namespace vornak
