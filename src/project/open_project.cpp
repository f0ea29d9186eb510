// One open project: loading it, saving it and its password.
#include "project/open_project.h"

#include "persist/containers/byte_stream.h"
#include "persist/containers/container_errors.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/object/user_prompt.h"
#include "project/current_project.h"
#include "project/file_layer.h"
#include "project/project_file_io.h"
#include "project/project_file_texts.h"
#include "project/project_session.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
namespace file_texts = project_file_texts;

// The status line and the hourglass while a file is read or written:
// "完成" once Done, else cleared.
class StatusScope {
 public:
  // Keeps a reference to the session's showStatus hook rather than a copy, so the hooks must
  // outlive the scope; an empty hook makes the constructor and the destructor show nothing.
  StatusScope(const ProjectFileHooks& hooks, std::string_view text) : show_(hooks.showStatus) {
    if (show_) show_(text, true);
  }
  // Runs on every exit, including an exception: Done() picks "完成", while an unwinding load or save
  // leaves done_ false and clears the text; either way busy goes back to false.
  ~StatusScope() {
    if (show_) show_(done_ ? file_texts::kStatusDone : std::string_view(), false);
  }
  StatusScope(const StatusScope&) = delete;
  StatusScope& operator=(const StatusScope&) = delete;
  void Done() { done_ = true; }

 private:
  const std::function<void(std::string_view, bool)>& show_;
  bool done_ = false;
};

// The password dialog as three questions of the prompt.
std::optional<PasswordChange> AskPasswordFields(UserPrompt& prompt, bool hasPassword) {
  // Asks the old password only when the project has one, so oldPassword stays empty otherwise and
  // ChangePassword does not compare it; Cancel on any of the three questions returns nullopt with
  // nothing recorded.
  std::string caption(file_texts::kChangePasswordCaption);
  PasswordChange change;
  if (hasPassword) {
    std::optional<std::string> old = prompt.InputPassword(caption, std::string(file_texts::kOldPasswordLabel));
    if (!old) return std::nullopt;
    change.oldPassword = *old;
  }
  std::optional<std::string> typed = prompt.InputPassword(caption, std::string(file_texts::kNewPasswordLabel));
  if (!typed) return std::nullopt;
  std::optional<std::string> repeated = prompt.InputPassword(caption, std::string(file_texts::kRepeatPasswordLabel));
  if (!repeated) return std::nullopt;
  // The new and repeated texts are stored only after both answers came, and are compared later by
  // ChangePassword, not here.
  change.newPassword = *typed;
  change.repeated = *repeated;
  return change;
}

}  // namespace

OpenProject::OpenProject(ProjectSession& session) : session_(session) {}

OpenProject::~OpenProject() = default;

FileLayer& OpenProject::Files() { return session_.Files(); }

// A new project's name is only "新文件" and a number with no folder, so ".$$$" is appended and the
// file goes to the unnamed-backup folder ("新文件1" gives folder/"新文件1.$$$"); a named "a.GJW" gets
// "a.$$$" beside it.
fs::path OpenProject::AutoBackupName() const {
  if (isNew_) {
    return session_.Options().unnamedBackupFolder /
           (fileName_.string() + std::string(file_texts::kAutoBackupExtension));
  }
  return WithExtension(fileName_, file_texts::kAutoBackupExtension);
}

// ---- Loading

void OpenProject::LoadNew(const std::string& name) {
  // loadedFrom_ and fileIsOurs_ keep their initial empty and false values, so a new project counts
  // as having no file on disk.
  fileName_ = name;
  isNew_ = true;
  auto file = std::make_unique<TGjProjectFile>();
  session_.Options().fillNewProject(file->GjProject());
  Adopt(std::move(file));
}

