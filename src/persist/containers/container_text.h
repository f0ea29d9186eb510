// Every message of the file containers, in one place.  "%s" is replaced by
// ContainerMessage with the file or stream name, or the library's detail.
#pragma once

#include <string>
#include <string_view>

namespace vornak::container_text {

// Compression.
inline constexpr std::string_view kCompressedDataCorrupt = "压缩数据已损坏（%s），文件可能不完整或被改动过";
inline constexpr std::string_view kCompressedDataTruncated = "压缩数据提前结束，文件可能没有写完整";
inline constexpr std::string_view kCompressedDataTooLarge = "压缩数据解压后超过%s字节，不是本程序写的数据";
inline constexpr std::string_view kCompressionFailed = "压缩失败（%s）";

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
inline constexpr std::string_view kNotCompoundFile = "%s不是复合文件，请选择本程序的工程或图形文件";
inline constexpr std::string_view kDamagedCompoundFile = "复合文件已损坏（%s），请改用它的备份文件";
inline constexpr std::string_view kStreamNotFound = "文件中没有数据流%s";
inline constexpr std::string_view kInvalidStreamName = "数据流名称%s无效";
inline constexpr std::string_view kDuplicateStreamName = "数据流%s出现了两次";
inline constexpr std::string_view kStreamIsReadOnly = "数据流%s是只读的";
inline constexpr std::string_view kCompoundIsReadOnly = "复合文件%s以只读方式打开，不能写入";
inline constexpr std::string_view kStreamTooLarge = "数据流%s太大";

// The details of kDamagedCompoundFile: what in the file's structure is wrong.
inline constexpr std::string_view kDamageShortHeader = "文件比文件头还短";
inline constexpr std::string_view kDamageSectorCount = "扇区数超出范围";
inline constexpr std::string_view kDamageSectorNumber = "扇区号超出范围";
inline constexpr std::string_view kDamageShortDifat = "扇区分配表的索引不完整";
inline constexpr std::string_view kDamageChainLoops = "扇区链成环";
inline constexpr std::string_view kDamageStreamSize = "数据流比它占的扇区还长";
inline constexpr std::string_view kDamageNoDirectory = "没有目录";
inline constexpr std::string_view kDamageNoRoot = "没有根目录项";
inline constexpr std::string_view kDamageEntryNowhere = "目录项指向不存在的位置";
inline constexpr std::string_view kDamageEntryLoop = "目录项成环";
inline constexpr std::string_view kDamageTooDeep = "存储嵌套太深";
inline constexpr std::string_view kDamageEntryType = "目录项类型未知";
inline constexpr std::string_view kDamageEntryName = "目录项名称有误";

// zlib's failures, in the user's words (zlib's own texts are English).
inline constexpr std::string_view kZlibDataError = "数据有误";
inline constexpr std::string_view kZlibMemoryError = "内存不足";
inline constexpr std::string_view kZlibBufferError = "数据不完整";
inline constexpr std::string_view kZlibOtherError = "压缩库内部错误";

// Built-in resources.
inline constexpr std::string_view kResourceNotFound = "程序中没有资源%s，请重新安装程序";

// Fills the first "%s" of a message with the argument.
inline std::string Format(std::string_view message, std::string_view argument) {
  std::string text(message);
  if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, argument);
  return text;
}

}  // namespace vornak::container_text
