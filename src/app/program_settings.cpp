// Reading and writing the program settings in "sysdata.ini".
#include "app/program_settings.h"

#include <cmath>

#include "app/app_texts.h"
#include "library/color_config.h"
#include "persist/text/errors.h"
#include "persist/containers/ini_file.h"
#include "persist/text/number_parse.h"
#include "project/settings_paths.h"

namespace vornak {

using namespace app_texts;

namespace {

// The switches in the order of kFormatKeys.
std::array<bool*, 6> Switches(ReportFormatSwitches& s) {
  return {&s.byFloor, &s.byClass, &s.byComponent, &s.byRemark, &s.totalLength, &s.joints};
}

}  // namespace

void ProgramSettings::Read(const IniFile& ini) {
  calcMode = ini.ReadInteger(kSystemSection, kCalcMode, calcMode);
  roundingMode = ini.ReadInteger(kSystemSection, kRoundingMode, roundingMode);
  stirrupsApart = ini.ReadBool(kSystemSection, kStirrupsApart, stirrupsApart);
  printDirection = ini.ReadInteger(kSystemSection, kPrintDirection, printDirection) <= 0 ? -1 : 1;
  for (size_t i = 0; i < alarms.size(); ++i) {
    if (auto text = ini.Value(kAlarmSection, kAlarmKeys[i])) {
      if (auto value = ParseExtended(*text)) alarms[i] = *value;
    }
  }
  files = FileSettings::Load(ini);
  recent.Load(ini);
  slabPage.Read(ini);
  std::array<bool*, 6> switches = Switches(formats);
  for (size_t i = 0; i < switches.size(); ++i) *switches[i] = ini.ReadBool(kSystemSection, kFormatKeys[i], true);
  TGjColorConfig colors;
  colors.ReadFrom(ini);
  noDataColor = colors.CsNoData();
  hasDataColor = colors.CsHasData();
}

void ProgramSettings::Write(IniFile& ini) const {
  ini.WriteInteger(kSystemSection, kCalcMode, calcMode);
  ini.WriteBool(kSystemSection, kStirrupsApart, stirrupsApart);
  ini.WriteInteger(kSystemSection, kPrintDirection, printDirection);
  ini.WriteInteger(kSystemSection, kRoundingMode, roundingMode);
  for (size_t i = 0; i < alarms.size(); ++i) {
    ini.WriteInteger(kAlarmSection, kAlarmKeys[i], static_cast<int>(std::llrintl(alarms[i])));
  }
  files.Save(ini);
  recent.Save(ini);
  slabPage.Write(ini);
  ReportFormatSwitches copy = formats;
  std::array<bool*, 6> switches = Switches(copy);
  for (size_t i = 0; i < switches.size(); ++i) ini.WriteBool(kSystemSection, kFormatKeys[i], *switches[i]);
  TGjColorConfig colors;
  colors.SetCsNoData(noDataColor);
  colors.SetCsHasData(hasDataColor);
  colors.WriteTo(ini);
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
