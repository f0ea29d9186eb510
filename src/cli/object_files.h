// Files that hold one object tree: a raw object stream, its text form, a
// plain compressed file, or a stream of a compound file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"

namespace vornak::cli {

// The whole file; Error("Cannot open file %s") when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// Replaces the file; Error("Cannot create file %s") when it cannot be written.
void WriteFileBytes(const std::string& path, const std::string& bytes);

// The object stream in a file's bytes: the bytes themselves when they start
// like an object stream (byte 1 and "TPF0"), else the text form read back.
// Throws the converters' errors.
std::string ObjectStreamOf(const std::string& bytes);

// The file arguments and the stream named by "--stream NAME" ("Data" when
// absent).  Error on a "--stream" without a name, an unknown option, or a
// number of files other than fileCount.
struct FileArguments {
  std::vector<std::string> files;
  std::string streamName;
  bool streamNamed = false;  // "--stream" was given
};
FileArguments ParseFileArguments(Arguments args, size_t fileCount);

// The object stream of a file of any container, told by its first bytes:
// a compound file's named stream, a plain compressed file, a raw object
// stream or the text form.
std::string ReadObjectFile(const std::string& path, std::string_view streamName);

// Writes the object stream in the container the file name calls for: the
// named stream of a compound file (".GJW", ".GXW", ".PJK"; replacing that
// stream in an existing file), a plain compressed file (".GJK", ".MBK",
// ".Gdf", ".bin", ".sys"), the text form (".txt"), else the raw stream.
void WriteObjectFile(const std::string& path, const std::string& binary, std::string_view streamName);

}  // namespace vornak::cli
