// Reading and writing the program settings in "sysdata.ini".
#include "app/program_settings.h"

#include <algorithm>
#include <cmath>

#include "app/app_texts.h"
#include "persist/errors.h"
#include "persist/ini_file.h"
#include "persist/number_parse.h"
#include "project/settings_paths.h"

namespace vornak {
namespace {

using namespace app_texts;

std::string RecentKey(size_t i) { return std::string(kRecentKey) + std::to_string(i + 1); }

}  // namespace

void RecentFiles::Add(const std::string& name) {
  if (name.empty()) return;
  std::erase(names_, name);
  names_.insert(names_.begin(), name);
  if (names_.size() > kMaximum) names_.resize(kMaximum);
}

void ProgramSettings::Read(const IniFile& ini) {
  calcMode = ini.ReadInteger(kSystemSection, kCalcMode, calcMode);
  roundingMode = ini.ReadInteger(kSystemSection, kRoundingMode, roundingMode);
  stirrupsApart = ini.ReadBool(kSystemSection, kStirrupsApart, stirrupsApart);
  backupMinutes = std::max(kMinimumBackupMinutes, ini.ReadInteger(kSystemSection, kBackupInterval, backupMinutes));
  keepBackups = ini.ReadBool(kSystemSection, kKeepBackups, keepBackups);
  printDirection = ini.ReadInteger(kSystemSection, kPrintDirection, printDirection) <= 0 ? -1 : 1;
  for (size_t i = 0; i < alarms.size(); ++i) {
    if (auto text = ini.Value(kAlarmSection, kAlarmKeys[i])) {
      if (auto value = ParseExtended(*text)) alarms[i] = *value;
    }
  }
  recent.Clear();
  for (size_t i = RecentFiles::kMaximum; i-- > 0;) {
    recent.Add(ini.ReadString(kRecentSection, RecentKey(i), ""));
  }
}

void ProgramSettings::Write(IniFile& ini) const {
  ini.WriteInteger(kSystemSection, kCalcMode, calcMode);
  ini.WriteInteger(kSystemSection, kBackupInterval, backupMinutes);
  ini.WriteBool(kSystemSection, kKeepBackups, keepBackups);
  ini.WriteBool(kSystemSection, kStirrupsApart, stirrupsApart);
  ini.WriteInteger(kSystemSection, kPrintDirection, printDirection);
  ini.WriteInteger(kSystemSection, kRoundingMode, roundingMode);
  for (size_t i = 0; i < alarms.size(); ++i) {
    ini.WriteInteger(kAlarmSection, kAlarmKeys[i], static_cast<int>(std::llrintl(alarms[i])));
  }
  const std::vector<std::string>& names = recent.Names();
  for (size_t i = 0; i < names.size(); ++i) ini.WriteString(kRecentSection, RecentKey(i), names[i]);
}

ProgramSettings LoadProgramSettings() {
  ProgramSettings settings;
  if (auto path = FindSettingsFile(kSettingsFile)) {
    try {
      settings.Read(IniFile::Load(path->string()));
    } catch (const Error&) {
      // An unreadable file leaves the start values.
    }
  }
  return settings;
}

void SaveProgramSettings(const ProgramSettings& settings) {
  IniFile ini;
  if (auto path = FindSettingsFile(kSettingsFile)) {
    try {
      ini = IniFile::Load(path->string());
    } catch (const Error&) {
      // Start afresh: the settings are still written.
    }
  }
  settings.Write(ini);
  ini.Save(WritableSettingsFile(kSettingsFile).string());
}

}  // namespace vornak
