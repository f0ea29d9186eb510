// The questions the core asks the user (confirmations, yes/no/cancel, errors,
// a line of text, a password, a choice, an object to edit), behind a small
// interface.  The desktop program installs its message boxes; tests install
// a ScriptedPrompt.  Without an installed prompt the core runs headless: it
// never blocks, confirms with OK, answers Yes, accepts the offered text and
// choice, has no password to give, leaves edited objects as they are and
// writes errors to stderr; it is not Interactive.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vornak {

class TPersistent;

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
  // One of several texts (a dialog of choices with OK and Cancel): the
  // chosen index, nullopt when cancelled.  `preset` is the index offered
  // first; the base answers with it, as a prompt that never blocks does.
  virtual std::optional<int> Choose(const std::string& caption,
                                    const std::vector<std::string>& choices, int preset);
  // Lets the user edit an object's published properties in a dialog with OK
  // and Cancel; true only for OK (the object may have changed either way:
  // callers edit a copy).  The base answers OK and changes nothing.
  virtual bool EditObject(const std::string& caption, TPersistent& object);
  // Whether a person answers.  Questions whose OK would destroy data are
  // not asked of a prompt that answers by itself.
  virtual bool Interactive() const { return true; }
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
  bool Interactive() const override { return false; }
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
