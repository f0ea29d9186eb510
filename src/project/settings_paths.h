// Where the program's settings live.  The defaults ship read-only with the
// program (beside it, in its "data" folder or in share/vornak); what the
// program writes goes to $XDG_CONFIG_HOME/vornak (fallback ~/.config/vornak),
// which is read first when it exists.  The program's own file names are
// matched case-insensitively ("SysData.ini" finds "sysdata.ini").
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace vornak {

// The entry of dir whose name equals name ignoring ASCII case (an exact
// match first); nullopt when there is none or dir cannot be read.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& dir,
                                                    std::string_view name);

// The directory of the running program (empty when it cannot be told).
std::filesystem::path ProgramDirectory();
// The folders searched for the shipped files, in order: the program's
// directory, its "data" folder, ../share/vornak, and the source tree's
// "data" folder of a build that has not been installed.
std::vector<std::filesystem::path> ShippedDataDirectories();
// $XDG_CONFIG_HOME/vornak, or ~/.config/vornak when the variable is unset,
// empty or relative.
std::filesystem::path UserConfigDirectory();

// The shipped copy of a program file, if there is one.
std::optional<std::filesystem::path> FindShippedFile(std::string_view name);
// The user's copy when it exists, else the shipped one.
std::optional<std::filesystem::path> FindSettingsFile(std::string_view name);
// Where the program writes the file: the user's copy (an existing one under
// another letter case is reused); creates the folder.
std::filesystem::path WritableSettingsFile(std::string_view name);

}  // namespace vornak
