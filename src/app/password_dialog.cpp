// The password dialog.
#include "app/password_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "uikit/qt_text.h"
#include "project/project_file_texts.h"

namespace vornak {
namespace {

namespace file_texts = project_file_texts;


QLineEdit* AddPasswordField(QFormLayout& form, std::string_view label, std::string_view name) {
  auto* field = new QLineEdit();
  field->setEchoMode(QLineEdit::Password);
  field->setObjectName(ToQ(name));
  form.addRow(ToQ(label), field);
  return field;
}

}  // namespace

PasswordDialog::PasswordDialog(bool hasPassword, QWidget* parent) : QDialog(parent) {
  setWindowTitle(ToQ(file_texts::kChangePasswordCaption));
  auto* form = new QFormLayout(this);
  oldPassword_ = AddPasswordField(*form, file_texts::kOldPasswordLabel, "oldPassword");
  newPassword_ = AddPasswordField(*form, file_texts::kNewPasswordLabel, "newPassword");
  repeated_ = AddPasswordField(*form, file_texts::kRepeatPasswordLabel, "repeatedPassword");
  oldPassword_->setEnabled(hasPassword);
  (hasPassword ? oldPassword_ : newPassword_)->setFocus();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

PasswordChange PasswordDialog::Fields() const {
  return {oldPassword_->text().toStdString(), newPassword_->text().toStdString(), repeated_->text().toStdString()};
}

std::optional<PasswordChange> PasswordDialog::Ask(bool hasPassword, QWidget* parent) {
  PasswordDialog dialog(hasPassword, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Fields();
}

}  // namespace vornak
