// The system library: the system project whose system data new projects
// take and whose figure, stirrup-figure and template libraries every project
// falls back on, with the built-in templates.  Loading it (when the main
// window is first shown, or when a command needs it):
//   1. the built-in templates of resource 102 (errors are ignored);
//   2. the system project from "SysData.Bin" (the user's settings folder
//      first, then the shipped data, see settings_paths.h), or from resource
//      103, the default system library, when there is no such file or it
//      cannot be read;
//   3. the project is published as the system project (GetSystemProject)
//      and the library-ready flag is set.
// Saving (after "图库管理" edited the system library) writes the user's
// "SysData.Bin", which step 2 reads first at the next start.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vornak {

class FileLayer;
class TGjProjectFile;

// The name of the system library file.
inline constexpr std::string_view kSystemLibraryFileName = "SysData.Bin";

// Where a system library came from.
struct SystemLibrarySource {
  std::optional<std::filesystem::path> file;  // the file read, if one was
  std::string fileError;                      // why the file found was not read
  bool fromResource = false;                  // resource 103 was read
};

// Reads the system project from file when given and readable, else from
// resource 103; a program without the resource gets an empty project.
// source tells which.  Never throws for a bad file or resource.
std::unique_ptr<TGjProjectFile> ReadSystemLibrary(const std::optional<std::filesystem::path>& file,
                                                  SystemLibrarySource& source);

// Loads the system library of the program (steps 1 to 3) unless it is
// loaded; returns where it came from.
const SystemLibrarySource& LoadSystemLibrary();
// The loaded system library; null before LoadSystemLibrary.
TGjProjectFile* SystemLibrary();

// Where the system library is saved: the user's "SysData.Bin" (its folder
// is made when missing).  Throws std::filesystem::filesystem_error when the
// folder cannot be made.
std::filesystem::path SystemLibrarySavePath();
// Writes library to path (a ".Bin" name, else EWrongFileType) as a plain
// compressed project file, whole or not at all (written beside, then renamed
// over): a failed write leaves the old file as it was.  Throws the file
// layer's and the writers' errors.
void SaveSystemLibrary(FileLayer& files, const std::filesystem::path& path, const TGjProjectFile& library);

}  // namespace vornak
