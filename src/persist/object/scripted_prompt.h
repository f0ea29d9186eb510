// A UserPrompt for tests: answers from a scripted list, in order, and records
// every text it was shown.  Running out of answers is a std::logic_error, so
// an unexpected question fails the test instead of passing silently.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "persist/object/user_prompt.h"

namespace vornak {

class ScriptedPrompt : public UserPrompt {
 public:
  // The answer to Choose: the chosen index, or nothing for Cancel.
  struct Choice {
    std::optional<int> index;
  };
  // The answer to EditObject: the user's edits, then OK (true) or Cancel.
  struct Edit {
    std::function<bool(TPersistent&)> edit;
  };
  // An answer: true/false for Confirm (OK/Cancel), a YesNoCancel, a text for
  // InputText, std::monostate for a cancelled InputText, a Choice or an Edit.
  using Answer = std::variant<bool, YesNoCancel, std::string, std::monostate, Choice, Edit>;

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
  // Records the caption.
  std::optional<int> Choose(const std::string& caption, const std::vector<std::string>& choices,
                            int preset) override;
  bool EditObject(const std::string& caption, TPersistent& object) override;

 private:
  Answer Next(const std::string& text);

  std::deque<Answer> answers_;
  std::vector<std::string> shown_;
};

}  // namespace vornak
