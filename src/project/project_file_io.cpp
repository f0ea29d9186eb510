// Reading and writing project files through a file layer.
#include "project/project_file_io.h"

#include "persist/containers/byte_stream.h"
#include "persist/containers/compound_file.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/containers/file_containers.h"
#include "persist/stream/object_text.h"
#include "persist/containers/rv_filer.h"
#include "persist/text/text_codec.h"
#include "persist/object/tx_writer.h"
#include "project/file_layer.h"
#include "project/gj_project.h"
#include "project/project_file_texts.h"
#include "project/sys_head_data.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
namespace file_texts = project_file_texts;

std::string RestOf(ByteStream& stream) {
  // The length is Size() minus Position(), so the bytes are read from the current position to the
  // end; ReadExact fills the buffer in one call.
  std::string bytes(static_cast<size_t>(stream.Size() - stream.Position()), '\0');
  stream.ReadExact(bytes.data(), bytes.size());
  return bytes;
}

std::unique_ptr<TPersistent> ReadRootOf(ProjectFormat format, std::string bytes, const fs::path& name,
                                        std::vector<std::string>* dropped) {
  // In a compound file only the "Data" stream is read here; the "Info" header is read separately
  // by LoadProjectHeader.
  if (format == ProjectFormat::Compound) {
    auto compound = CompoundFile::FromImage(std::move(bytes), name.string());
    return ReadCompressedObject(*compound->OpenStream(kDataStreamName), dropped);
  }
  MemoryStream stream(std::move(bytes));
  // A text file is parsed as object text; any other non-compound format is a single compressed
  // object filling the whole file.
  return format == ProjectFormat::Text ? ReadObjectText(stream, dropped) : ReadCompressedObject(stream, dropped);
}

std::string CompoundImage(const TSysHeadData& head, std::string_view objectStream) {
  // The compound file exists only in memory: "Info" holds the header as a compressed object,
  // "Data" the compressed object stream, and the image becomes the file's bytes.
  auto compound = CompoundFile::Create({});  // in memory: only its image is taken
  WriteCompressedObject(*compound->CreateStream(kInfoStreamName), head);
  WriteCompressedBytes(*compound->CreateStream(kDataStreamName), objectStream);
  return compound->Image();
}

std::string ObjectStreamOf(const TPersistent& obj) {
  std::string bytes;
  // This one binary object stream feeds all three formats in ProjectFileBytes.
  TTxWriter(bytes).WriteObject(obj);
  return bytes;
}

}  // namespace

ProjectFormat ProjectFormatOfName(const fs::path& name) {
  // Only the last extension counts, in any letter case: "a.TXT" is text, "a.bin" compressed;
  // ".GJW", ".$$$", any other and no extension give a compound file.
  if (HasExtension(name, file_texts::kTextExtension)) return ProjectFormat::Text;
  if (HasExtension(name, file_texts::kSysExtension) || HasExtension(name, file_texts::kBinExtension)) {
    return ProjectFormat::Compressed;
  }
  return ProjectFormat::Compound;
}

bool HasExtension(const fs::path& name, std::string_view extension) {
  // extension() includes the dot and only the last part: "a.b.GJW" gives ".GJW"; a name without
  // extension gives "", which matches none of the listed extensions.
  return SameText(name.extension().string(), extension);
}

fs::path WithExtension(const fs::path& name, std::string_view extension) {
  fs::path result = name;
  // replace_extension adds the extension when there is none: "a" becomes "a.GJW", "a.txt" becomes
  // "a.GJW".
  return result.replace_extension(extension);
}

void LoadProjectHeader(FileLayer& files, const fs::path& name, TSysHeadData& head) {
  // The whole file is read, but only its "Info" stream is decoded into head.
  auto compound = CompoundFile::FromImage(files.ReadFile(name), name.string());
  ReadCompressedObject(*compound->OpenStream(kInfoStreamName), head);
}

EWrongFileType::EWrongFileType() : Error(std::string(file_texts::kWrongFileType)) {}

std::string DamagedFileMessage(FileLayer& files, const fs::path& name, std::string_view reason) {
  std::string message = FormatText(FormatText(file_texts::kFileDamaged, name.string()), reason);
  const fs::path backup = WithExtension(name, file_texts::kBackupExtension);
  // For "a.GJW" the hint names "a.~JW" when it exists; when the damaged file is itself the ".~JW",
  // backup equals name and no hint is added.
  if (backup != name && files.IsFile(backup)) message += FormatText(file_texts::kBackupRemains, backup.string());
  return message;
}

