// A project opened for a command of vornak-cli (convert, and calc later):
// project files (".GJW", ".~JW", ".txt", ".sys", ".bin") through the project
// session, a ".GJW" after its version and password checks; other
// containers holding a TGjProjectFile read as they are.  Saving writes the
// format the target name calls for, keeping an existing ".GJW" as ".~JW"
// when the settings say so.
#pragma once

#include <memory>
#include <string>

#include "cli/cli_prompt.h"
#include "project/project_session.h"

namespace vornak::cli {

// True for the names of project files with a header: ".GJW", ".~JW".
bool IsProjectFileName(const std::string& path);
// True when the object stream's root is a TGjProjectFile.
bool HoldsProject(std::string_view objectStream);

class CommandProject {
 public:
  // Opens the project; throws Error with the reason when it does not open
  // (not a project, unreadable, a version refused, no or a wrong password).
  explicit CommandProject(const std::string& path);
  ~CommandProject();

  TGjProjectFile& File() { return *file_; }
  // Writes the project as it now is under path (for commands that change
  // it); throws Error.
  void SaveTo(const std::string& path);
  // Writes the project as it was read: its object stream byte for byte and,
  // in a compound file, the header of the file read (or the project's own),
  // so that a conversion keeps what this program does not know.
  void ConvertTo(const std::string& path);

 private:
  std::string path_;
  CliPrompt prompt_;
  PromptScope promptScope_;
  ProjectSession session_;
  std::unique_ptr<TGjProjectFile> read_;  // a project read from another container
  TGjProjectFile* file_ = nullptr;       // in the session or read_
};

}  // namespace vornak::cli
