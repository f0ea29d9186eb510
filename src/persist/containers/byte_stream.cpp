// Byte streams: progress reporting, memory and disk file streams.
#include "persist/containers/byte_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"
#include "persist/containers/file_error.h"
#include "persist/text/persist_texts.h"

namespace vornak {

using container_text::Format;

// ---- ByteStream

size_t ByteStream::Read(void* buffer, size_t count) {
  size_t got = DoRead(buffer, count);
  ReportStep();
  return got;
}

void ByteStream::ReadExact(void* buffer, size_t count) {
  if (Read(buffer, count) != count) throw EReadError(std::string(texts::kReadError));
}

void ByteStream::Write(const void* data, size_t count) {
  DoWrite(data, count);
  ReportStep();
}

void ByteStream::AttachProgress(ProgressObserver* bar) {
  bar_ = bar;
  if (bar_) bar_->Start(static_cast<int64_t>(Size()), static_cast<int64_t>(Position()));
}

void ByteStream::ReportStep() {
  if (bar_) bar_->Step(static_cast<int64_t>(Position()));
}

// ---- MemoryStream

void MemoryStream::Seek(uint64_t position) {
  position_ = static_cast<size_t>(std::min<uint64_t>(position, bytes_.size()));
}

size_t MemoryStream::DoRead(void* buffer, size_t count) {
  size_t got = std::min(count, bytes_.size() - position_);
  std::memcpy(buffer, bytes_.data() + position_, got);
  position_ += got;
  return got;
}

void MemoryStream::DoWrite(const void* data, size_t count) {
  if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
  std::memcpy(bytes_.data() + position_, data, count);
  position_ += count;
}

// ---- FileStream

FileStream::FileStream(const std::filesystem::path& path, Mode mode) : name_(path.string()) {
  int flags = mode == Mode::Read ? O_RDONLY : (O_WRONLY | O_CREAT | O_TRUNC);
  fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd_ < 0) throw FileError(container_text::kCannotOpenFile, name_, errno);
  if (mode == Mode::Read) RefuseAllButRegularFiles();
}

// A folder opens for reading but cannot be read; a device or pipe has no
// size and may never end (/dev/zero).  Neither holds a document.
void FileStream::RefuseAllButRegularFiles() {
  struct stat info {};
  int error = 0;
  std::string_view message;
  if (::fstat(fd_, &info) != 0) {
    error = errno;
    message = container_text::kCannotReadFile;
  } else if (S_ISDIR(info.st_mode)) {
    message = container_text::kIsAFolder;
  } else if (!S_ISREG(info.st_mode)) {
    message = container_text::kNotAFile;
  }
  if (message.empty()) return;
  ::close(fd_);
  fd_ = -1;
  throw FileError(message, name_, error);
}

FileStream::~FileStream() {
  if (fd_ >= 0) ::close(fd_);
}

uint64_t FileStream::Size() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) throw FileError(container_text::kCannotReadFile, name_, errno);
  return static_cast<uint64_t>(info.st_size);
}

void FileStream::Flush() {
  if (::fsync(fd_) != 0) throw FileError(container_text::kCannotWriteFile, name_, errno);
}

size_t FileStream::DoRead(void* buffer, size_t count) {
  size_t total = 0;
  auto* out = static_cast<char*>(buffer);
  while (total < count) {
    ssize_t got = ::pread(fd_, out + total, count - total, static_cast<off_t>(position_));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileError(container_text::kCannotReadFile, name_, errno);
    if (got == 0) break;
    total += static_cast<size_t>(got);
    position_ += static_cast<uint64_t>(got);
  }
  return total;
}

void FileStream::DoWrite(const void* data, size_t count) {
  size_t total = 0;
  const auto* in = static_cast<const char*>(data);
  while (total < count) {
    ssize_t put = ::pwrite(fd_, in + total, count - total, static_cast<off_t>(position_));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) throw FileError(container_text::kCannotWriteFile, name_, put < 0 ? errno : ENOSPC);
    total += static_cast<size_t>(put);
    position_ += static_cast<uint64_t>(put);
  }
}

