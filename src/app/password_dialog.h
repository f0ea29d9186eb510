// PasswordDialog: "设置口令", the dialog that changes a project's password:
// the old password ("原口令", disabled when the project has none), the new
// one ("新口令") and its repetition ("重复新口令"), all typed without echo.
// The lifecycle checks the answer; the dialog only collects it.
#pragma once

#include <QDialog>
#include <optional>

#include "project/project_file_hooks.h"

class QLineEdit;

namespace vornak {

class PasswordDialog : public QDialog {
  Q_OBJECT
 public:
  PasswordDialog(bool hasPassword, QWidget* parent = nullptr);
  // The three fields as typed.
  PasswordChange Fields() const;

  // Shows the dialog; the fields on OK, nullopt on Cancel.
  static std::optional<PasswordChange> Ask(bool hasPassword, QWidget* parent);

 private:
  QLineEdit* oldPassword_;
  QLineEdit* newPassword_;
  QLineEdit* repeated_;
};

}  // namespace vornak
