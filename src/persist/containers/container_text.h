// Every message of the file containers, in one place.  "%s" is replaced by
// ContainerMessage with the file or stream name, or the library's detail.
#pragma once

#include <string>
#include <string_view>

namespace vornak::container_text {

// Compression.
inline constexpr std::string_view kCompressedDataCorrupt = "Compressed data is corrupt (%s)";
inline constexpr std::string_view kCompressedDataTruncated = "Compressed data ends early";
inline constexpr std::string_view kCompressedDataTooLarge = "Compressed data expands beyond %s bytes";
inline constexpr std::string_view kCompressionFailed = "Compression failed (%s)";

// Disk files.
inline constexpr std::string_view kCannotOpenFile = "Cannot open file %s";
inline constexpr std::string_view kCannotReadFile = "Cannot read file %s";
inline constexpr std::string_view kCannotWriteFile = "Cannot write file %s";
inline constexpr std::string_view kFileTooLarge = "File %s is too large";
inline constexpr std::string_view kIsAFolder = "%s is a folder, not a file";
inline constexpr std::string_view kNotAFile = "%s is not a file";

// Compound files.
inline constexpr std::string_view kNotCompoundFile = "%s is not a compound file";
inline constexpr std::string_view kDamagedCompoundFile = "Compound file is damaged: %s";
inline constexpr std::string_view kStreamNotFound = "Stream %s not found";
inline constexpr std::string_view kInvalidStreamName = "Invalid stream name %s";
inline constexpr std::string_view kDuplicateStreamName = "Stream %s exists twice";
inline constexpr std::string_view kStreamIsReadOnly = "Stream %s is read-only";
inline constexpr std::string_view kFileIsReadOnly = "Compound file %s is open read-only";
inline constexpr std::string_view kStreamTooLarge = "Stream %s is too large";

// Built-in resources.
inline constexpr std::string_view kResourceNotFound = "Resource %s not found";

// Fills the first "%s" of a message with the argument.
inline std::string Format(std::string_view message, std::string_view argument) {
  std::string text(message);
  if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, argument);
  return text;
}

}  // namespace vornak::container_text
