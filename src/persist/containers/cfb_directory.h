// Directory entries of a compound file and the ordering of names in the
// red-black trees that link siblings.
//
//   entry := name:u16[32]       UTF-16LE, zero-terminated, zero-padded
//            nameBytes:u16      bytes of the name with its terminator (<= 64)
//            type:u8            0 empty, 1 storage, 2 stream, 5 root
//            color:u8           0 red, 1 black
//            left:u32 right:u32 child:u32   entry numbers or NOSTREAM
//            clsid:16  stateBits:u32  created:u64  modified:u64
//            startSector:u32    first sector (root: of the mini stream)
//            size:u64           (version 3: only the low 32 bits count)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "persist/containers/cfb_entry.h"

namespace vornak::cfb {

enum class EntryColor : uint8_t { Red = 0, Black = 1 };

// One 128-byte entry as stored.
struct DirEntryRecord {
  std::u16string name;
  EntryType type = EntryType::Empty;
  EntryColor color = EntryColor::Black;
  uint32_t left = kNoStream;
  uint32_t right = kNoStream;
  uint32_t child = kNoStream;
  std::array<uint8_t, 16> clsid{};
  uint32_t stateBits = 0;
  uint64_t creationTime = 0;
  uint64_t modifiedTime = 0;
  uint32_t startSector = kEndOfChain;
  uint64_t size = 0;
};

// Decodes the entry at bytes[0..128).  An empty entry is returned as such;
// a used one with a bad type or name is ECompoundFileError.
DirEntryRecord ParseDirEntry(std::string_view bytes, uint16_t majorVersion);
// Encodes the entry into out[at..at+128).
void SerializeDirEntry(const DirEntryRecord& entry, std::string& out, size_t at);

// The order of sibling names: shorter first, then by upper-cased UTF-16 units.
int CompareEntryNames(std::u16string_view a, std::u16string_view b);

// UTF-8 name to UTF-16, unchecked (names read from a file stay as they are).
std::u16string EntryNameToUtf16(std::string_view utf8);
// The UTF-16 form of a name for a new entry; ECompoundFileError("Invalid
// stream name ...") when it is empty, longer than 31 units, or holds '/',
// '\\', ':', '!' or a zero.
std::u16string NewEntryName(std::string_view utf8);
std::string EntryNameToUtf8(std::u16string_view utf16);

}  // namespace vornak::cfb
