// The program's translation dictionary: the built-in labels with the
// user's own over them, installed at start-up; changed labels are kept in
// the user's file "dictionary.txt" in the settings folder.
#pragma once

#include <string>
#include <vector>

#include "persist/dictionary/dictionary_overlay.h"

namespace vornak {

// Installs the dictionary; a built-in resource that cannot be read leaves
// it empty.  Returns the problems met in the user's file (lines skipped,
// the file unreadable).
std::vector<std::string> InstallStartUpDictionary();

// Puts the labels into the installed dictionary and adds them to the
// user's file.  EFileError (Chinese) when the file cannot be written; the
// running dictionary has them anyway.
void SaveUserLabels(const DictionaryOverlay& labels);

// The object inspector's "编辑字典" opens "英汉对应表" on the current row's
// property names.
void InstallInspectorDictionaryEditor();

}  // namespace vornak
