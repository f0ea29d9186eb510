// ProgramSettings: the process-wide settings of the desktop program, read
// from "sysdata.ini" at start and written back at exit (sections
// "系统参数", "报警参数", "最近的文件" and "图形页面"; the file's other lines are kept).
#pragma once

#include <array>
#include <cstdint>

#include "calc/calc_state.h"
#include "persist/text/extended.h"
#include "project/file_settings.h"
#include "project/recent_files.h"
#include "slab/slab_page_settings.h"

namespace vornak {

class IniFile;

struct ProgramSettings {
  int32_t calcMode = 0;           // 计算方式 copy of the project option CalcType
  int32_t roundingMode = 0;       // 小数取整方式 copy of MakeIntType
  bool stirrupsApart = true;      // 箍筋分开统计 stirrups counted separately
  int32_t printDirection = 1;     // 打印文字方向 +1 or -1, factor of printed text angles
  // 报警参数: maximum parameter value, grade, diameter (mm), spacing (mm),
  // maximum and minimum weight (kg).
  std::array<Extended, 6> alarms = {50000, 6, 30, 600, 10000, 10};
  // 自动备份间隔 auto-backup interval (minutes, at least 3) and 保留备份文件
  // keep the previous file as ".~JW": the settings of project files
  FileSettings files;
  // 分层, 分项, 分构件, 备注, 总长度, 搭接头: kept across runs in "系统参数"
  ReportFormatSwitches formats;
  // 颜色方案: empty and filled parameter boxes, RGB 0xBBGGRR
  uint32_t noDataColor = 0xFFFFFF;
  uint32_t hasDataColor = 0xFFFF;
  RecentFiles recent;  // 最近的文件 "文件1" (the most recent) to "文件5"
  SlabPageSettings slabPage;  // 图形页面: the slab editor's page set-up

  // Takes the values from the file; absent keys keep their start values.
  void Read(const IniFile& ini);
  // Writes the keys back (alarm values rounded half to even; the five
  // recent-file keys, emptied beyond the list's end).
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
