// The current user prompt and the headless answers.
#include "persist/object/user_prompt.h"

#include <cstdio>

#include "persist/text/persist_texts.h"

namespace vornak {
namespace {

// Not owned; null means the headless prompt answers.
UserPrompt* installed = nullptr;

HeadlessPrompt& Headless() {
  // Created on first use and shared by every caller of CurrentPrompt while no prompt is installed.
  static HeadlessPrompt prompt;
  return prompt;
}

}  // namespace

bool HeadlessPrompt::Confirm(const std::string&) { return true; }

YesNoCancel HeadlessPrompt::AskYesNoCancel(const std::string&) { return YesNoCancel::Yes; }

void HeadlessPrompt::ShowError(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", std::string(texts::kErrorTitle).c_str(), text.c_str());
}

void HeadlessPrompt::ShowMessage(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

std::optional<std::string> HeadlessPrompt::InputText(const std::string&, const std::string&,
                                                     const std::string& value) {
  return value;
}

std::optional<std::string> HeadlessPrompt::InputPassword(const std::string&, const std::string&) {
  // Overrides the default, which would answer with an empty text, so headless gives no password at
  // all.
  return std::nullopt;
}

std::optional<int> UserPrompt::Choose(const std::string&, const std::vector<std::string>& choices,
                                      int preset) {
  if (choices.empty()) return std::nullopt;
  // For 3 choices, preset 1 gives 1, while 5 or -1 give 0; no choices gives nullopt.
  return preset >= 0 && preset < static_cast<int>(choices.size()) ? preset : 0;
}

bool UserPrompt::EditObject(const std::string&, TPersistent&) { return true; }

UserPrompt& CurrentPrompt() { return installed ? *installed : Headless(); }

void SetCurrentPrompt(UserPrompt* prompt) { installed = prompt; }

// The previous pointer is saved, so nested scopes restore in reverse order; the destructor puts it
// back even when it was null.
PromptScope::PromptScope(UserPrompt& prompt) : previous_(installed) { installed = &prompt; }

PromptScope::~PromptScope() { installed = previous_; }

}  // namespace vornak
