// The compound file format (structured storage): constants, the header's
// byte layout, and little-endian access.  All numbers are little-endian.
//
//   file       := header sector*            (sector i starts at (i+1) * sectorSize)
//   header     := signature:8  D0 CF 11 E0 A1 B1 1A E1
//                 clsid:16     zero
//                 minor:u16    0x003E
//                 major:u16    3 (512-byte sectors) | 4 (4096-byte sectors)
//                 byteOrder:u16 0xFFFE
//                 sectorShift:u16 9 | 12     miniSectorShift:u16 6
//                 reserved:6
//                 dirSectors:u32   (0 in version 3)
//                 fatSectors:u32   firstDirSector:u32   transaction:u32
//                 miniCutoff:u32   4096
//                 firstMiniFatSector:u32   miniFatSectors:u32
//                 firstDifatSector:u32     difatSectors:u32
//                 difat:u32[109]           the first FAT sector numbers
//                 (version 4: zero padding to 4096 bytes)
//   FAT        := u32 per sector: the next sector of its chain, or a mark below
//   DIFAT sector := u32[sectorSize/4 - 1] FAT sector numbers, next:u32
//   mini FAT   := u32 per 64-byte mini sector of the mini stream
//   directory  := 128-byte entries, see cfb_directory.h
//
// Streams below miniCutoff bytes live in the mini stream (the root entry's
// own stream, in 64-byte mini sectors chained by the mini FAT); larger ones
// in sectors chained by the FAT.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vornak::cfb {

inline constexpr std::array<uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
inline constexpr uint32_t kHeaderSize = 512;  // the meaningful part of the header
inline constexpr uint32_t kHeaderDifatCount = 109;
inline constexpr uint32_t kMiniSectorSize = 64;
inline constexpr uint32_t kMiniStreamCutoff = 4096;
inline constexpr uint32_t kDirEntrySize = 128;

// Sector numbers with a meaning of their own (stored values: frozen).
inline constexpr uint32_t kMaxRegularSector = 0xFFFFFFFA;
inline constexpr uint32_t kDifatSector = 0xFFFFFFFC;  // DIFSECT: holds DIFAT
inline constexpr uint32_t kFatSector = 0xFFFFFFFD;    // FATSECT: holds FAT
inline constexpr uint32_t kEndOfChain = 0xFFFFFFFE;   // ENDOFCHAIN
inline constexpr uint32_t kFreeSector = 0xFFFFFFFF;   // FREESECT
inline constexpr uint32_t kNoStream = 0xFFFFFFFF;     // NOSTREAM: no directory entry

// Header field offsets.
namespace header {
inline constexpr size_t kMinorVersion = 24;
inline constexpr size_t kMajorVersion = 26;
inline constexpr size_t kByteOrder = 28;
inline constexpr size_t kSectorShift = 30;
inline constexpr size_t kMiniSectorShift = 32;
inline constexpr size_t kDirSectors = 40;
inline constexpr size_t kFatSectors = 44;
inline constexpr size_t kFirstDirSector = 48;
inline constexpr size_t kMiniStreamCutoff = 56;
inline constexpr size_t kFirstMiniFatSector = 60;
inline constexpr size_t kMiniFatSectors = 64;
inline constexpr size_t kFirstDifatSector = 68;
inline constexpr size_t kDifatSectors = 72;
inline constexpr size_t kDifat = 76;
}  // namespace header

inline uint16_t GetU16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}
inline uint32_t GetU32(std::string_view bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
  return v;
}
inline uint64_t GetU64(std::string_view bytes, size_t at) {
  return GetU32(bytes, at) | static_cast<uint64_t>(GetU32(bytes, at + 4)) << 32;
}
inline void PutU16(std::string& bytes, size_t at, uint16_t v) {
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>(v >> 8);
}
inline void PutU32(std::string& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline void PutU64(std::string& bytes, size_t at, uint64_t v) {
  PutU32(bytes, at, static_cast<uint32_t>(v));
  PutU32(bytes, at + 4, static_cast<uint32_t>(v >> 32));
}

}  // namespace vornak::cfb
