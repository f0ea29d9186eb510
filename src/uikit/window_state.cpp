// Window state in its own QSettings file.
#include "uikit/window_state.h"

#include <QDir>
#include <QMainWindow>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>

namespace vornak {
namespace {

// Each call opens the INI file anew, so every save or restore reads and writes the file itself;
// QSettings writes the changed keys when the object is destroyed at the end of the calling
// function.
QSettings StateFile() { return QSettings(WindowStateFile(), QSettings::IniFormat); }

}  // namespace

// XDG_CONFIG_HOME is used when it is set and not empty, otherwise ~/.config; with it unset and the
// home at /home/u, the result is /home/u/.config/vornak/window-state.ini.
QString WindowStateFile() {
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/vornak/window-state.ini");
}

void SaveWindowState(const QMainWindow& window) {
  QSettings settings = StateFile();
  // Keys are grouped under the window's objectName, so two windows sharing one objectName also
  // share one entry and overwrite each other.
  settings.setValue(window.objectName() + QStringLiteral("/geometry"), window.saveGeometry());
  settings.setValue(window.objectName() + QStringLiteral("/state"), window.saveState());
}

bool RestoreWindowState(QMainWindow& window) {
  QSettings settings = StateFile();
  QByteArray geometry = settings.value(window.objectName() + QStringLiteral("/geometry")).toByteArray();
  // A missing key gives an empty array, so the first start returns false and the caller keeps its
  // own layout; tool bars are restored only once the geometry was accepted.
  if (geometry.isEmpty() || !window.restoreGeometry(geometry)) return false;
  window.restoreState(settings.value(window.objectName() + QStringLiteral("/state")).toByteArray());
  return true;
}

void SaveSplitterState(const QSplitter& splitter) {
  QSettings settings = StateFile();
  settings.setValue(QStringLiteral("splitters/") + splitter.objectName(), splitter.saveState());
}

bool RestoreSplitterState(QSplitter& splitter) {
  QSettings settings = StateFile();
  QByteArray state = settings.value(QStringLiteral("splitters/") + splitter.objectName()).toByteArray();
  // False when nothing was saved under this objectName or Qt rejects the bytes.
  return !state.isEmpty() && splitter.restoreState(state);
}

}  // namespace vornak