// ---- Whole files

std::string ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes) {
  FileStream file(path, FileStream::Mode::Read);
  uint64_t size = file.Size();
  if (size > maxBytes) throw EFileError(Format(container_text::kFileTooLarge, path.string()));
  std::string bytes(static_cast<size_t>(size), '\0');
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  return bytes;
}

namespace {

// Permissions for a new file: those of the model file, else the usual ones
// for a new file under the process's umask.
mode_t ReplacementMode(const std::filesystem::path& model) {
  struct stat info {};
  if (!model.empty() && ::stat(model.c_str(), &info) == 0) return info.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void SyncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // durability of the name only; the data is already synced
  ::fsync(fd);
  ::close(fd);
}

// Writes all bytes to fd; the errno of the failure, else 0.  A write that
// takes nothing is a full disk.
int WriteAll(int fd, std::string_view bytes) {
  for (size_t done = 0; done < bytes.size();) {
    ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    if (put == 0) return ENOSPC;
    done += static_cast<size_t>(put);
  }
  return 0;
}

// A replacement renames a new file over the old name: that would turn a
// device into a plain file, and would silently replace a file its owner made
// read-only.  Both are refused here.
void RefuseToReplace(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return;  // nothing there yet
  const std::string name = path.string();
  if (S_ISDIR(info.st_mode)) throw EFileError(Format(container_text::kIsAFolder, name));
  if (!S_ISREG(info.st_mode)) throw EFileError(Format(container_text::kCannotWriteInto, name));
  // The write bits, not access(): root may write anything, yet a file
  // without them was made read-only on purpose.
  if ((info.st_mode & 0222) == 0 || (::access(path.c_str(), W_OK) != 0 && errno == EACCES)) {
    throw EFileError(Format(container_text::kFileIsReadOnly, name));
  }
}

}  // namespace

std::filesystem::path ReplacedFile(const std::filesystem::path& linkOrFile) {
  std::error_code ignored;
  if (!std::filesystem::is_symlink(linkOrFile, ignored)) return linkOrFile;
  std::filesystem::path target = std::filesystem::weakly_canonical(linkOrFile, ignored);
  return target.empty() ? linkOrFile : target;
}

bool WriteIntoStreamFile(const std::filesystem::path& path, std::string_view bytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !(S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) return false;
  const std::string name = path.string();
  // Not blocking at the open: a pipe nobody reads is an error (ENXIO), not
  // a wait without end.  The writes then block as usual.
  int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw FileError(container_text::kCannotWriteFile, name, errno);
  int error = ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 ? 0 : errno;
  if (error == 0) error = WriteAll(fd, bytes);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) throw FileError(container_text::kCannotWriteFile, name, error);
  return true;
}

std::filesystem::path WriteFileBeside(const std::filesystem::path& path, std::string_view bytes,
                                      const std::filesystem::path& permissionsOf) {
  RefuseToReplace(path);
  std::string name = path.string();
  std::string tempName = name + ".XXXXXX";
  int fd = ::mkstemp(tempName.data());
  if (fd < 0) throw FileError(container_text::kCannotWriteFile, name, errno);
  int error = ::fchmod(fd, ReplacementMode(permissionsOf.empty() ? path : permissionsOf)) == 0 ? 0 : errno;
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) {
    ::unlink(tempName.c_str());
    throw FileError(container_text::kCannotWriteFile, name, error);
  }
  return tempName;
}

void RenameFileOver(const std::filesystem::path& newFile, const std::filesystem::path& path) {
  if (::rename(newFile.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(newFile.c_str());
    throw FileError(container_text::kCannotWriteFile, path.string(), error);
  }
  SyncDirectory(path.parent_path());
}

void WriteFileAtomically(const std::filesystem::path& linkOrFile, std::string_view bytes) {
  // Through the name as given: /dev/stdout names a pipe only as a link.
  if (WriteIntoStreamFile(linkOrFile, bytes)) return;
  std::filesystem::path path = ReplacedFile(linkOrFile);
  RenameFileOver(WriteFileBeside(path, bytes), path);
}

}  // namespace vornak
