// The open and save dialogs.
#include "app/file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "app/app_texts.h"

namespace vornak {

// "工程文件(*.GJW)|*.GJW|所有文件(*.*)|*.*" becomes "工程文件(*.GJW);;所有文件(*.*)":
// the description already names its patterns.
QString QtFilterOf(std::string_view filter) {
  QStringList parts = QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split('|');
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

std::optional<std::string> FileChooser::ChooseSave(const std::string& suggested) const {
  QString name = QFileDialog::getSaveFileName(parent_, QString(), QString::fromStdString(suggested),
                                              QtFilterOf(app_texts::kSaveFilter));
  if (name.isEmpty()) return std::nullopt;
  if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".GJW");
  return name.toStdString();
}

}  // namespace vornak
