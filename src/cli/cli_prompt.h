// The questions of the core on the command line: a question is printed on
// stderr and answered OK (vornak-cli runs unattended), errors are kept for
// the command to report, and a password comes from the environment variable
// VORNAK_PASSWORD or, when standard input is a terminal, is typed there
// without echo.  A password is never taken from the command line, where
// other users of the machine can read it.
#pragma once

#include <string>
#include <vector>

#include "persist/object/user_prompt.h"

namespace vornak::cli {

// The environment variable a password is taken from.
inline constexpr const char* kPasswordVariable = "VORNAK_PASSWORD";

class CliPrompt : public UserPrompt {
 public:
  bool Confirm(const std::string& text) override;
  YesNoCancel AskYesNoCancel(const std::string& text) override;
  void ShowError(const std::string& text) override { errors_.push_back(text); }
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                       const std::string& value) override;
  std::optional<std::string> InputPassword(const std::string& caption, const std::string& prompt) override;

  // The errors shown so far, one a line.
  std::string Errors() const;
  // A password was asked for and there was none to give.
  bool PasswordMissing() const { return passwordMissing_; }

 private:
  std::vector<std::string> errors_;
  bool passwordMissing_ = false;
};

}  // namespace vornak::cli
