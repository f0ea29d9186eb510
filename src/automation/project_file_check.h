// The checks before an automation call opens a project file: the program
// opens on its own only what a person could open without a question that
// matters.  Each failure is an AutomationError.
#pragma once

#include <filesystem>
#include <string>

namespace vornak {

// The canonical path of fileName (relative names from the working folder):
// FileNotFound when nothing is there.
std::filesystem::path CanonicalProjectName(const std::string& fileName);

// file (canonical) is an existing regular file (never a FIFO or a device,
// whose reading would block) with the extension ".GJW" or ".~JW", letter
// case aside: else NotAProjectFile.  Its "Info" header must be readable and
// have no password (PasswordProtected) and a data version this program
// reads (NewerVersion); no ".$$$" of it may wait (PendingBackup).
void CheckProjectFileForOpening(const std::filesystem::path& file);

}  // namespace vornak
