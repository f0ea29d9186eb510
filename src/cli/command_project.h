// A project opened for a command of vornak-cli (convert, and calc later):
// project files (".GJW", ".~JW", ".txt", ".sys", ".bin") through the project
// session, a ".GJW" after its version and password checks; other
// containers holding a TGjProjectFile read as they are.  Saving writes the
// format the target name calls for, keeping an existing ".GJW" as ".~JW"
// when the settings say so.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
  // What the reader skipped is printed as "Warning: ..." lines on stderr.
  explicit CommandProject(const std::string& path);
  ~CommandProject();

  TGjProjectFile& File() { return *file_; }
  // What the reader skipped (a newer version's property, a class this
  // program lacks): a save of the project loses it.
  const std::vector<std::string>& Warnings() const { return warnings_; }
  // Throws Error when the reader skipped data, unless force: call before a
  // save, and before the work whose result it saves.
  void CheckLossless(bool force) const;
  // Writes the project as it now is under path (for commands that change
  // it); throws Error.  A ".~JW" backup that holds data this program skips
  // (the original of an earlier forced save) is never replaced: the file is
  // then saved without a new backup, or not at all when the file it
  // replaces holds such data too.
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
  std::vector<std::string> warnings_;
};

}  // namespace vornak::cli
