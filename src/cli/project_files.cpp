// Reading project files for the project commands.
#include "cli/project_files.h"

#include <cstdio>

#include "calc/calc_classes.h"
#include "cli/cli_texts.h"
#include "cli/object_files.h"
#include "persist/containers/compound_file.h"
#include "persist/text/errors.h"
#include "persist/containers/file_containers.h"
#include "persist/text/persist_texts.h"
#include "persist/object/tx_reader.h"

namespace vornak::cli {
namespace {

// Reads the object stream into obj; its dropped errors join `dropped`.
void ReadObject(std::string_view objectStream, TPersistent& obj, std::vector<std::string>& dropped) {
  TTxReader reader(objectStream);
  reader.ReadRoot(obj);
  dropped.insert(dropped.end(), reader.DroppedErrors().begin(), reader.DroppedErrors().end());
}

// The header in a project's "Info" stream.  A file without one keeps the
// project's own header; one whose "Info" cannot be read is damaged.
void ReadInfoStream(CompoundFile& compound, const std::string& path, TSysHeadData& head,
                    std::vector<std::string>& dropped) {
  if (!compound.HasStream(kInfoStreamName)) return;
  try {
    TSysHeadData stored;
    ReadObject(ReadCompressedBytes(*compound.OpenStream(kInfoStreamName)), stored, dropped);
    stored.AssignTo(head);
  } catch (const Error& e) {
    throw Error(FormatMessage(texts::kDamagedInfo, path.c_str(), e.what()));
  }
}

}  // namespace

std::vector<std::string> ReadProjectFile(const std::string& path, TSysHeadData& head, TGjProjectFile& file) {
  RegisterCalcClasses();
  std::vector<std::string> dropped;
  std::string bytes = ReadInputFile(path);
  if (ContentKindOfBytes(bytes) != ContentKind::Compound) {
    ReadObject(ObjectStreamOf(std::move(bytes)), file, dropped);
    file.GjProject().SysHead().AssignTo(head);
    return dropped;
  }
  auto compound = CompoundFile::FromImage(std::move(bytes), path);
  ReadObject(ReadCompressedBytes(*compound->OpenStream(kDataStreamName)), file, dropped);
  file.GjProject().SysHead().AssignTo(head);
  ReadInfoStream(*compound, path, head, dropped);
  return dropped;
}

void PrintWarnings(const std::vector<std::string>& errors) {
  for (const std::string& error : errors)
    std::fprintf(stderr, "%s\n", FormatMessage(texts::kWarning, error.c_str()).c_str());
}

}  // namespace vornak::cli
