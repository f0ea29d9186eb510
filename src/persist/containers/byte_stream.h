// Byte streams the containers read and write: the common interface with its
// progress reporting, a memory stream and a disk file stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "persist/containers/progress.h"

namespace vornak {

// A seekable byte stream.  When a progress bar is attached, attaching posts
// Start(size, position) and every read or write posts Step(new position).
class ByteStream {
 public:
  virtual ~ByteStream() = default;

  // Reads up to count bytes; fewer only at the end of the stream.
  size_t Read(void* buffer, size_t count);
  // Reads exactly count bytes; throws EReadError("Stream read error").
  void ReadExact(void* buffer, size_t count);
  void Write(const void* data, size_t count);
  void Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

  virtual uint64_t Size() const = 0;
  virtual uint64_t Position() const = 0;
  virtual void Seek(uint64_t position) = 0;

  // The bar is not owned; null detaches.
  void AttachProgress(ProgressObserver* bar);
  ProgressObserver* Progress() const { return bar_; }

 protected:
  virtual size_t DoRead(void* buffer, size_t count) = 0;
  virtual void DoWrite(const void* data, size_t count) = 0;

 private:
  void ReportStep();

  ProgressObserver* bar_ = nullptr;
};

// A stream over bytes held in memory; writing past the end grows it.
class MemoryStream : public ByteStream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

  uint64_t Size() const override { return bytes_.size(); }
  uint64_t Position() const override { return position_; }
  void Seek(uint64_t position) override;

  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { position_ = 0; return std::move(bytes_); }

 protected:
  size_t DoRead(void* buffer, size_t count) override;
  void DoWrite(const void* data, size_t count) override;

 private:
  std::string bytes_;
  size_t position_ = 0;
};

// A disk file opened for reading, or created (truncated) for writing.
// Throws EFileError with the file name when it cannot be opened, or when
// what is opened for reading is not a regular file (a folder, a device).
class FileStream : public ByteStream {
 public:
  enum class Mode { Read, Create };
  FileStream(const std::filesystem::path& path, Mode mode);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  uint64_t Size() const override;
  uint64_t Position() const override { return position_; }
  void Seek(uint64_t position) override { position_ = position; }
  // Forces written data to the disk (fsync); throws EFileError.
  void Flush();

 protected:
  size_t DoRead(void* buffer, size_t count) override;
  void DoWrite(const void* data, size_t count) override;

 private:
  void RefuseAllButRegularFiles();

  std::string name_;  // for messages
  int fd_ = -1;
  uint64_t position_ = 0;
};

// The whole content of a file; EFileError when it cannot be read, is not a
// regular file or is larger than maxBytes.
std::string ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes);

// Replaces the file with the bytes atomically: they are written to a new file
// beside it, forced to the disk, then renamed over the old one, so a crash or
// a full disk leaves the old file as it was.  Throws EFileError.
// Through a symbolic link the file it names is replaced, not the link.  A
// character device (a terminal, /dev/null) or a pipe is written into, never
// replaced; a folder, socket or block device is refused, and so is a file
// without write permission.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The steps of WriteFileAtomically, for callers that do work between them.
// The file a replacement of linkOrFile writes: the file a symbolic link
// names, else linkOrFile itself.
std::filesystem::path ReplacedFile(const std::filesystem::path& linkOrFile);
// When path names a character device or a pipe, writes the bytes into it
// and returns true; false (nothing done) for anything else.  EFileError.
bool WriteIntoStreamFile(const std::filesystem::path& path, std::string_view bytes);
// Writes the bytes into a new file beside path, with the permissions of
// permissionsOf (by default the file it is to replace; the usual ones when
// that does not exist), forced to the disk; returns its name.  Refuses a
// path that is not a regular file or has no write permission.  Nothing is
// left behind when it fails (EFileError).
std::filesystem::path WriteFileBeside(const std::filesystem::path& path, std::string_view bytes,
                                      const std::filesystem::path& permissionsOf = {});
// Renames newFile over path in one step and makes the new name durable; on
// failure newFile is removed and path stays as it was (EFileError).
void RenameFileOver(const std::filesystem::path& newFile, const std::filesystem::path& path);

}  // namespace vornak
