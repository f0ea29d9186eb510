// The failure names callers see.
#include "automation/automation_error.h"

#include <array>

namespace vornak {

std::string_view FailureName(AutomationFailure failure) {
  // The names follow the enum's order, so casting an enumerator to its position indexes its own
  // name: FileNotFound, at 0, gives "FileNotFound".
  static constexpr std::array<std::string_view, 15> kNames = {
      "FileNotFound", "NotAProjectFile", "PasswordProtected", "NewerVersion",  "PendingBackup",
      "OpenFailed",   "TooManyWindows",  "DataTooLarge",      "WrongClass",    "BadData",
      "NothingToCalculate", "ResultTooLarge", "Busy",         "AccessDenied",  "Failed"};
  // A value past the 15 names answers "Failed" instead of reading beyond the array.
  const auto index = static_cast<size_t>(failure);
  return index < kNames.size() ? kNames[index] : "Failed";
}

}  // namespace vornak
