// Reading a project file (".GJW", plain compressed or text) for the project
// commands: its header and its TGjProjectFile.
#pragma once

#include <string>
#include <vector>

#include "project/gj_project.h"
#include "project/sys_head_data.h"

namespace vornak::cli {

// Fills file from the file's "Data" (or its only object tree) and head from
// its "Info" stream when it has one, else from the project's own header.
// Returns the errors the tolerant reader dropped, each a property or list
// item it skipped.  Throws the readers' errors; a damaged "Info" is one too.
std::vector<std::string> ReadProjectFile(const std::string& path, TSysHeadData& head, TGjProjectFile& file);

// Prints each error as a warning on stderr.
void PrintWarnings(const std::vector<std::string>& errors);

}  // namespace vornak::cli
