// ProgramSettings: the process-wide settings of the desktop program, read
// from "sysdata.ini" at start and written back at exit (sections
// "系统参数", "报警参数" and "最近的文件"; the file's other lines are kept).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "persist/extended.h"

namespace vornak {

class IniFile;

// The recent-file list of the "重新打开" menu: at most five names, the
// most recent first; adding a name again moves it to the front.
class RecentFiles {
 public:
  static constexpr size_t kMaximum = 5;
  const std::vector<std::string>& Names() const { return names_; }
  void Add(const std::string& name);
  void Clear() { names_.clear(); }

 private:
  std::vector<std::string> names_;
};

struct ProgramSettings {
  int32_t calcMode = 0;           // 计算方式 copy of the project option CalcType
  int32_t roundingMode = 0;       // 小数取整方式 copy of MakeIntType
  bool stirrupsApart = true;      // 箍筋分开统计 stirrups counted separately
  int32_t backupMinutes = 10;     // 自动备份间隔 auto-backup interval, minutes (at least 3)
  bool keepBackups = true;        // 保留备份文件 save keeps the previous file
  int32_t printDirection = 1;     // 打印文字方向 +1 or -1, factor of printed text angles
  // 报警参数: maximum parameter value, grade, diameter (mm), spacing (mm),
  // maximum and minimum weight (kg).
  std::array<Extended, 6> alarms = {50000, 6, 30, 600, 10000, 10};
  RecentFiles recent;

  static constexpr int32_t kMinimumBackupMinutes = 3;

  // Takes the values from the file; absent keys keep their start values.
  // The recent files are added from "文件5" to "文件1", so "文件1" ends first.
  void Read(const IniFile& ini);
  // Writes the keys back (alarm values rounded half to even; "文件1" to
  // "文件n" for the n recent files, keys beyond left as they were).
  void Write(IniFile& ini) const;
};

// Reads the settings from the user's or the shipped "sysdata.ini" (start
// values when there is none or it cannot be read).
ProgramSettings LoadProgramSettings();
// Writes them into the user's "sysdata.ini", which starts from the file the
// settings came from so that its other sections are kept.  Throws Error
// when the file cannot be written.
void SaveProgramSettings(const ProgramSettings& settings);

}  // namespace vornak
