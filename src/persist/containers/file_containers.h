// The containers an object stream is stored in, at the level of the stream's
// bytes: compound documents (streams "Info" and "Data"), plain compressed
// files and text files.  The object-level operations (ReadDocument,
// SaveCompressedFile ...) put the object writer and reader on these.
//
// Loading reports progress to the process-wide bar (CurrentProgressBar) and
// always leaves it cleared, also when the load fails.  Saving replaces files
// atomically (see WriteFileAtomically), so a failed save keeps the old file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "persist/containers/byte_stream.h"

namespace vornak {

// The stream names of compound documents (stored in files: frozen).
inline constexpr std::string_view kInfoStreamName = "Info";
inline constexpr std::string_view kDataStreamName = "Data";

// Compressed object streams on any stream: level 1, through the 64 KB
// buffer; the compressor's Start is the one report while saving.
void WriteCompressedBytes(ByteStream& target, std::string_view objectStream);
// Decompresses the rest of the source with the bar attached; the bar ends
// cleared.  Throws ECompressionError.
std::string ReadCompressedBytes(ByteStream& source);

// How WriteCompoundStream treats an existing file.
enum class CompoundTarget {
  NewFile,       // a fresh compound file replaces any file of that name
  OpenOrCreate,  // the file is opened read-write (created when missing)
};

// Reads the named stream of a compound file (opened read-only) and
// decompresses it; the bar follows the stream and the decompressor.
// Throws EFileError, ECompoundFileError, ECompressionError.
std::string ReadCompoundStream(const std::filesystem::path& path, std::string_view streamName);
// Writes the object stream compressed as the named stream, replacing a
// stream of that name, and commits the file.
void WriteCompoundStream(const std::filesystem::path& path, std::string_view streamName,
                         std::string_view objectStream, CompoundTarget target);

// Plain compressed files: the whole file is the compressed object stream.
void SaveCompressedBytes(const std::filesystem::path& path, std::string_view objectStream);
std::string LoadCompressedBytes(const std::filesystem::path& path);

// Text files: the text form of the object stream, GBK with CR LF.
// Loading throws the text parser's EParserError (with the line).
void SaveTextBytes(const std::filesystem::path& path, std::string_view objectStream);
std::string LoadTextBytes(const std::filesystem::path& path);

// The container a file name calls for: compound for ".GJW", ".GXW", ".PJK"
// (and the backups ".~JW", ".~XW", ".$$$"), text for ".txt", plain compressed
// for ".GJK", ".MBK", ".Gdf", ".bin", ".sys"; letter case is ignored.
enum class ContainerKind { Compound, Compressed, Text, Unknown };
ContainerKind ContainerKindOfName(const std::filesystem::path& path);

// The container a file's first bytes show: a compound file's signature,
// zlib's 78 01, an object stream's "TPF0" or text.
enum class ContentKind { Compound, Compressed, ObjectStream, Text };
ContentKind ContentKindOfBytes(std::string_view head);

}  // namespace vornak
