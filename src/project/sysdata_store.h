// The program's own "sysdata.ini": read from the user's copy when there is
// one, else from the shipped defaults; written to the user's copy, which
// starts from the shipped file so that its other settings are kept.
#pragma once

#include <filesystem>
#include <optional>

namespace vornak {

class TSysIniData;

// The file LoadProgramSysData reads, if any.
std::optional<std::filesystem::path> ProgramSysDataFile();
// Appends the program's system data to data (nothing when no file exists).
// Throws Error when the file cannot be read.
void LoadProgramSysData(TSysIniData& data);
// Saves data into the user's copy and returns its path.  Throws Error when
// the file cannot be written.
std::filesystem::path SaveProgramSysData(const TSysIniData& data);

}  // namespace vornak
