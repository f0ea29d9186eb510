// The program's "sysdata.ini".
#include "project/sysdata_store.h"

#include "persist/containers/ini_file.h"
#include "project/project_texts.h"
#include "project/settings_paths.h"
#include "project/sys_ini_data.h"

namespace vornak {

namespace fs = std::filesystem;

std::optional<fs::path> ProgramSysDataFile() { return FindSettingsFile(project_texts::kSysDataIni); }

void LoadProgramSysData(TSysIniData& data) {
  if (std::optional<fs::path> file = ProgramSysDataFile()) data.LoadFromIni(file->string());
}

fs::path SaveProgramSysData(const TSysIniData& data) {
  fs::path target = WritableSettingsFile(project_texts::kSysDataIni);
  std::error_code ec;
  IniFile ini;
  if (fs::is_regular_file(target, ec)) {
    ini = IniFile::Load(target.string());
  } else if (std::optional<fs::path> shipped = FindShippedFile(project_texts::kSysDataIni)) {
    ini = IniFile::Load(shipped->string());
  }
  data.SaveToIni(ini);
  ini.Save(target.string());
  return target;
}

}  // namespace vornak
