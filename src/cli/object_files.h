// Files that hold one object tree: a raw object stream, its text form, a
// plain compressed file, or a stream of a compound file.
#pragma once

#include <string>
#include <string_view>

#include "persist/containers/compound_file.h"

namespace vornak::cli {

// The largest document the commands read: that of the compound files.
inline constexpr uint64_t kMaxDocumentBytes = CompoundFile::kMaxFileSize;

// The whole of a regular file of at most maxBytes that is not empty; an
// Error with the file's name otherwise (missing, a folder, a device, empty,
// too large).
std::string ReadInputFile(const std::string& path, uint64_t maxBytes = kMaxDocumentBytes);

// The object stream in the bytes of a file that is not a compound file:
// the bytes decompressed when they start like zlib's 78 01, the bytes
// themselves when they start like an object stream (byte 1 and "TPF0"),
// else the text form read back.  Throws the decompressor's and the text
// converter's errors.
std::string ObjectStreamOf(std::string bytes);

// The object stream of a file of any container, told by its first bytes:
// a compound file's named stream, a plain compressed file, a raw object
// stream or the text form.
std::string ReadObjectFile(const std::string& path, std::string_view streamName);

// Writes the object stream in the container the file name calls for: the
// named stream of a compound file (".GJW", ".GXW", ".PJK"; replacing that
// stream in an existing file), a plain compressed file (".GJK", ".MBK",
// ".Gdf", ".bin", ".sys"), the text form (".txt"), else the raw stream.
// Every container replaces the file atomically: a failed write keeps the
// old file as it was.
void WriteObjectFile(const std::string& path, const std::string& binary, std::string_view streamName);

}  // namespace vornak::cli