std::unique_ptr<TGjProjectFile> LoadProjectFile(FileLayer& files, const fs::path& name,
                                                std::vector<std::string>* dropped) {
  ProjectFormat format = ProjectFormatOfName(name);
  std::unique_ptr<TPersistent> root = ReadRootOf(format, files.ReadFile(name), name, dropped);
  // A root of any other class is freed by its unique_ptr when the exception leaves.
  if (!dynamic_cast<TGjProjectFile*>(root.get())) throw EWrongFileType();
  // release() runs only after the type check, so ownership passes to the typed pointer without a
  // second owner.
  return std::unique_ptr<TGjProjectFile>(static_cast<TGjProjectFile*>(root.release()));
}

// Only the compound format stores head; text and compressed files hold the object stream alone.
std::string ProjectFileBytes(ProjectFormat format, const TSysHeadData& head, std::string_view objectStream) {
  std::string bytes;
  switch (format) {
    case ProjectFormat::Compound:
      return CompoundImage(head, objectStream);
    case ProjectFormat::Text:
      ObjectBinaryToText(objectStream, bytes);
      return bytes;
    case ProjectFormat::Compressed: {
      MemoryStream stream;
      WriteCompressedBytes(stream, objectStream);
      return stream.TakeBytes();
    }
  }
  // Reached only for a value outside the three enumerators, returning an empty string.
  return bytes;
}

void SaveProjectBytes(FileLayer& files, const fs::path& name, std::string_view bytes, bool keepBackup,
                      const fs::path& permissionsOf) {
  // Only an existing ".GJW" is copied to ".~JW"; a CopyFile that throws stops here, before
  // ReplaceFile.
  if (keepBackup && HasExtension(name, file_texts::kProjectExtension) && files.IsFile(name)) {
    CopyFile(files, name, WithExtension(name, file_texts::kBackupExtension));
  }
  ReplaceFile(files, name, bytes, permissionsOf);
}

void SaveProjectFile(FileLayer& files, const fs::path& name, const TGjProjectFile& file, bool keepBackup,
                     const fs::path& permissionsOf) {
  std::unique_ptr<TGjProjectFile> withoutResults;
  // With SaveJsjg off, the results are stripped from a copy, so the open project keeps its results
  // in memory.
  if (!file.GjProject().SysData().SaveJsjg()) {
    withoutResults = std::make_unique<TGjProjectFile>();
    withoutResults->Assign(file);
    withoutResults->GjProject().StripResults();
  }
  const TGjProjectFile& saved = withoutResults ? *withoutResults : file;
  std::string bytes = ProjectFileBytes(ProjectFormatOfName(name), saved.GjProject().SysHead(), ObjectStreamOf(saved));
  SaveProjectBytes(files, name, bytes, keepBackup, permissionsOf);
}

// Reads the old file and keeps the header's other values: with no "Info" stream, a
// default-constructed header gets the password.
void SaveProjectPassword(FileLayer& files, const fs::path& name, const std::string& password) {
  auto old = CompoundFile::FromImage(files.ReadFile(name), name.string());
  TSysHeadData head;
  if (old->HasStream(kInfoStreamName)) ReadCompressedObject(*old->OpenStream(kInfoStreamName), head);
  head.SetPassword(password);
  auto updated = CompoundFile::Create({});
  for (const CompoundStreamInfo& stream : old->ListStreams()) {
    // Project files hold streams only; a storage would be lost in the copy.
    if (stream.path.find('/') != std::string::npos) throw EWrongFileType();
    // Letter case is ignored, so an "info" stream is dropped too; the new header is then written
    // last under kInfoStreamName.
    if (!SameText(stream.path, kInfoStreamName)) {
      updated->CreateStream(stream.path)->Write(RestOf(*old->OpenStream(stream.path)));
    }
  }
  WriteCompressedObject(*updated->CreateStream(kInfoStreamName), head);
  // No permissionsOf is passed, so the defaults of ReplaceFile apply.
  ReplaceFile(files, name, updated->Image());
}

}  // namespace vornak
