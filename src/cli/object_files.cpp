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

FileArguments ParseFileArguments(Arguments args, size_t fileCount) {
  FileArguments parsed{{}, std::string(kDataStreamName)};
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--stream") {
      if (i + 1 >= args.size() || args[i + 1].empty()) throw Error(texts::kStreamOptionError);
      parsed.streamName = std::string(args[++i]);
      parsed.streamNamed = true;
    } else if (args[i].starts_with("--")) {
      throw Error(FormatMessage(texts::kUnknownOption, std::string(args[i]).c_str()));
    } else {
      parsed.files.emplace_back(args[i]);
    }
  }
  if (parsed.files.size() != fileCount) throw Error(FormatMessage(texts::kFileCount, fileCount));
  return parsed;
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
