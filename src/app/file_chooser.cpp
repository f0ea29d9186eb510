// The open and save dialogs.
#include "app/file_chooser.h"

#include <QFileDialog>
#include <QStringList>

#include "app/app_texts.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {


}  // namespace

// "工程文件(*.GJW)|*.GJW|所有文件(*.*)|*.*" becomes "工程文件(*.GJW);;所有文件(*.*)":
// the description already names its patterns.
QString QtFilterOf(std::string_view filter) {
  QStringList parts = ToQ(filter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i];
  return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> FileChooser::ChooseOpen(const std::string& suggested) const {
  QString name = QFileDialog::getOpenFileName(parent_, QString(), QString::fromStdString(suggested),
                                              QtFilterOf(app_texts::kOpenFilter));
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

std::optional<std::filesystem::path> FileChooser::ChooseSave(const SaveFileRequest& request) const {
  QFileDialog dialog(parent_, QString::fromStdString(request.title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilter(QtFilterOf(request.filter));
  dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  dialog.setDirectory(QString::fromStdString(request.directory.string()));
  dialog.selectFile(QString::fromStdString(request.proposedName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

}  // namespace vornak
