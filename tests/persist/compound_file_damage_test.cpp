// Damaged and unusual compound files: every fault is a clear error in
// bounded time and memory, and layouts other writers use still open.
#include <gtest/gtest.h>

#include <functional>

#include "container_test_support.h"
#include "persist/containers/cfb_entry.h"
#include "persist/containers/cfb_format.h"
#include "persist/containers/compound_file.h"
#include "persist/containers/container_errors.h"

namespace vornak {
namespace {

using namespace vornak::cfb;
using test::PatternBytes;

// Opens the image and reads every stream and the whole tree.
void OpenAndReadAll(const std::string& image) {
  auto file = CompoundFile::FromImage(image, "bad.GJW");
  for (const auto& info : file->ListStreams()) {
    // A path holding a slash lies inside a storage and is skipped, so only top-level streams are
    // read.
    if (info.path.find('/') != std::string::npos) continue;
    auto stream = file->OpenStream(info.path);
    // The buffer is sized from the stream size that the directory records.
    std::string bytes(stream->Size(), '\0');
    stream->ReadExact(bytes.data(), bytes.size());
  }
  file->Image();
}

// Our own layout: FAT in sector 0, then directory, mini FAT, mini stream and
// the 5000-byte "Data"; entry 1 is "Data", 2 is "Info" (the tree's top,
// with "Data" on its left).
struct GoodFile {
  // The bytes of a file written by CompoundFile, which each case damages in place.
  std::string image;
  // The header fills the first 512 bytes, so sector n starts at (n + 1) * 512, and each entry is
  // 128 bytes. With the directory in sector 1, entry 2 starts at 2 * 512 + 256 = 1280.
  size_t DirEntry(int id) const { return (GetU32(image, header::kFirstDirSector) + 1) * 512 + id * 128; }
  // Offset 116 of an entry holds its start sector, as PutEntry below writes it.
  uint32_t DataStart() const { return GetU32(image, DirEntry(1) + 116); }
  // This holds only while the FAT sits in sector 0, which begins at 512; each FAT entry is 4
  // bytes.
  size_t FatEntry(uint32_t sector) const { return 512 + 4 * sector; }
  // The mini FAT is found through the header in the same way, again with 4 bytes per entry.
  size_t MiniFatEntry(uint32_t sector) const {
    return (GetU32(image, header::kFirstMiniFatSector) + 1) * 512 + 4 * sector;
  }
};

// Data, at 5000 bytes, is above the 4096-byte mini stream cut-off and takes ten 512-byte sectors,
// while Info, at 100 bytes, goes into the mini stream. The cases rely on Data's sectors lying one
// after another, so DataStart() + 3 is inside its chain.
GoodFile MakeGoodFile() {
  auto file = CompoundFile::Create("good.GJW");
  file->CreateStream("Data")->Write(PatternBytes(5000));
  file->CreateStream("Info")->Write(PatternBytes(100));
  return {file->Image()};
}

TEST(CompoundFileDamage, TheGoodFileReads) { EXPECT_NO_THROW(OpenAndReadAll(MakeGoodFile().image)); }

TEST(CompoundFileDamage, EveryFaultIsAClearError) {
  struct Case {
    const char* name;
    // Offsets inside an entry follow PutEntry: 64 name length, 66 type, 68 left, 72 right, 76
    // child, 116 start and 120 size. Entry 0 is the root, and its size is that of the mini stream.
    // Entry 3 is unused. Setting Data's left to 2 makes Info, its parent, also its child.
    std::function<void(GoodFile&)> damage;
  } cases[] = {
      {"signature", [](GoodFile& f) { f.image[0] = 0; }},
      {"sector size", [](GoodFile& f) { PutU16(f.image, header::kSectorShift, 10); }},
      {"byte order", [](GoodFile& f) { PutU16(f.image, header::kByteOrder, 0xFEFF); }},
      {"absurd FAT sector count", [](GoodFile& f) { PutU32(f.image, header::kFatSectors, 0x7FFFFFFF); }},
      {"FAT larger than its DIFAT", [](GoodFile& f) { PutU32(f.image, header::kFatSectors, 12); }},
      {"FAT sector out of range", [](GoodFile& f) { PutU32(f.image, header::kDifat, 0x00FFFFFF); }},
      {"directory out of range", [](GoodFile& f) { PutU32(f.image, header::kFirstDirSector, 5000); }},
      {"directory chain loops",
       [](GoodFile& f) {
         // The FAT link of the directory's first sector is made to point back to that same sector.
         uint32_t dir = GetU32(f.image, header::kFirstDirSector);
         PutU32(f.image, f.FatEntry(dir), dir);
       }},
      {"stream chain loops", [](GoodFile& f) { PutU32(f.image, f.FatEntry(f.DataStart() + 3), f.DataStart()); }},
      {"stream chain leaves the file",
       [](GoodFile& f) { PutU32(f.image, f.FatEntry(f.DataStart() + 3), 0x00FFFFFF); }},
      {"stream chain ends on a FAT mark",
       [](GoodFile& f) { PutU32(f.image, f.FatEntry(f.DataStart() + 3), kFatSector); }},
      {"absurd stream size", [](GoodFile& f) { PutU32(f.image, f.DirEntry(1) + 120, 0x7FFFFFFF); }},
      {"mini stream larger than its chain", [](GoodFile& f) { PutU32(f.image, f.DirEntry(2) + 120, 4000); }},
      {"absurd mini stream", [](GoodFile& f) { PutU32(f.image, f.DirEntry(0) + 120, 0x7FFFFFF0); }},
      {"mini chain loops", [](GoodFile& f) { PutU32(f.image, f.MiniFatEntry(0), 0); }},
      {"child points nowhere", [](GoodFile& f) { PutU32(f.image, f.DirEntry(0) + 76, 999); }},
      {"siblings loop", [](GoodFile& f) { PutU32(f.image, f.DirEntry(1) + 68, 2); }},
      {"sibling is the root", [](GoodFile& f) { PutU32(f.image, f.DirEntry(1) + 68, 0); }},
      {"sibling is an empty entry", [](GoodFile& f) { PutU32(f.image, f.DirEntry(1) + 72, 3); }},
      {"unknown entry type", [](GoodFile& f) { f.image[f.DirEntry(1) + 66] = 7; }},
      {"bad name length", [](GoodFile& f) { PutU16(f.image, f.DirEntry(1) + 64, 200); }},
      {"first entry not the root", [](GoodFile& f) { f.image[f.DirEntry(0) + 66] = 1; }},
      {"truncated to the header", [](GoodFile& f) { f.image.resize(512); }},
      {"truncated in the middle", [](GoodFile& f) { f.image.resize(f.image.size() / 2); }},
      {"shorter than a header", [](GoodFile& f) { f.image.resize(100); }},
  };
  // Each case starts from a fresh file, so damages never combine.
  for (const auto& c : cases) {
    GoodFile file = MakeGoodFile();
    c.damage(file);
    try {
      OpenAndReadAll(file.image);
      // This is reached only when every read succeeded; an exception of another type escapes the
      // catch and fails the test too.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ECompoundFileError& error) {
      std::string message = error.what();
      // Either message is accepted: one says the image is not a compound file at all, the other
      // says it is a damaged one.
      EXPECT_TRUE(message.find("复合文件已损坏") != std::string::npos || message.find("不是复合文件") != std::string::npos) << c.name << ": " << message;
    }
  }
}

// ---- A layout of another writer: version 4 (4096-byte sectors), a storage
// with a stream inside, red siblings, an empty stream whose start sector is
// 0 rather than ENDOFCHAIN, a CLSID and times on the root.

void PutEntry(std::string& image, size_t at, std::u16string name, EntryType type, uint8_t color, uint32_t left,
              uint32_t right, uint32_t child, uint32_t start, uint64_t size) {
  // The name is stored as UTF-16 code units of two bytes each. The length counts bytes including
  // the terminating zero, so "Root Entry" gives 22.
  for (size_t i = 0; i < name.size(); ++i) PutU16(image, at + 2 * i, name[i]);
  PutU16(image, at + 64, static_cast<uint16_t>(2 * name.size() + 2));
  image[at + 66] = static_cast<char>(type);
  image[at + 67] = static_cast<char>(color);
  PutU32(image, at + 68, left);
  PutU32(image, at + 72, right);
  PutU32(image, at + 76, child);
  PutU32(image, at + 116, start);
  PutU64(image, at + 120, size);
}

// The image is seven sector-sized slots. The header takes the first, padded to 4096 bytes. Then
// come the FAT in sector 0, the directory in 1, the mini FAT in 2, the mini stream in 3 and Data
// in 4 and 5, so data must fit in 8192 bytes and info in 4096.
std::string MakeVersion4File(const std::string& info, const std::string& data) {
  constexpr size_t kSector = 4096;
  std::string image(7 * kSector, '\0');
  auto sector = [&](int n) { return (n + 1) * kSector; };
  std::copy(kSignature.begin(), kSignature.end(), image.begin());
  PutU16(image, header::kMinorVersion, 0x3E);
  PutU16(image, header::kMajorVersion, 4);
  PutU16(image, header::kByteOrder, 0xFFFE);
  // Shift 12 gives 4096-byte sectors, and shift 6 gives 64-byte mini sectors.
  PutU16(image, header::kSectorShift, 12);
  PutU16(image, header::kMiniSectorShift, 6);
  PutU32(image, header::kDirSectors, 1);
  PutU32(image, header::kFatSectors, 1);
  PutU32(image, header::kFirstDirSector, 1);
  PutU32(image, header::kMiniStreamCutoff, 4096);
  PutU32(image, header::kFirstMiniFatSector, 2);
  PutU32(image, header::kMiniFatSectors, 1);
  PutU32(image, header::kFirstDifatSector, kEndOfChain);
  // The header's first DIFAT slot names FAT sector 0, and the rest are marked free; there are no
  // further DIFAT sectors.
  for (uint32_t i = 0; i < kHeaderDifatCount; ++i) PutU32(image, header::kDifat + 4 * i, i == 0 ? 0 : kFreeSector);
  // FAT: itself, directory, mini FAT, mini stream, then "Data" in 4 and 5.
  std::fill(image.begin() + sector(0), image.begin() + sector(1), '\xFF');
  uint32_t fat[] = {kFatSector, kEndOfChain, kEndOfChain, kEndOfChain, 5, kEndOfChain};
  for (uint32_t i = 0; i < std::size(fat); ++i) PutU32(image, sector(0) + 4 * i, fat[i]);
  // Directory: root, Info (top, black), Data (red), ObjectPool (red) with Inner.
  for (uint32_t i = 0; i < 32; ++i) {
    // Unused entries get no links, so only the five entries written below are reachable.
    for (size_t field : {68, 72, 76}) PutU32(image, sector(1) + 128 * i + field, kNoStream);
  }
  size_t dir = sector(1);
  // The size is rounded up to whole 64-byte mini sectors, so 100 bytes take 2.
  uint32_t miniSectors = static_cast<uint32_t>((info.size() + 63) / 64);
  // The root's start and size describe the mini stream: sector 3 and 2 * 64 = 128 bytes for a
  // 100-byte info.
  PutEntry(image, dir, u"Root Entry", EntryType::Root, 1, kNoStream, kNoStream, 1, 3, miniSectors * 64);
  image[dir + 80] = 0x06;                          // a CLSID
  PutU64(image, dir + 108, 0x01D9000000000000ull);  // a modification time
  // Info is the top of the root's tree, with Data on its left and ObjectPool on its right; its
  // start 0 is a mini sector.
  PutEntry(image, dir + 128, u"Info", EntryType::Stream, 1, 2, 3, kNoStream, 0, info.size());
  PutEntry(image, dir + 256, u"Data", EntryType::Stream, 0, kNoStream, kNoStream, kNoStream, 4, data.size());
  // The storage's child, entry 4, is Inner; a storage holds no data of its own.
  PutEntry(image, dir + 384, u"ObjectPool", EntryType::Storage, 0, kNoStream, kNoStream, 4, 0, 0);
  // Inner is the empty stream whose start sector is 0.
  PutEntry(image, dir + 512, u"Inner", EntryType::Stream, 1, kNoStream, kNoStream, kNoStream, 0, 0);
  // Mini FAT and mini stream.
  std::fill(image.begin() + sector(2), image.begin() + sector(3), '\xFF');
  // Each mini sector is linked to the next, and the last ends the chain: with 2 sectors, 0 → 1 and
  // 1 → end of chain.
  for (uint32_t i = 0; i < miniSectors; ++i) PutU32(image, sector(2) + 4 * i, i + 1 < miniSectors ? i + 1 : kEndOfChain);
  image.replace(sector(3), info.size(), info);
  image.replace(sector(4), data.size(), data);
  return image;
}

TEST(CompoundFileDamage, Version4FilesWithStoragesOpen) {
  std::string info = PatternBytes(100, 1), data = PatternBytes(5000, 2);
  auto file = CompoundFile::FromImage(MakeVersion4File(info, data), "v4.GJW");
  auto list = file->ListStreams();
  // Streams inside a storage are listed with their path, and the list comes sorted: Data, Info,
  // then ObjectPool/Inner.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].path, "Data");
  EXPECT_EQ(list[1].path, "Info");
  EXPECT_EQ(list[2].path, "ObjectPool/Inner");
  auto read = [&](const char* name) {
    auto stream = file->OpenStream(name);
    std::string bytes(stream->Size(), '\0');
    stream->ReadExact(bytes.data(), bytes.size());
    return bytes;
  };
  EXPECT_EQ(read("Info"), info);
  EXPECT_EQ(read("Data"), data);

  // Written again (as version 3), the storage and its stream are kept.
  auto again = CompoundFile::FromImage(file->Image(), "again.GJW");
  auto listAgain = again->ListStreams();
  ASSERT_EQ(listAgain.size(), 3u);
  EXPECT_EQ(listAgain[2].path, "ObjectPool/Inner");
  // The size of Data survives the rewrite.
  EXPECT_EQ(again->ListStreams()[0].size, data.size());
}

// The last sector of a file may be cut short by some writers.
TEST(CompoundFileDamage, AShortLastSectorReadsAsZeros) {
  auto file = CompoundFile::Create("short.GJW");
  file->CreateStream("Data")->Write(PatternBytes(5000));
  std::string image = file->Image();
  // 5000 % 512 = 392, so 120 padding bytes are cut from the last sector, which belongs to Data
  // here.
  image.resize(image.size() - (512 - 5000 % 512));
  auto back = CompoundFile::FromImage(image, "short.GJW");
  auto stream = back->OpenStream("Data");
  std::string bytes(stream->Size(), '\0');
  stream->ReadExact(bytes.data(), bytes.size());
  // Only padding was cut, so the stream's bytes come back whole.
  EXPECT_EQ(bytes, PatternBytes(5000));
}

}  // namespace
}  // namespace vornak
