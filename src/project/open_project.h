// OpenProject: one open project, as its window keeps it: the file name, the
// flag "new" (no file yet) and the TGjProjectFile; with the commands of its
// file: Save, Save As, the password, and the name of its auto-backup.
// OpenProjects are made, listed and closed by their ProjectSession.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "project/gj_project.h"

namespace vornak {

class FileLayer;
class ProjectSession;
class TSysHeadData;

class OpenProject {
 public:
  ~OpenProject();
  OpenProject(const OpenProject&) = delete;
  OpenProject& operator=(const OpenProject&) = delete;

  // The file the project is saved to: absolute for a project that has a
  // file, "新文件" and a number for a new one.
  const std::filesystem::path& FileName() const { return fileName_; }
  // The window caption: the file name.
  std::string Caption() const { return fileName_.string(); }
  bool IsNew() const { return isNew_; }
  // The file the data was read from ("a.txt", "a.$$$", "a.~JW" for a window
  // named "a.GJW"); empty for a new project.
  const std::filesystem::path& LoadedFrom() const { return loadedFrom_; }
  TGjProjectFile& File() { return *file_; }
  // What the tolerant reader skipped while loading (a newer version's
  // property, a class this program lacks): saving loses it.
  const std::vector<std::string>& ReadWarnings() const { return readWarnings_; }
  TGjProject& Project() { return file_->GjProject(); }
  // Where the auto-backup goes: FileName with the extension ".$$$"; for a
  // new project, in the session's folder for unnamed projects.
  std::filesystem::path AutoBackupName() const;

  // Writes the project under name in the format its extension calls for
  // (see SaveProjectFile); throws the file layer's and writers' errors.
  void SaveProject(const std::filesystem::path& name);

  // The menu commands.  Each returns true when the project was saved (the
  // password changed); a refusal, Cancel or an error (shown through the
  // prompt) returns false and changes nothing.
  // Save: a new project goes to SaveAs; saving over an existing FileName
  // that was neither read nor written by this window asks first; a file
  // another open project has (ProjectSession::FindOpen) is refused with
  // "文件%s已在另一个窗口中打开,不能覆盖!".  Save As refuses it likewise.
  bool Save();
  // SaveAs: the save dialog, the question for an existing file, the save;
  // then the old auto-backup is deleted and the project takes the name.
  bool SaveAs();
  // ChangePassword: the password dialog; the new password goes into the
  // project's header and at once into the "Info" of its file (when the file
  // exists and is this project's); "口令已修改!" after that succeeded.
  bool ChangePassword();

 private:
  friend class ProjectSession;
  explicit OpenProject(ProjectSession& session);

  // Loading, for the session: a new project with its system data, or the
  // project of a file (after the offer of its ".$$$"); checkedHeader is the
  // "Info" the open checks read (its password wins over the stored
  // project's).  On failure throws Error and keeps nothing.
  void LoadNew(const std::string& name);
  void Load(const std::filesystem::path& fileName, const TSysHeadData* checkedHeader);
  void Adopt(std::unique_ptr<TGjProjectFile> file);
  bool SaveShowingErrors(const std::filesystem::path& name);
  std::filesystem::path AskSaveName();
  FileLayer& Files();

  ProjectSession& session_;  // owns this object
  std::filesystem::path fileName_;
  bool isNew_ = true;
  std::filesystem::path loadedFrom_;
  // FileName holds this project on disk: read from it or written to it.
  bool fileIsOurs_ = false;
  std::unique_ptr<TGjProjectFile> file_;
  std::vector<std::string> readWarnings_;
};

}  // namespace vornak
