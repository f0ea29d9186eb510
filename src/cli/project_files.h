// Reading a project file (".GJW", plain compressed or text) for the project
// commands: its header and its TGjProjectFile.
#pragma once

#include <string>

#include "project/gj_project.h"
#include "project/sys_head_data.h"

namespace vornak::cli {

// Fills file from the file's "Data" (or its only object tree) and head from
// its "Info" stream when it has one, else from the project's own header.
void ReadProjectFile(const std::string& path, TSysHeadData& head, TGjProjectFile& file);

}  // namespace vornak::cli
