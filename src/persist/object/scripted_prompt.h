// A UserPrompt for tests: answers from a scripted list, in order, and records
// every text it was shown.  Running out of answers is a std::logic_error, so
// an unexpected question fails the test instead of passing silently.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "persist/object/user_prompt.h"

namespace vornak {

class ScriptedPrompt : public UserPrompt {
 public:
  // An answer: true/false for Confirm (OK/Cancel), a YesNoCancel, a text for
  // InputText or std::monostate for a cancelled InputText.
  using Answer = std::variant<bool, YesNoCancel, std::string, std::monostate>;

  ScriptedPrompt() = default;
  explicit ScriptedPrompt(std::vector<Answer> answers) : answers_(answers.begin(), answers.end()) {}

  void AddAnswer(Answer answer) { answers_.push_back(std::move(answer)); }
  // Every question, error and message text, in the order shown.
  const std::vector<std::string>& Shown() const { return shown_; }
  size_t AnswersLeft() const { return answers_.size(); }

  bool Confirm(const std::string& text) override;
  YesNoCancel AskYesNoCancel(const std::string& text) override;
  void ShowError(const std::string& text) override { shown_.push_back(text); }
  void ShowMessage(const std::string& text) override { shown_.push_back(text); }
  std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                       const std::string& value) override;

 private:
  Answer Next(const std::string& text);

  std::deque<Answer> answers_;
  std::vector<std::string> shown_;
};

}  // namespace vornak
