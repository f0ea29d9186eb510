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
  if (fd_ < 0) throw EFileError(Format(container_text::kCannotOpenFile, name_));
  if (mode == Mode::Read) RefuseAllButRegularFiles();
}

// A folder opens for reading but cannot be read; a device or pipe has no
// size and may never end (/dev/zero).  Neither holds a document.
void FileStream::RefuseAllButRegularFiles() {
  struct stat info {};
  std::string_view message;
  if (::fstat(fd_, &info) != 0)
    message = container_text::kCannotReadFile;
  else if (S_ISDIR(info.st_mode))
    message = container_text::kIsAFolder;
  else if (!S_ISREG(info.st_mode))
    message = container_text::kNotAFile;
  if (message.empty()) return;
  ::close(fd_);
  fd_ = -1;
  throw EFileError(Format(message, name_));
}

FileStream::~FileStream() {
  if (fd_ >= 0) ::close(fd_);
}

uint64_t FileStream::Size() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) throw EFileError(Format(container_text::kCannotReadFile, name_));
  return static_cast<uint64_t>(info.st_size);
}

void FileStream::Flush() {
  if (::fsync(fd_) != 0) throw EFileError(Format(container_text::kCannotWriteFile, name_));
}

size_t FileStream::DoRead(void* buffer, size_t count) {
  size_t total = 0;
  auto* out = static_cast<char*>(buffer);
  while (total < count) {
    ssize_t got = ::pread(fd_, out + total, count - total, static_cast<off_t>(position_));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw EFileError(Format(container_text::kCannotReadFile, name_));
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
    if (put <= 0) throw EFileError(Format(container_text::kCannotWriteFile, name_));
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

// Permissions for the replacement: those of the file it replaces, else the
// usual ones for a new file under the process's umask.
mode_t ReplacementMode(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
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

}  // namespace

std::filesystem::path ReplacedFile(const std::filesystem::path& linkOrFile) {
  std::error_code ignored;
  if (!std::filesystem::is_symlink(linkOrFile, ignored)) return linkOrFile;
  std::filesystem::path target = std::filesystem::weakly_canonical(linkOrFile, ignored);
  return target.empty() ? linkOrFile : target;
}

std::filesystem::path WriteFileBeside(const std::filesystem::path& path, std::string_view bytes) {
  std::string name = path.string();
  std::string tempName = name + ".XXXXXX";
  int fd = ::mkstemp(tempName.data());
  if (fd < 0) throw EFileError(Format(container_text::kCannotWriteFile, name));
  bool ok = ::fchmod(fd, ReplacementMode(path)) == 0;
  for (size_t done = 0; ok && done < bytes.size();) {
    ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    ok = put > 0;
    if (ok) done += static_cast<size_t>(put);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(tempName.c_str());
    throw EFileError(Format(container_text::kCannotWriteFile, name));
  }
  return tempName;
}

void RenameFileOver(const std::filesystem::path& newFile, const std::filesystem::path& path) {
  if (::rename(newFile.c_str(), path.c_str()) != 0) {
    ::unlink(newFile.c_str());
    throw EFileError(Format(container_text::kCannotWriteFile, path.string()));
  }
  SyncDirectory(path.parent_path());
}

void WriteFileAtomically(const std::filesystem::path& linkOrFile, std::string_view bytes) {
  std::filesystem::path path = ReplacedFile(linkOrFile);
  RenameFileOver(WriteFileBeside(path, bytes), path);
}

}  // namespace vornak
