// MessageBoxPrompt: the core's questions as message boxes: errors titled
// "错误", OK/Cancel questions where only OK means yes, Yes/No/Cancel for
// "将修改部分保存吗?", a one-line input box, a password box that shows
// no characters and a list to choose from.
#pragma once

#include <QWidget>
#include <QPointer>

#include "persist/object/user_prompt.h"

namespace vornak {

class MessageBoxPrompt final : public UserPrompt {
 public:
  // parent: the window the boxes belong to (may be null).
  explicit MessageBoxPrompt(QWidget* parent = nullptr) : parent_(parent) {}

  bool Confirm(const std::string& text) override;
  YesNoCancel AskYesNoCancel(const std::string& text) override;
  void ShowError(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> InputText(const std::string& caption, const std::string& prompt,
                                       const std::string& value) override;
  std::optional<std::string> InputPassword(const std::string& caption, const std::string& prompt) override;
  // A drop-down list titled caption, on the preset entry; nothing for
  // Cancel or an empty list.
  std::optional<int> Choose(const std::string& caption, const std::vector<std::string>& choices,
                            int preset) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace vornak
