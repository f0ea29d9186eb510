// The windows' own state: geometry of the main window and splitter sizes,
// kept in "$XDG_CONFIG_HOME/vornak/window-state.ini" apart from the
// program's data (sysdata.ini and the other GBK ini files). Deleting the
// file loses positions, nothing else.
#pragma once

#include <QString>

class QMainWindow;
class QSplitter;

namespace vornak {

// The file's path (its folder is made when written).
QString WindowStateFile();

// Saves and restores a main window's geometry and tool bars, and a
// splitter's sizes, keyed by their objectName.
void SaveWindowState(const QMainWindow& window);
bool RestoreWindowState(QMainWindow& window);
void SaveSplitterState(const QSplitter& splitter);
bool RestoreSplitterState(QSplitter& splitter);

}  // namespace vornak
