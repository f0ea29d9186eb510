// The settings of project files.
#include "project/file_settings.h"

#include <algorithm>

#include "persist/containers/ini_file.h"
#include "project/project_file_texts.h"
#include "project/project_texts.h"

namespace vornak {

namespace file_texts = project_file_texts;

void FileSettings::SetAutoBackupMinutes(int minutes) {
  // Clamps into 3..35791: 1 becomes 3 and 100000 becomes 35791, so 35791 * 60000 = 2147460000
  // still fits AutoBackupMilliseconds' int.
  autoBackupMinutes = std::clamp(minutes, kMinAutoBackupMinutes, kMaxAutoBackupMinutes);
}

FileSettings FileSettings::Load(const IniFile& ini) {
  FileSettings settings;
  std::string_view section = project_texts::kSectionOptions;
  // The ini value goes through the setter, so an out-of-range stored interval is clamped as well.
  settings.SetAutoBackupMinutes(
      ini.ReadInteger(section, file_texts::kKeyAutoBackupInterval, kDefaultAutoBackupMinutes));
  settings.keepBackup = ini.ReadBool(section, file_texts::kKeyKeepBackup, true);
  return settings;
}

void FileSettings::Save(IniFile& ini) const {
  ini.WriteInteger(project_texts::kSectionOptions, file_texts::kKeyAutoBackupInterval, autoBackupMinutes);
  ini.WriteBool(project_texts::kSectionOptions, file_texts::kKeyKeepBackup, keepBackup);
}

}  // namespace vornak
