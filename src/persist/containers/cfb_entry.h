// The tree of storages and streams of a compound file as held in memory.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persist/containers/cfb_format.h"

namespace vornak::cfb {

// Directory entry types (stored values: frozen).
enum class EntryType : uint8_t { Empty = 0, Storage = 1, Stream = 2, Root = 5 };

// One storage, stream or the root.  A storage owns its children; a stream
// holds its content once read or written, and until then where it lies in
// the file it came from.
struct Entry {
  std::string name;  // UTF-8; at most 31 UTF-16 units
  EntryType type = EntryType::Stream;
  std::array<uint8_t, 16> clsid{};
  uint32_t stateBits = 0;
  uint64_t creationTime = 0;  // FILETIME, kept as read
  uint64_t modifiedTime = 0;
  std::vector<std::unique_ptr<Entry>> children;

  std::optional<std::string> data;  // a stream's content, when in memory
  uint32_t startSector = kEndOfChain;  // in the file read, while data is empty
  uint64_t size = 0;                   // likewise

  bool IsStorage() const { return type == EntryType::Storage || type == EntryType::Root; }
  uint64_t StreamSize() const { return data ? data->size() : size; }
};

}  // namespace vornak::cfb
