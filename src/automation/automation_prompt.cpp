// The answers of an automation call to the program's questions.
#include "automation/automation_prompt.h"

namespace vornak {

// Every confirmation is accepted, so a question about an older file version does not stop the
// call.
bool AutomationPrompt::Confirm(const std::string&) { return true; }

// No declines any offer to save or restore.
YesNoCancel AutomationPrompt::AskYesNoCancel(const std::string&) { return YesNoCancel::No; }

// Kept in order; SessionWorkspace::Open reports the first one as its failure.
void AutomationPrompt::ShowError(const std::string& text) { errors_.push_back(text); }

void AutomationPrompt::ShowMessage(const std::string&) {}

// Declined: nothing is typed.
std::optional<std::string> AutomationPrompt::InputText(const std::string&, const std::string&, const std::string&) {
  return std::nullopt;
}

std::optional<std::string> AutomationPrompt::InputPassword(const std::string&, const std::string&) {
  return std::nullopt;
}

}  // namespace vornak
