// The open projects: opening, new projects, closing, the auto-backup.
#include "project/project_session.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"
#include "persist/containers/file_containers.h"
#include "persist/containers/file_error.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/object/user_prompt.h"
#include "project/current_project.h"
#include "project/file_layer.h"
#include "project/open_checks.h"
#include "project/project_file_io.h"
#include "project/project_file_texts.h"
#include "project/sys_head_data.h"
#include "project/sysdata_store.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
namespace file_texts = project_file_texts;

fs::path HomeFolder() {
  // An unset or empty HOME falls back to ".", which is relative to the working folder.
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".");
}

fs::path AbsoluteName(const fs::path& name) {
  // If absolute fails, the name comes back unchanged and unnormalized; otherwise "/a/b/../c.GJW"
  // becomes "/a/c.GJW".
  std::error_code ignored;
  fs::path absolute = fs::absolute(name, ignored);
  return absolute.empty() ? name : absolute.lexically_normal();
}

// Two names of one file: equal once links, "." and ".." are resolved.
bool SameFile(const fs::path& a, const fs::path& b) {
  auto resolved = [](const fs::path& name) {
    // weakly_canonical also accepts names whose tail does not exist yet; on error the lexical form
    // is used so the comparison still gives an answer.
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(name, error);
    return error ? name.lexically_normal() : canonical;
  };
  return resolved(a) == resolved(b);
}

bool HasAnyExtension(const fs::path& name, std::initializer_list<std::string_view> extensions) {
  return std::any_of(extensions.begin(), extensions.end(),
                     [&](std::string_view extension) { return HasExtension(name, extension); });
}

// The name of the window a file opens in: a project's text form, backups
// and plain compressed forms belong to the ".GJW" of the same name.
fs::path ProjectNameOf(const fs::path& name) {
  // For example "x.txt" or "x.bin" maps to "x" with the project extension, so FindOpen can match
  // it against an open project of that name.
  if (HasAnyExtension(name, {file_texts::kProjectExtension, file_texts::kBackupExtension,
                             file_texts::kAutoBackupExtension, file_texts::kTextExtension,
                             file_texts::kSysExtension, file_texts::kBinExtension})) {
    return WithExtension(name, file_texts::kProjectExtension);
  }
  return name;
}

// Reads the "Info" header of a ".GJW" or ".~JW" into header and checks its
// version and password: nullopt when the file may open.
// A header that cannot be read: a compound file cut short or damaged says
// so (with its backup); anything else is no project file.
std::string HeaderErrorMessage(FileLayer& files, const fs::path& name, std::string_view reason) {
  try {
    // ReadFile may throw here too; the catch below then falls back to the wrong-type message.
    if (ContentKindOfBytes(files.ReadFile(name)) == ContentKind::Compound) {
      return DamagedFileMessage(files, name, reason);
    }
  } catch (const Error&) {
    // Unreadable now: the type is all that can be said.
  }
  return std::string(file_texts::kWrongFileType);
}

std::optional<OpenOutcome> CheckHeader(FileLayer& files, const fs::path& name, TSysHeadData& header,
                                       UserPrompt& prompt) {
  // Returns the outcome to stop with, or nullopt to go on loading; an EFileError's message is
  // shown as it is, while other errors get the damaged-file or wrong-type text.
  try {
    LoadProjectHeader(files, name, header);
  } catch (const EFileError& e) {
    prompt.ShowError(e.what());
    return OpenOutcome::Failed;
  } catch (const Error& e) {
    prompt.ShowError(HeaderErrorMessage(files, name, e.what()));
    return OpenOutcome::Failed;
  }
  // The version is checked first; when it is refused, the password is never asked for.
  if (!CheckVersion(header.DocVersion(), prompt) || !CheckPassword(header.Password(), prompt)) {
    return OpenOutcome::Refused;
  }
  return std::nullopt;
}

}  // namespace

fs::path UnnamedBackupFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // XDG_STATE_HOME is used only when it is set, non-empty and absolute; a relative value is
  // ignored.
  fs::path base = state && *state && fs::path(state).is_absolute() ? fs::path(state)
                                                                   : HomeFolder() / ".local" / "state";
  return base / "vornak" / "autosave";
}

void FillFromProgramSysData(TGjCustomProject& project) {
  // A sysdata.ini that fails to load falls through to the system project's data; with neither, the
  // project keeps the system data it already had.
  if (ProgramSysDataFile()) {
    try {
      LoadProgramSysData(project.SysData());
      return;
    } catch (const Error&) {
      // An unreadable "sysdata.ini": the system library's data instead.
    }
  }
  if (TGjCustomProject* system = GetSystemProject()) project.SetSysData(&system->SysData());
}

ProjectSession::ProjectSession(ProjectFileHooks hooks, ProjectSessionOptions options)
    : hooks_(std::move(hooks)), options_(std::move(options)) {
  // Defaults are filled in once at construction, so Options() always shows a folder and a fill
  // function.
  if (options_.unnamedBackupFolder.empty()) options_.unnamedBackupFolder = UnnamedBackupFolder();
  if (options_.newProjectFolder.empty()) options_.newProjectFolder = HomeFolder();
  if (!options_.fillNewProject) options_.fillNewProject = FillFromProgramSysData;
}

ProjectSession::~ProjectSession() {
  // Clears the current-project reference when it points into a project about to be destroyed, so
  // it never dangles.
  for (const auto& project : projects_) {
    if (GetCurrentProject() == &project->Project()) SetCurrentProject(nullptr);
  }
}

