// Reading and writing the files of the object commands.
#include "cli/object_files.h"

#include <fstream>
#include <iterator>

#include "persist/errors.h"
#include "persist/file_containers.h"
#include "persist/object_text.h"
#include "persist/persist_texts.h"

namespace vornak::cli {
namespace {

constexpr const char* kOpenError = "Cannot open file %s";
constexpr const char* kCreateError = "Cannot create file %s";
constexpr const char* kStreamOptionError = "Option --stream needs a stream name";
constexpr const char* kUnknownOption = "Unknown option %s";
constexpr const char* kFileCount = "Expected %zu file names";

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error(FormatMessage(kOpenError, path.c_str()));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Error(FormatMessage(kOpenError, path.c_str()));
  return bytes;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw Error(FormatMessage(kCreateError, path.c_str()));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw Error(FormatMessage(kCreateError, path.c_str()));
}

std::string ObjectStreamOf(const std::string& bytes) {
  if (LooksLikeObjectStream(bytes)) return bytes;
  std::string binary;
  ObjectTextToBinary(bytes, binary);
  return binary;
}

}  // namespace vornak::cli

namespace vornak::cli {

FileArguments ParseFileArguments(Arguments args, size_t fileCount) {
  FileArguments parsed{{}, std::string(kDataStreamName)};
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--stream") {
      if (i + 1 >= args.size() || args[i + 1].empty()) throw Error(kStreamOptionError);
      parsed.streamName = std::string(args[++i]);
      parsed.streamNamed = true;
    } else if (args[i].starts_with("--")) {
      throw Error(FormatMessage(kUnknownOption, std::string(args[i]).c_str()));
    } else {
      parsed.files.emplace_back(args[i]);
    }
  }
  if (parsed.files.size() != fileCount) throw Error(FormatMessage(kFileCount, fileCount));
  return parsed;
}

std::string ReadObjectFile(const std::string& path, std::string_view streamName) {
  std::string bytes = ReadFileBytes(path);
  switch (ContentKindOfBytes(bytes)) {
    case ContentKind::Compound:
      return ReadCompoundStream(path, streamName);
    case ContentKind::Compressed:
      return LoadCompressedBytes(path);
    case ContentKind::ObjectStream:
    case ContentKind::Text:
      break;
  }
  return ObjectStreamOf(bytes);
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
      WriteFileBytes(path, binary);
      return;
  }
}

}  // namespace vornak::cli
