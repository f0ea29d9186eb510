// The one seam between the windows and project files: opening a project
// file into a new TGjProjectFile and saving one.  The project-file
// lifecycle (version and password questions, backups, recovery) takes this
// place once it exists; the windows only call these two functions.
#pragma once

#include <filesystem>
#include <memory>

#include "project/gj_project.h"
#include "project/sys_head_data.h"

namespace vornak {

struct OpenedProject {
  std::unique_ptr<TGjProjectFile> file;
  std::unique_ptr<TSysHeadData> head = std::make_unique<TSysHeadData>();  // "Info", or the project's own header
};

// Reads a ".GJW" (compound), a plain compressed or a text project.  Throws
// the reader's Error when the file is missing, damaged or not a project:
// nothing half-read is handed out.
OpenedProject OpenProjectFile(const std::filesystem::path& path);

// Writes "Info" and "Data" into a fresh compound file beside the target and
// puts it in the target's place in one step, so a failed save leaves the
// old file as it was.  Throws Error.
void SaveProjectFile(const std::filesystem::path& path, const TGjProjectFile& file, const TSysHeadData& head);

}  // namespace vornak
