// The settings of project files in "sysdata.ini", section "系统参数": the
// auto-backup interval ("自动备份间隔", minutes, at least 3, default 10) and
// whether a save keeps the previous file as ".~JW" ("保留备份文件", default on).
#pragma once

namespace vornak {

class IniFile;

struct FileSettings {
  static constexpr int kDefaultAutoBackupMinutes = 10;
  static constexpr int kMinAutoBackupMinutes = 3;
  // The longest interval whose milliseconds fit a timer's int.
  static constexpr int kMaxAutoBackupMinutes = 35791;

  int autoBackupMinutes = kDefaultAutoBackupMinutes;
  bool keepBackup = true;

  // The interval of the auto-backup timer, in milliseconds.
  int AutoBackupMilliseconds() const { return autoBackupMinutes * 60000; }
  // Sets the interval; values below 3 minutes become 3, values above the
  // longest become the longest.
  void SetAutoBackupMinutes(int minutes);

  // Reads the two keys (missing or unreadable ones give the defaults).
  static FileSettings Load(const IniFile& ini);
  void Save(IniFile& ini) const;
};

}  // namespace vornak
