// AutomationPrompt: who answers the program's questions while an automation
// call runs.  Nobody sits at the screen for it, and a box would stop the
// call: questions about an older file version are answered OK, anything
// that would save, restore or type something is declined, and the errors
// and messages are kept for the call's answer.
#pragma once

#include <string>
#include <vector>

#include "persist/object/user_prompt.h"

namespace vornak {

class AutomationPrompt : public UserPrompt {
 public:
  bool Confirm(const std::string& text) override;
  YesNoCancel AskYesNoCancel(const std::string& text) override;
  void ShowError(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                       const std::string& value) override;
  std::optional<std::string> InputPassword(const std::string& caption, const std::string& prompt) override;
  bool Interactive() const override { return false; }

  // The errors shown, in order.
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
};

}  // namespace vornak
