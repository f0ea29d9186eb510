// Installing the dictionary and keeping the user's labels.
#include "app/dictionary_setup.h"

#include <exception>

#include "app/app_texts.h"
#include "app/dialogs/dictionary_dialog.h"
#include "drawing/ui/object_inspector.h"
#include "persist/dictionary/english_to_chinese.h"
#include "project/settings_paths.h"

namespace vornak {
namespace {

std::filesystem::path UserLabelsFile() {
  const std::string_view name = app_texts::kDictionaryFile;
  if (auto existing = FindFileNoCase(UserConfigDirectory(), name)) return *existing;
  return UserConfigDirectory() / std::string(name);
}

}  // namespace

std::vector<std::string> InstallStartUpDictionary() {
  std::unique_ptr<TEnglishToChineseDir> dir;
  try {
    dir = LoadBuiltInDictionary();
  } catch (const std::exception&) {
    RegisterDictionaryClasses();
    dir = std::make_unique<TEnglishToChineseDir>();  // names then show as they are
  }
  OverlayReadResult user;
  try {
    user = ReadDictionaryOverlay(UserLabelsFile());
  } catch (const std::exception& error) {
    user.problems.push_back(error.what());
  }
  ApplyDictionaryOverlay(*dir, user.pairs);
  InstallEnglishToChineseDir(std::move(dir));
  return user.problems;
}

void SaveUserLabels(const DictionaryOverlay& labels) {
  if (TEnglishToChineseDir* dir = EnglishToChineseDir()) ApplyDictionaryOverlay(*dir, labels);
  const std::filesystem::path file = UserLabelsFile();
  DictionaryOverlay all = ReadDictionaryOverlay(file).pairs;
  for (const auto& [name, label] : labels) all[name] = label;
  WriteDictionaryOverlay(file, all);
}

void InstallInspectorDictionaryEditor() {
  TObjInspector::SetDictionaryEditor([](QWidget* parent, const std::vector<std::string>& names) {
    DictionaryDialog::Edit(parent, names);
  });
}

}  // namespace vornak