void OpenProject::Load(const fs::path& fileName, const TSysHeadData* checkedHeader) {
  // Declared before any step that can throw, so a failed read clears the status line through the
  // destructor.
  StatusScope status(session_.Hooks(), file_texts::kStatusReading);
  fs::path source = fileName;
  // The auto-backup beside the file ("a.GJW" gives "a.$$$") is read instead only when the option
  // is on, the file exists and the user confirms; otherwise the named file is read.
  fs::path leftover = WithExtension(fileName, file_texts::kAutoBackupExtension);
  if (session_.Options().offerRecovery && Files().IsFile(leftover) &&
      CurrentPrompt().Confirm(std::string(file_texts::kRecoverQuestion))) {
    source = leftover;
  }
  std::unique_ptr<TGjProjectFile> file;
  std::vector<std::string> dropped;
  // EWrongFileType is itself an Error, so it is rethrown unchanged here, before the general Error
  // handler could reword it as a damaged file.
  try {
    file = LoadProjectFile(Files(), source, &dropped);
  } catch (const EWrongFileType&) {
    throw;
  } catch (const EFileError& e) {
    // The inner FormatText fills the first "%s" with the source file and the outer one fills the
    // remaining "%s" with the reader's message.
    throw Error(FormatText(FormatText(file_texts::kLoadFailed, source.string()), e.what()));
  } catch (const Error& e) {
    // Whatever else stops the reader is a file cut short or damaged.
    throw Error(DamagedFileMessage(Files(), source, e.what()));
  }
  // Members change only from here on, after the read succeeded, so a load that throws leaves this
  // object as it was.
  readWarnings_ = std::move(dropped);
  // The header of the file is the one its password was checked against and
  // the one a password change rewrites at once.
  if (checkedHeader) file->GjProject().SysHead().SetPassword(checkedHeader->Password());
  isNew_ = false;
  // The name always ends in ".GJW": "a.txt" becomes "a.GJW" and "a.GJW" stays, so a later save
  // writes the compound format.
  bool named = HasExtension(fileName, file_texts::kProjectExtension);
  fileName_ = named ? fileName : WithExtension(fileName, file_texts::kProjectExtension);
  loadedFrom_ = source;
  // True only when the data came from the saved name itself; reading "a.txt" or a recovered
  // "a.$$$" gives false, so Save asks before overwriting an existing "a.GJW".
  fileIsOurs_ = source == fileName_;
  Adopt(std::move(file));
  session_.Recent().Add(fileName_.string());
  // Reached only when every step above succeeded, so "完成" appears only for a complete load.
  status.Done();
}

// Stamps the program's kDocVersion into the header, so the next save writes the current version
// whatever version was read.
void OpenProject::Adopt(std::unique_ptr<TGjProjectFile> file) {
  file_ = std::move(file);
  TGjProject& project = file_->GjProject();
  project.SysHead().SetDocVersion(kDocVersion);
  SetCurrentProject(&project);
  project.ApplyBarNumberTable();
  project.NotifyChanged();
}

// ---- Saving

void OpenProject::SaveProject(const fs::path& name) {
  StatusScope status(session_.Hooks(), file_texts::kStatusSaving);
  // The auto-backup is as private as the project it copies.
  const fs::path permissionsOf = !isNew_ && name == AutoBackupName() ? ReplacedFile(fileName_) : fs::path();
  SaveProjectFile(Files(), name, *file_, session_.Options().settings.keepBackup, permissionsOf);
  status.Done();
}

