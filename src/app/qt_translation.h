// Qt's own texts (file, print and colour dialogs, standard buttons) in
// Chinese: the translation "qtbase_zh_CN" of the Qt installation.
#pragma once

class QCoreApplication;

namespace vornak {

// Installs the translation into app; false when it is not installed
// (the Debian package qt6-translations-l10n), and Qt's texts stay English.
bool InstallQtTranslation(QCoreApplication& app);

}  // namespace vornak
