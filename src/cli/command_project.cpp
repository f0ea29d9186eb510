// Projects opened and saved for the commands of vornak-cli.
#include "cli/command_project.h"

#include <cstdio>

#include "calc/calc_classes.h"
#include "cli/cli_texts.h"
#include "cli/project_files.h"
#include "cli/object_files.h"
#include "persist/text/errors.h"
#include "persist/containers/file_containers.h"
#include "persist/containers/ini_file.h"
#include "persist/stream/object_text.h"
#include "persist/text/persist_texts.h"
#include "persist/object/loading.h"
#include "persist/object/tx_reader.h"
#include "project/file_layer.h"
#include "project/project_file_io.h"
#include "project/project_file_texts.h"
#include "project/sysdata_store.h"

namespace vornak::cli {
namespace {

namespace file_texts = project_file_texts;

constexpr std::string_view kProjectClass = "TGjProjectFile";

// The session of one command: no offer of a leftover ".$$$" (the file named
// is the one read), the backup setting of the program's "sysdata.ini".
ProjectSessionOptions CommandOptions() {
  ProjectSessionOptions options;
  options.offerRecovery = false;
  if (std::optional<std::filesystem::path> ini = ProgramSysDataFile()) {
    options.settings = FileSettings::Load(IniFile::Load(ini->string()));
  }
  return options;
}

std::unique_ptr<TGjProjectFile> ReadProject(const std::string& path, std::vector<std::string>* dropped = nullptr) {
  std::string objectStream = ReadObjectFile(path, kDataStreamName);
  if (!HoldsProject(objectStream)) throw Error(std::string(file_texts::kWrongFileType));
  auto file = std::make_unique<TGjProjectFile>();
  LoadingScope loading;
  TTxReader reader(objectStream);
  reader.ReadRoot(*file);
  if (dropped) *dropped = reader.DroppedErrors();
  return file;
}

// True when the file is a project this program reads only in part.
bool HoldsSkippedData(FileLayer& files, const std::filesystem::path& path) {
  if (!files.IsFile(path)) return false;
  try {
    std::vector<std::string> dropped;
    LoadProjectFile(files, path, &dropped);
    return !dropped.empty();
  } catch (const Error&) {
    return false;  // unreadable: nothing in it this program could keep
  }
}

}  // namespace

bool IsProjectFileName(const std::string& path) {
  return HasExtension(path, file_texts::kProjectExtension) || HasExtension(path, file_texts::kBackupExtension);
}

bool HoldsProject(std::string_view objectStream) {
  // List "TPF0" ShortStr(class): the length byte, then the class name.
  constexpr size_t kNameAt = 6;
  if (!LooksLikeObjectStream(objectStream) || objectStream.size() < kNameAt) return false;
  size_t length = static_cast<unsigned char>(objectStream[kNameAt - 1]);
  return objectStream.substr(kNameAt, length) == kProjectClass;
}

CommandProject::CommandProject(const std::string& path)
    : path_(path), promptScope_(prompt_), session_({}, CommandOptions()) {
  RegisterCalcClasses();
  OpenResult opened = session_.OpenDocument(path);
  switch (opened.outcome) {
    case OpenOutcome::Opened:
    case OpenOutcome::AlreadyOpen:
      file_ = &opened.project->File();
      warnings_ = opened.project->ReadWarnings();
      PrintWarnings(warnings_);
      return;
    case OpenOutcome::NotAProject:
      read_ = ReadProject(path, &warnings_);
      file_ = read_.get();
      PrintWarnings(warnings_);
      return;
    case OpenOutcome::Refused:
      if (prompt_.PasswordMissing()) throw Error(FormatMessage(texts::kPasswordNeeded, path.c_str()));
      [[fallthrough]];
    case OpenOutcome::Failed:
    case OpenOutcome::CuttingList:
      break;
  }
  std::string errors = prompt_.Errors();
  throw Error(errors.empty() ? FormatMessage(texts::kOpenRefused, path.c_str()) : errors);
}

CommandProject::~CommandProject() = default;

void CommandProject::CheckLossless(bool force) const {
  if (!warnings_.empty() && !force) throw Error(FormatMessage(texts::kLossySave, path_.c_str()));
}

void CommandProject::SaveTo(const std::string& path) {
  FileLayer& files = session_.Files();
  bool keepBackup = session_.Options().settings.keepBackup;
  const std::filesystem::path backup = WithExtension(path, file_texts::kBackupExtension);
  if (keepBackup && HasExtension(path, file_texts::kProjectExtension) && HoldsSkippedData(files, backup)) {
    if (HoldsSkippedData(files, path)) {
      throw Error(FormatMessage(texts::kBackupInTheWay, path.c_str(), backup.c_str()));
    }
    std::fprintf(stderr, "%s\n", FormatMessage(texts::kBackupKept, backup.c_str()).c_str());
    keepBackup = false;
  }
  SaveProjectFile(files, path, *file_, keepBackup);
}

void CommandProject::ConvertTo(const std::string& path) {
  // The header as stored: opening set the project's version to the program's.
  TSysHeadData head;
  if (IsProjectFileName(path_)) {
    LoadProjectHeader(session_.Files(), path_, head);
  } else {
    ReadProject(path_)->GjProject().SysHead().AssignTo(head);
  }
  std::string bytes = ProjectFileBytes(ProjectFormatOfName(path), head, ReadObjectFile(path_, kDataStreamName));
  SaveProjectBytes(session_.Files(), path, bytes, session_.Options().settings.keepBackup);
}

}  // namespace vornak::cli