FileLayer& ProjectSession::Files() const { return options_.files ? *options_.files : DiskFiles(); }

OpenProject* ProjectSession::FindOpen(const fs::path& fileName, const OpenProject* except) const {
  const fs::path projectName = ProjectNameOf(AbsoluteName(fileName));
  for (const auto& project : projects_) {
    // New projects have no file yet, so they are skipped; a project matches either by its project
    // name or by the exact file it was loaded from.
    if (project->IsNew() || project.get() == except) continue;
    if (SameFile(projectName, project->FileName()) || SameFile(fileName, project->LoadedFrom())) {
      return project.get();
    }
  }
  return nullptr;
}

OpenResult ProjectSession::OpenDocument(const fs::path& fileName) {
  fs::path name = AbsoluteName(fileName);
  // The duplicate check comes before the extension checks, so any name of an open project returns
  // AlreadyOpen.
  if (OpenProject* open = FindOpen(name)) return {OpenOutcome::AlreadyOpen, open};
  if (HasAnyExtension(name, {file_texts::kCuttingListExtension, file_texts::kCuttingListBackupExtension})) {
    return {OpenOutcome::CuttingList};
  }
  bool withHeader = HasAnyExtension(name, {file_texts::kProjectExtension, file_texts::kBackupExtension});
  bool asItIs = HasAnyExtension(name, {file_texts::kTextExtension, file_texts::kSysExtension,
                                       file_texts::kBinExtension});
  if (!withHeader && !asItIs) return {OpenOutcome::NotAProject};
  UserPrompt& prompt = CurrentPrompt();
  // A missing file gets a folder message when the name is a folder, otherwise a cannot-open error
  // built with ENOENT.
  if (!Files().IsFile(name)) {
    std::error_code ignored;
    prompt.ShowError(fs::is_directory(name, ignored)
                         ? container_text::Format(container_text::kIsAFolder, name.string())
                         : FileError(container_text::kCannotOpenFile, name.string(), ENOENT).what());
    return {OpenOutcome::Failed};
  }
  std::unique_ptr<TSysHeadData> header;
  // Only ".GJW" and ".~JW" carry a header; for the other forms Load receives a null header.
  if (withHeader) {
    header = std::make_unique<TSysHeadData>();
    if (std::optional<OpenOutcome> stop = CheckHeader(Files(), name, *header, prompt)) return {*stop};
  }
  // The project joins projects_ only after Load succeeds; if Load throws, the unique_ptr frees it.
  std::unique_ptr<OpenProject> project(new OpenProject(*this));
  try {
    project->Load(name, header.get());
  } catch (const Error& e) {
    prompt.ShowError(e.what());
    return {OpenOutcome::Failed};
  }
  projects_.push_back(std::move(project));
  return {OpenOutcome::Opened, projects_.back().get()};
}

std::string ProjectSession::NextNewFileName() {
  // The counter only grows, and numbers whose auto-backup file still exists are passed over: if
  // the backup for 1 exists, the first new project gets 2.
  for (;;) {
    std::string name = std::string(file_texts::kNewFileName) + std::to_string(++newFileCount_);
    // A leftover auto-backup of an earlier run is kept for its owner.
    fs::path backup = options_.unnamedBackupFolder / (name + std::string(file_texts::kAutoBackupExtension));
    if (!Files().IsFile(backup)) return name;
  }
}

OpenProject& ProjectSession::NewDocument() {
  std::unique_ptr<OpenProject> project(new OpenProject(*this));
  project->LoadNew(NextNewFileName());
  projects_.push_back(std::move(project));
  return *projects_.back();
}

bool ProjectSession::Close(OpenProject& project) {
  std::string question = project.IsNew() ? std::string(file_texts::kSaveNewQuestion)
                                         : FormatText(file_texts::kSaveChangesQuestion, project.FileName().string());
  switch (CurrentPrompt().AskYesNoCancel(question)) {
    case YesNoCancel::Cancel:
      return false;
    case YesNoCancel::Yes:
      // When Save fails or is cancelled, the project stays open and Close returns false.
      if (!project.Save()) return false;
      break;
    case YesNoCancel::No:
      break;
  }
  // When the open file is itself an auto-backup, it is not removed, since that would delete the
  // file being closed; a failed removal is ignored.
  if (!HasExtension(project.FileName(), file_texts::kAutoBackupExtension)) {
    try {
      Files().Remove(project.AutoBackupName());
    } catch (const Error&) {
      // Left for the next auto-backup of that name to overwrite.
    }
  }
  Forget(project);
  return true;
}

void ProjectSession::Forget(OpenProject& project) {
  // The current-project reference is cleared before the erase, because erasing destroys the
  // project.
  if (GetCurrentProject() == &project.Project()) SetCurrentProject(nullptr);
  std::erase_if(projects_, [&](const std::unique_ptr<OpenProject>& open) { return open.get() == &project; });
}

void ProjectSession::AutoBackup(const std::function<void(const std::string& error)>& report) {
  for (const auto& project : projects_) {
    try {
      // New projects need the unnamed folder before their first backup; each project has its own
      // try, so one failure does not stop the rest.
      if (project->IsNew()) Files().CreateFolder(options_.unnamedBackupFolder);
      project->SaveProject(project->AutoBackupName());
    } catch (const Error& e) {
      if (report) report(e.what());
      else CurrentPrompt().ShowError(e.what());
    }
  }
}

}  // namespace vornak
