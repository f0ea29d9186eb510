// Reading a compound file image: header, allocation tables, directory tree
// and stream contents, with every sector number, chain and size checked so
// that a damaged file is a clear ECompoundFileError in bounded time and memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persist/containers/cfb_directory.h"
#include "persist/containers/cfb_entry.h"

namespace vornak::cfb {

class ImageReader {
 public:
  // Checks the header and reads the FAT, mini FAT, mini stream and directory.
  // fileName is for messages: "<name> is not a compound file".
  ImageReader(std::string image, std::string_view fileName);

  // The storages and streams under the root; stream contents stay unread.
  std::unique_ptr<Entry> ReadTree() const;
  // The content of a stream entry read by ReadTree.
  std::string ReadStream(const Entry& stream) const;

 private:
  void ReadHeader(std::string_view fileName);
  void ReadFat();
  void ReadMiniFat();
  void ReadDirectory();
  std::vector<uint32_t> FatSectorNumbers() const;
  std::vector<uint32_t> Chain(const std::vector<uint32_t>& table, uint32_t start, uint64_t units) const;
  std::string ReadSectors(const std::vector<uint32_t>& chain) const;
  std::string ReadChainBytes(uint32_t start, uint64_t size) const;
  std::string_view Sector(uint32_t sector) const;
  void AddChildren(const DirEntryRecord& storage, Entry& into, std::vector<bool>& seen,
                   std::vector<std::pair<uint32_t, Entry*>>& storages) const;

  std::string image_;
  uint16_t majorVersion_ = 3;
  uint32_t sectorSize_ = 512;
  uint64_t sectorCount_ = 0;  // sectors present in the file (a short last one counts)
  uint32_t fatSectors_ = 0;
  uint32_t firstDirSector_ = kEndOfChain;
  uint32_t firstMiniFatSector_ = kEndOfChain;
  uint32_t firstDifatSector_ = kEndOfChain;
  uint32_t difatSectors_ = 0;
  std::vector<uint32_t> fat_;
  std::vector<uint32_t> miniFat_;
  std::string miniStream_;
  std::vector<DirEntryRecord> directory_;
};

}  // namespace vornak::cfb
