// Reading and atomic writing of whole files (POSIX).
#include "persist/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "persist/errors.h"

namespace vornak {
namespace {

// Reads errno when called, so it must come straight after the failing call; a write failure reads
// like "Cannot write file a.dat: " followed by the system's error text.
std::string Describe(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Owns one descriptor and closes it on destruction unless it was released; copying is deleted so
// two handles never close the same descriptor.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int Get() const { return fd_; }
  // Hands the descriptor over and sets fd_ to -1, so an explicit close can report its failure
  // without the destructor closing it a second time.
  int Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Loops because write may take fewer bytes than asked; an interrupted call (EINTR) is retried, and
// each partial write drops its bytes from the front of the view.
void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw Error(Describe("Cannot write file", path));
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error("Cannot open file " + path);
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw Error("Cannot read file " + path);
  return std::move(content).str();
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  // The temporary sits beside the target, so the final rename stays within one directory.
  std::string temp = path + ".tmp~";
  FileHandle file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.Get() < 0) throw Error(Describe("Cannot create file", path));
  try {
    WriteAll(file.Get(), bytes, path);
    // Syncing before the rename puts the new content on disk before the target's name points to
    // it.
    if (::fsync(file.Get()) != 0) throw Error(Describe("Cannot write file", path));
    if (::close(file.Release()) != 0) throw Error(Describe("Cannot write file", path));
    if (::rename(temp.c_str(), path.c_str()) != 0) throw Error(Describe("Cannot create file", path));
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  // Make the rename itself durable.
  std::string dir = std::filesystem::path(path).parent_path().string();
  // The directory sync is best effort: an open or fsync failure here is ignored, since the data
  // was already synced.
  FileHandle dirFd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.Get() >= 0) ::fsync(dirFd.Get());
}

}  // namespace vornak
