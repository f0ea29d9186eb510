// The questions the core asks the user (confirmations, yes/no/cancel, errors,
// a line of text), behind a small interface.  The desktop program installs
// its message boxes; tests install a ScriptedPrompt.  Without an installed
// prompt the core runs headless: it never blocks, confirms with OK, answers
// Yes, accepts the offered text, has no password to give and writes errors
// to stderr.
#pragma once

#include <optional>
#include <string>

namespace vornak {

enum class YesNoCancel { Yes, No, Cancel };

class UserPrompt {
 public:
  virtual ~UserPrompt() = default;
  // A question with the buttons OK and Cancel; true only for OK.
  virtual bool Confirm(const std::string& text) = 0;
  // A question with the buttons Yes, No and Cancel.
  virtual YesNoCancel AskYesNoCancel(const std::string& text) = 0;
  // An error box titled "错误".
  virtual void ShowError(const std::string& text) = 0;
  // A plain message box.
  virtual void ShowMessage(const std::string& text) = 0;
  // A line of text, starting from `value`; nullopt when cancelled.
  virtual std::optional<std::string> InputText(const std::string& caption,
                                               const std::string& prompt,
                                               const std::string& value) = 0;
  // A password, typed without echo; nullopt when cancelled.  The answer is
  // never shown or recorded.  By default a text input starting empty.
  virtual std::optional<std::string> InputPassword(const std::string& caption, const std::string& prompt) {
    return InputText(caption, prompt, "");
  }
};

// The headless behaviour described above.
class HeadlessPrompt : public UserPrompt {
 public:
  bool Confirm(const std::string& text) override;
  YesNoCancel AskYesNoCancel(const std::string& text) override;
  void ShowError(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                       const std::string& value) override;
  std::optional<std::string> InputPassword(const std::string& caption, const std::string& prompt) override;
};

// The prompt the core asks now (the headless one unless another is set).
UserPrompt& CurrentPrompt();
// Installs prompt (not owned; it must outlive its use) or, with nullptr, the
// headless one again.
void SetCurrentPrompt(UserPrompt* prompt);

// Installs a prompt for a scope and puts the previous one back.
class PromptScope {
 public:
  explicit PromptScope(UserPrompt& prompt);
  ~PromptScope();
  PromptScope(const PromptScope&) = delete;
  PromptScope& operator=(const PromptScope&) = delete;

 private:
  UserPrompt* previous_;
};

}  // namespace vornak
