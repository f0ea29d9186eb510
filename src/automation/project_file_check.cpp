// Checking a project file before an automation call opens it.
#include "automation/project_file_check.h"

#include "automation/automation_error.h"
#include "automation/automation_texts.h"
#include "persist/text/format.h"
#include "project/file_layer.h"
#include "project/open_checks.h"
#include "project/project_file_io.h"
#include "project/project_file_texts.h"
#include "project/sys_head_data.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
namespace texts = automation_texts;
namespace file_texts = project_file_texts;

// Being [[noreturn]], Fail can end a branch or a catch block. The message is formatted before the
// throw.
[[noreturn]] void Fail(AutomationFailure failure, std::string_view format, std::initializer_list<FormatArg> args) {
  throw AutomationError(failure, Format(format, args));
}

// A version that cannot be parsed counts as newer, so the file is refused rather than read. The
// program's own version is parsed once, on the first call.
bool IsNewer(std::string_view version) {
  static const DocVersionNumber program = *ParseDocVersion(kDocVersion);
  std::optional<DocVersionNumber> file = ParseDocVersion(version);
  return !file || *file > program;
}

}  // namespace

// An empty name skips canonical and fails like a missing file. canonical fails when nothing is
// there and resolves links, so two spellings of one file give one path and one open project.
fs::path CanonicalProjectName(const std::string& fileName) {
  std::error_code error;
  fs::path canonical = fileName.empty() ? fs::path() : fs::canonical(fs::path(fileName), error);
  if (fileName.empty() || error) Fail(AutomationFailure::FileNotFound, texts::kFileNotFound, {fileName});
  return canonical;
}

// The type and extension are checked first, so a header is read only from a regular project file.
// If is_regular_file fails, it gives false and the file is refused.
void CheckProjectFileForOpening(const fs::path& file) {
  std::error_code error;
  const bool regular = fs::is_regular_file(file, error);
  if (!regular || !(HasExtension(file, file_texts::kProjectExtension) ||
                    HasExtension(file, file_texts::kBackupExtension))) {
    Fail(AutomationFailure::NotAProjectFile, texts::kNotAProjectFile, {file.string()});
  }
  TSysHeadData header;
  try {
    LoadProjectHeader(DiskFiles(), file, header);
  } catch (const Error& e) {
    Fail(AutomationFailure::NotAProjectFile, texts::kUnreadableHeader, {file.string(), std::string(e.what())});
  }
  if (!header.Password().empty())
    Fail(AutomationFailure::PasswordProtected, texts::kPasswordProtected, {file.string()});
  if (IsNewer(header.DocVersion()))
    Fail(AutomationFailure::NewerVersion, texts::kNewerVersion, {file.string(), header.DocVersion()});
  const fs::path backup = WithExtension(file, file_texts::kAutoBackupExtension);
  // symlink_status makes even a dangling link with the backup's name count as a waiting backup. If
  // the status cannot be read, exists gives false.
  if (fs::exists(fs::symlink_status(backup, error)))
    Fail(AutomationFailure::PendingBackup, texts::kPendingBackup, {file.string(), backup.string()});
}

}  // namespace vornak
