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

// Disk files.  The open, read and write errors end in the system's reason
// (see FileError).
inline constexpr std::string_view kCannotOpenFile = "不能打开文件%s: %s";
inline constexpr std::string_view kCannotReadFile = "不能读取文件%s: %s";
inline constexpr std::string_view kCannotWriteFile = "不能写入文件%s: %s";
inline constexpr std::string_view kFileTooLarge = "文件%s太大";
inline constexpr std::string_view kIsAFolder = "%s是文件夹，不是文件";
inline constexpr std::string_view kNotAFile = "%s不是普通文件";
// A file without write permission is never replaced behind its owner's back.
inline constexpr std::string_view kFileIsReadOnly = "文件%s是只读的，不能覆盖";
// Output to a socket, a block device or the like: only regular files,
// terminals, character devices and pipes take output.
inline constexpr std::string_view kCannotWriteInto = "不能写入%s: 它不是普通文件、字符设备或管道";

// Compound files.
inline constexpr std::string_view kNotCompoundFile = "%s is not a compound file";
inline constexpr std::string_view kDamagedCompoundFile = "Compound file is damaged: %s";
inline constexpr std::string_view kStreamNotFound = "Stream %s not found";
inline constexpr std::string_view kInvalidStreamName = "Invalid stream name %s";
inline constexpr std::string_view kDuplicateStreamName = "Stream %s exists twice";
inline constexpr std::string_view kStreamIsReadOnly = "Stream %s is read-only";
inline constexpr std::string_view kCompoundIsReadOnly = "Compound file %s is open read-only";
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
