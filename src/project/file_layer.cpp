// The disk and memory file layers, and replacing a file through either.
#include "project/file_layer.h"

#include <cerrno>
#include <cstdio>

#include "persist/containers/byte_stream.h"
#include "persist/containers/compound_file.h"
#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"
#include "persist/containers/file_error.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;

class DiskFileLayer : public FileLayer {
 public:
  bool IsFile(const fs::path& path) override {
    std::error_code ignored;
    // Any error, such as a missing path or denied access, yields false rather than an exception.
    return fs::is_regular_file(path, ignored);
  }
  // Reads are capped at the compound file's maximum size.
  std::string ReadFile(const fs::path& path) override { return ReadWholeFile(path, CompoundFile::kMaxFileSize); }
  fs::path WriteBeside(const fs::path& path, std::string_view bytes, const fs::path& permissionsOf) override {
    return WriteFileBeside(path, bytes, permissionsOf);
  }
  bool WriteInto(const fs::path& path, std::string_view bytes) override { return WriteIntoStreamFile(path, bytes); }
  void Rename(const fs::path& from, const fs::path& to) override { RenameFileOver(from, to); }
  void Remove(const fs::path& path) override {
    // A file that is already gone (ENOENT) counts as removed; any other errno becomes a FileError
    // carrying it.
    if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
      throw FileError(container_text::kCannotWriteFile, path.string(), errno);
    }
  }
  void CreateFolder(const fs::path& path) override {
    std::error_code error;
    // Missing parents are created too, and a folder that already exists is no error.
    fs::create_directories(path, error);
    if (error) throw FileError(container_text::kCannotWriteFile, path.string(), error.value());
  }
};

}  // namespace

FileLayer& DiskFiles() {
  // A single shared instance, created on first use.
  static DiskFileLayer disk;
  return disk;
}

void ReplaceFile(FileLayer& files, const fs::path& path, std::string_view bytes, const fs::path& permissionsOf) {
  // For a regular file WriteInto returns false and the write-beside-then-rename path below runs.
  if (files.WriteInto(path, bytes)) return;  // a device or pipe, through any link
  fs::path target = ReplacedFile(path);
  // Without an explicit permissionsOf, the new file takes the permissions of the file it replaces.
  fs::path written = files.WriteBeside(target, bytes, permissionsOf.empty() ? target : permissionsOf);
  try {
    files.Rename(written, target);
  } catch (...) {
    try {
      files.Remove(written);
    } catch (...) {
      // The failure of the rename is the one to report.
    }
    throw;
  }
}

void CopyFile(FileLayer& files, const fs::path& from, const fs::path& to) {
  // Passing ReplacedFile(from) as permissionsOf gives the copy the source file's permissions
  // rather than the destination's.
  ReplaceFile(files, to, files.ReadFile(from), ReplacedFile(from));
}

// ---- MemoryFiles

bool MemoryFiles::IsFile(const fs::path& path) { return files_.contains(path); }

std::string MemoryFiles::ReadFile(const fs::path& path) {
  auto found = files_.find(path);
  if (found == files_.end()) throw FileError(container_text::kCannotOpenFile, path.string(), ENOENT);
  return found->second;
}

fs::path MemoryFiles::WriteBeside(const fs::path& path, std::string_view bytes, const fs::path&) {
  // Each write gets a fresh name from the counter: writing beside "a.jw" twice gives "a.jw.1",
  // then "a.jw.2".
  fs::path written = path.string() + "." + std::to_string(++written_);
  files_[written] = std::string(bytes);
  return written;
}

void MemoryFiles::Rename(const fs::path& from, const fs::path& to) {
  auto found = files_.find(from);
  // A missing source throws like the disk layer and leaves the destination untouched.
  if (found == files_.end()) throw FileError(container_text::kCannotWriteFile, to.string(), ENOENT);
  std::string bytes = std::move(found->second);
  files_.erase(found);
  // Any file already stored at to is overwritten, as a rename over an existing file would do.
  files_[to] = std::move(bytes);
}

// Erasing a missing key does nothing, matching the rule that a missing file is no error.
void MemoryFiles::Remove(const fs::path& path) { files_.erase(path); }

}  // namespace vornak
