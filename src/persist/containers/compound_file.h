// Compound files (structured storage): a file of named streams, read and
// written by our own implementation of the format (see cfb_format.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persist/containers/byte_stream.h"

namespace vornak {

namespace cfb {
struct Entry;
class ImageReader;
}  // namespace cfb

class CompoundStream;

// One stream of a compound file as `ls` shows it.
struct CompoundStreamInfo {
  std::string path;  // "Data", or "Storage/Stream" inside a storage
  uint64_t size = 0;
};

// A compound file held in memory.  Reading takes the whole file in; Commit
// writes the whole file anew beside the old one, forces it to the disk and
// renames it over the old one, so a failed save leaves the old file intact.
// Nothing reaches the disk before Commit.  Errors: ECompoundFileError (not a
// compound file, damaged, stream missing), EFileError (disk).
class CompoundFile {
 public:
  enum class Mode { ReadOnly, ReadWrite };
  // Larger files are refused: no document comes near this.
  static constexpr uint64_t kMaxFileSize = uint64_t{1} << 30;

  // A new empty storage that replaces any file of that name at Commit.
  static std::unique_ptr<CompoundFile> Create(const std::filesystem::path& path);
  // An existing file.
  static std::unique_ptr<CompoundFile> Open(const std::filesystem::path& path, Mode mode);
  // The image of a file already in memory, read-only; name is for messages.
  static std::unique_ptr<CompoundFile> FromImage(std::string image, std::string_view name);
  ~CompoundFile();

  // A new empty stream at the top level, replacing one of that name.
  std::unique_ptr<CompoundStream> CreateStream(std::string_view name);
  // A top-level stream for reading (names compare case-insensitively);
  // ECompoundFileError("Stream ... not found") when absent.
  std::unique_ptr<CompoundStream> OpenStream(std::string_view name);
  bool HasStream(std::string_view name) const;
  // Every stream, storages walked depth first, siblings in name order.
  std::vector<CompoundStreamInfo> ListStreams() const;

  // Writes the file (ReadWrite or created files only).
  void Commit();
  // The file as it would be written.
  std::string Image();

 private:
  CompoundFile(std::filesystem::path path, Mode mode);
  cfb::Entry* FindStream(std::string_view name) const;
  void LoadAllStreams(cfb::Entry& storage);

  std::filesystem::path path_;
  Mode mode_;
  std::unique_ptr<cfb::Entry> root_;
  std::unique_ptr<cfb::ImageReader> reader_;  // while streams are still unread
};

// A stream of a compound file; its bytes live in the file object, which must
// outlive it.  Writes reach the disk when the file is committed.
class CompoundStream : public ByteStream {
 public:
  CompoundStream(cfb::Entry& entry, bool writable);

  uint64_t Size() const override;
  uint64_t Position() const override { return position_; }
  void Seek(uint64_t position) override { position_ = position; }
  void SetSize(uint64_t size);
  // Kept for the service's protocol: the data is already in the file object.
  void Commit() {}

 protected:
  size_t DoRead(void* buffer, size_t count) override;
  void DoWrite(const void* data, size_t count) override;

 private:
  cfb::Entry& entry_;
  bool writable_;
  uint64_t position_ = 0;
};

}  // namespace vornak
