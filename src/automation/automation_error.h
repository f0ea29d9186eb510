// AutomationError: why an automation operation failed, with a name a caller
// can tell the cases by (on the bus "org.vornak.Vornak.Error." + the name)
// and the message in the program's words.  Nothing is changed by a call
// that fails with one of these.
#pragma once

#include <string>
#include <string_view>

#include "persist/text/errors.h"

namespace vornak {

enum class AutomationFailure {
  FileNotFound,        // no such file
  NotAProjectFile,     // not a regular file with a project extension, or no project header
  PasswordProtected,   // the project has a password: opened by a person only
  NewerVersion,        // a newer program wrote it (or its version is unreadable)
  PendingBackup,       // an auto-backup ".$$$" waits for a person's decision
  OpenFailed,          // the file could not be read
  TooManyWindows,      // the calls have opened as many windows as they may
  DataTooLarge,        // SetCsbhk's data beyond its limit
  WrongClass,          // SetCsbhk's data is not a TSysIniData
  BadData,             // the data could not be read completely, or floors repeat
  NothingToCalculate,  // CalcDoc on a project without components
  ResultTooLarge,      // the answer beyond its limit
  Busy,                // too many calls wait
  AccessDenied,        // a caller of another user
  Failed,              // anything else
};

// The name of the failure: "FileNotFound".
std::string_view FailureName(AutomationFailure failure);

class AutomationError : public Error {
 public:
  AutomationError(AutomationFailure failure, const std::string& message) : Error(message), failure_(failure) {}
  AutomationFailure Failure() const { return failure_; }

 private:
  AutomationFailure failure_;
};

}  // namespace vornak