bool OpenProject::SaveShowingErrors(const fs::path& name) {
  // Grid edits still pending are committed first, so the saved object includes them; an empty hook
  // skips this.
  if (session_.Hooks().commitPendingEdits) session_.Hooks().commitPendingEdits(*this);
  // Only Error-derived exceptions are caught: they are shown through the prompt and turned into
  // false.
  try {
    SaveProject(name);
    return true;
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
}

bool OpenProject::Save() {
  // A project opened directly on its ".$$$" auto-backup must get a real name, so it goes through
  // Save As like a new one.
  if (isNew_ || HasExtension(fileName_, file_texts::kAutoBackupExtension)) return SaveAs();
  if (session_.FindOpen(fileName_, this)) {
    CurrentPrompt().ShowError(FormatText(file_texts::kOpenInAnotherWindow, fileName_.string()));
    return false;
  }
  // The overwrite question appears only for a file that exists and that this window neither read
  // nor wrote.
  if (!fileIsOurs_ && Files().IsFile(fileName_) &&
      !CurrentPrompt().Confirm(FormatText(file_texts::kOverwriteQuestion, fileName_.string()))) {
    return false;
  }
  if (!SaveShowingErrors(fileName_)) return false;
  // Set after a successful save, so later saves to the same name no longer ask.
  fileIsOurs_ = true;
  return true;
}

fs::path OpenProject::AskSaveName() {
  const ProjectFileHooks& hooks = session_.Hooks();
  // An empty path means no dialog hook or Cancel; SaveAs treats it as saving nothing.
  if (!hooks.chooseSaveFile) return {};
  SaveFileRequest request;
  request.title = file_texts::kSaveDialogTitle;
  request.directory = isNew_ ? session_.Options().newProjectFolder : fileName_.parent_path();
  const std::string& projectName = Project().SysData().Gcsm().GcMc();
  // A new project proposes its project name when it has one, else its file name, such as "新文件1".
  request.proposedName = isNew_ && !projectName.empty() ? projectName : fileName_.filename().string();
  request.defaultExtension = file_texts::kSaveDialogDefaultExtension;
  request.filter = file_texts::kSaveDialogFilter;
  std::optional<fs::path> chosen = hooks.chooseSaveFile(request);
  if (!chosen || chosen->empty()) return {};
  fs::path name = *chosen;
  // Only a name without any extension gets ".GJW": "plan" becomes "plan.GJW", while "plan.txt"
  // keeps its extension and is saved as text.
  if (!name.has_extension()) name += "." + request.defaultExtension;
  std::error_code ignored;
  // The error code is ignored: when fs::absolute fails it yields an empty path and the chosen name
  // is returned as typed.
  fs::path absolute = fs::absolute(name, ignored).lexically_normal();
  return absolute.empty() ? name : absolute;
}

bool OpenProject::SaveAs() {
  // Any empty name, whether the hook is missing or the dialog was cancelled, ends Save As with
  // nothing written.
  fs::path name = AskSaveName();
  if (name.empty()) return false;
  UserPrompt& prompt = CurrentPrompt();
  if (session_.FindOpen(name, this)) {
    prompt.ShowError(FormatText(file_texts::kOpenInAnotherWindow, name.string()));
    return false;
  }
  if (Files().IsFile(name) && !prompt.Confirm(FormatText(file_texts::kOverwriteQuestion, name.string()))) return false;
  // The project is written under the new name before anything changes here, so a failed save keeps
  // the old name and flags.
  if (!SaveShowingErrors(name)) return false;
  // Computed before fileName_ and isNew_ change, because AutoBackupName derives from both;
  // afterwards it would name the new file's backup.
  fs::path oldBackup = AutoBackupName();
  fileName_ = name;
  isNew_ = false;
  fileIsOurs_ = true;
  try {
    Files().Remove(oldBackup);
  } catch (const Error&) {
    // A backup that cannot be deleted is overwritten by the next one.
  }
  session_.Recent().Add(fileName_.string());
  return true;
}

// ---- Password

bool OpenProject::ChangePassword() {
  UserPrompt& prompt = CurrentPrompt();
  TSysHeadData& head = Project().SysHead();
  bool hasPassword = !head.Password().empty();
  const ProjectFileHooks& hooks = session_.Hooks();
  // The window's own dialog is used when given; otherwise the prompt asks the three fields one by
  // one.
  std::optional<PasswordChange> change =
      hooks.askPasswordChange ? hooks.askPasswordChange(hasPassword) : AskPasswordFields(prompt, hasPassword);
  if (!change) return false;
  // A wrong old password and a repeat that differs give the same message; the old password is
  // checked only when one is set.
  if ((hasPassword && change->oldPassword != head.Password()) || change->newPassword != change->repeated) {
    prompt.ShowError(std::string(file_texts::kPasswordNotChanged));
    return false;
  }
  // An empty new password removes the password, which needs a confirmation.
  if (change->newPassword.empty() && !prompt.Confirm(std::string(file_texts::kRemovePasswordQuestion))) return false;
  // The file on disk is rewritten only when it holds this project, is compound by its extension
  // and exists; otherwise the new password reaches disk with the next save.
  if (fileIsOurs_ && ProjectFormatOfName(fileName_) == ProjectFormat::Compound && Files().IsFile(fileName_)) {
    try {
      SaveProjectPassword(Files(), fileName_, change->newPassword);
    } catch (const Error& e) {
      prompt.ShowError(e.what());
      return false;
    }
  }
  // The header changes only after the disk write succeeded, so a failed write leaves both
  // unchanged.
  head.SetPassword(change->newPassword);
  prompt.ShowMessage(std::string(file_texts::kPasswordChanged));
  return true;
}

}  // namespace vornak
