// Making, reading and saving cutting-list files.
#include "calc/cutting_list_file.h"

#include "calc/gj_node.h"
#include "persist/containers/compound_file.h"
#include "persist/containers/container_errors.h"
#include "persist/containers/file_containers.h"
#include "persist/containers/rv_filer.h"
#include "project/file_layer.h"
#include "project/fxgck_entry.h"
#include "project/project_file_io.h"
#include "project/project_file_texts.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
namespace file_texts = project_file_texts;

template <class List>
void CopyList(const List& from, List& to) {
  from.AssignTo(to);
}

// The root of the file's "Data" stream; any failure of the format is
// EWrongFileType, a file that cannot be read stays EFileError.
std::unique_ptr<TPersistent> ReadRoot(FileLayer& files, const fs::path& name, std::vector<std::string>* dropped) {
  // ReadFile stays outside the try, so its failures pass through untouched. The EFileError clause
  // comes before the Error clause, so such a failure is rethrown as it is rather than turned into
  // EWrongFileType.
  std::string bytes = files.ReadFile(name);
  try {
    auto compound = CompoundFile::FromImage(std::move(bytes), name.string());
    return ReadCompressedObject(*compound->OpenStream(kDataStreamName), dropped);
  } catch (const EFileError&) {
    throw;
  } catch (const Error&) {
    throw EWrongFileType();
  }
}

}  // namespace

// Numbers follow list position, so the third row gets Xh 30 and XhSm "3"; a null row is skipped
// but still uses up its number.
void NumberRows(TGjylbList& rows) {
  for (int i = 0; i < rows.Count(); ++i) {
    if (TGjylbEntry* row = rows.Row(i)) {
      row->SetXh(10 * (i + 1));
      row->SetXhSm(std::to_string(i + 1));
    }
  }
}

// BuildGlobalsScript runs only after the system data and figure library are copied. The rows are
// renumbered last, so the node's own numbers are not kept.
std::unique_ptr<TXLdProject> MakeCuttingList(const TGjCustomProject& project, const TCustomGjNodeItem& node) {
  auto list = std::make_unique<TXLdProject>();
  // The file keeps only the system data and the figure library.
  list->SetCaption(project.Caption());
  project.SysData().AssignTo(list->SysData());
  project.Gjtk().AssignTo(list->Gjtk());
  list->BuildGlobalsScript();
  CopyList(node.Gjylb(), list->Gjylb());
  CopyList(node.Gjtjb(), list->Gjtjb());
  CopyList(node.Djtjb(), list->Djtjb());
  CopyList(node.GjTdeb(), list->GjTdeb());
  NumberRows(list->Gjylb());
  return list;
}

// Only rows with code 0 and a non-empty FxSm are matched. The first class whose Fxgcmc equals FxSm
// wins, and the name is written back after the code is set.
void RestoreRowClasses(TXLdProject& project) {
  const TFxgck& classes = project.SysData().Fxgck();
  TGjylbList& rows = project.Gjylb();
  for (int i = 0; i < rows.Count(); ++i) {
    TGjylbEntry* row = rows.Row(i);
    if (!row || row->Fxgcdh() != 0 || row->FxSm().empty()) continue;
    for (int k = 0; k < classes.Count(); ++k) {
      const TFXGCKEntry* cls = classes.Entry(k);
      if (!cls || cls->Fxgcmc() != row->FxSm()) continue;
      const std::string name = row->FxSm();
      row->SetFxgcdh(cls->Fxgcdh());
      row->SetFxSm(name);  // the setter looks the name up in the current project
      break;
    }
  }
}

// The root is released only after the cast succeeds; on a failed cast it still owns the object and
// frees it during the throw.
std::unique_ptr<TXLdProject> LoadCuttingList(FileLayer& files, const fs::path& name,
                                             std::vector<std::string>* dropped) {
  std::unique_ptr<TPersistent> root = ReadRoot(files, name, dropped);
  auto* list = dynamic_cast<TXLdProject*>(root.get());
  if (!list) throw EWrongFileType();
  root.release();
  std::unique_ptr<TXLdProject> project(list);
  project->BuildGlobalsScript();
  RestoreRowClasses(*project);
  return project;
}

std::string CuttingListBytes(const TXLdProject& project) {
  auto compound = CompoundFile::Create({});  // in memory: only its image is taken
  WriteCompressedObject(*compound->CreateStream(kDataStreamName), project);
  return compound->Image();
}

// The whole file is serialised before any backup or replacement, so a failure there leaves both
// the old file and its backup untouched. A backup is made only for an existing file with the
// cutting-list extension.
void SaveCuttingList(FileLayer& files, const fs::path& name, const TXLdProject& project, bool keepBackup) {
  const std::string bytes = CuttingListBytes(project);
  if (keepBackup && HasExtension(name, file_texts::kCuttingListExtension) && files.IsFile(name)) {
    CopyFile(files, name, WithExtension(name, file_texts::kCuttingListBackupExtension));
  }
  ReplaceFile(files, name, bytes);
}

}  // namespace vornak
