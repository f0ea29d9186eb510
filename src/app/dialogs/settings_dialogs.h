// "系统配置" (auto-backup, backups kept, print text direction, the report
// switches and the colour scheme) and "设置报警值" (the input limits of the
// calculation): each edits a copy of the program settings and writes it
// back on "确定".
#pragma once

class QWidget;

namespace vornak {

struct ProgramSettings;

// True when the user confirmed; settings then hold the new values.
bool EditProgramSettings(ProgramSettings& settings, QWidget* parent);
bool EditAlarmLimits(ProgramSettings& settings, QWidget* parent);

}  // namespace vornak
