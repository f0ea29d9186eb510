// The file operations of the project lifecycle, behind an interface so that
// a test can make any one of them fail (or run on files held in memory), and
// the one way a file is replaced: written beside, then renamed over.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vornak {

class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // True for an existing regular file (through symbolic links).
  virtual bool IsFile(const std::filesystem::path& path) = 0;
  // The whole file, at most the largest compound file we read; EFileError.
  virtual std::string ReadFile(const std::filesystem::path& path) = 0;
  // The bytes in a new file beside path, durable, with the permissions of
  // permissionsOf (the usual ones when it does not exist); returns its name.
  // Refuses a path that is no regular file or has no write permission.
  // Leaves nothing behind when it fails (EFileError).
  virtual std::filesystem::path WriteBeside(const std::filesystem::path& path, std::string_view bytes,
                                            const std::filesystem::path& permissionsOf) = 0;
  // When path is a character device or a pipe, writes the bytes into it and
  // returns true (such a file is never replaced); else false.  EFileError.
  virtual bool WriteInto(const std::filesystem::path&, std::string_view) { return false; }
  // Renames from over to in one step; EFileError, and to stays as it was.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Removes a file; a missing file is no error.  EFileError.
  virtual void Remove(const std::filesystem::path& path) = 0;
  // Creates a folder and its parents when missing; EFileError.
  virtual void CreateFolder(const std::filesystem::path& path) = 0;
};

// The disk, through the persistence core's atomic write.
FileLayer& DiskFiles();

// Replaces path with bytes, all or nothing: written beside it, then renamed
// over it.  A failure leaves the old file (or no file) and no other file.
// Through a symbolic link the file it names is replaced; a device or pipe is
// written into.  The new file has the permissions of permissionsOf, by
// default those of the file it replaces.
void ReplaceFile(FileLayer& files, const std::filesystem::path& path, std::string_view bytes,
                 const std::filesystem::path& permissionsOf = {});
// Copies from over to in the same way (for backups), with from's
// permissions: a private project never gets a backup others can read.
void CopyFile(FileLayer& files, const std::filesystem::path& from, const std::filesystem::path& to);

// Files in memory, keyed by their path as given: for tests and fuzzing.
class MemoryFiles : public FileLayer {
 public:
  bool IsFile(const std::filesystem::path& path) override;
  std::string ReadFile(const std::filesystem::path& path) override;
  std::filesystem::path WriteBeside(const std::filesystem::path& path, std::string_view bytes,
                                    const std::filesystem::path& permissionsOf) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void Remove(const std::filesystem::path& path) override;
  void CreateFolder(const std::filesystem::path&) override {}

  std::map<std::filesystem::path, std::string>& Files() { return files_; }

 private:
  std::map<std::filesystem::path, std::string> files_;
  uint64_t written_ = 0;  // numbers the files written beside
};

}  // namespace vornak
