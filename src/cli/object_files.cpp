// Reading and writing the files of the object commands.
#include "cli/object_files.h"

#include "cli/cli_texts.h"
#include "persist/containers/byte_stream.h"
#include "persist/text/errors.h"
#include "persist/containers/file_containers.h"
#include "persist/stream/object_text.h"
#include "persist/text/persist_texts.h"

namespace vornak::cli {

std::string ReadInputFile(const std::string& path, uint64_t maxBytes) {
  std::string bytes = ReadWholeFile(path, maxBytes);
  if (bytes.empty()) throw Error(FormatMessage(texts::kFileIsEmpty, path.c_str()));
  return bytes;
}

std::string ObjectStreamOf(std::string bytes) {
  if (ContentKindOfBytes(bytes) == ContentKind::Compressed) {
    MemoryStream compressed(std::move(bytes));
    return ReadCompressedBytes(compressed);
  }
  if (LooksLikeObjectStream(bytes)) return bytes;
  std::string binary;
  ObjectTextToBinary(bytes, binary);
  return binary;
}

std::string ReadObjectFile(const std::string& path, std::string_view streamName) {
  std::string bytes = ReadInputFile(path);
  if (ContentKindOfBytes(bytes) != ContentKind::Compound) return ObjectStreamOf(std::move(bytes));
  auto file = CompoundFile::FromImage(std::move(bytes), path);
  return ReadCompressedBytes(*file->OpenStream(streamName));
}

void WriteObjectFile(const std::string& path, const std::string& binary, std::string_view streamName) {
  switch (ContainerKindOfName(path)) {
    case ContainerKind::Compound:
      WriteCompoundStream(path, streamName, binary, CompoundTarget::OpenOrCreate);
      return;
    case ContainerKind::Compressed:
      SaveCompressedBytes(path, binary);
      return;
    case ContainerKind::Text:
      SaveTextBytes(path, binary);
      return;
    case ContainerKind::Unknown:
      WriteFileAtomically(path, binary);
      return;
  }
}

}  // namespace vornak::cli
