/*
 * Tests CompoundFile, which holds named streams in one file. Each stream is written through
 * CreateStream and committed on its own, and the file's own Commit then writes the whole file.
 * Files are read back through Open, or through FromImage from an in-memory image. The helpers wrap
 * the create-write-commit and open-read steps, so each test states only names and bytes. Later
 * tests parse the raw image with the cfb header and directory helpers to check the sibling tree's
 * red-black rules and name order, and use a large stream to check the DIFAT.
 */
#include "persist/containers/compound_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "container_test_support.h"
#include "persist/containers/cfb_directory.h"
#include "persist/containers/cfb_format.h"
#include "persist/containers/container_errors.h"

namespace vornak {
namespace {

using test::PatternBytes;
using test::ScratchDir;

// Sizes the buffer from Size() and reads from the current position, so it returns the whole stream
// only when the position is at the start; StreamsSeekAndResize seeks to 0 first for this reason.
std::string ReadAll(ByteStream& stream) {
  std::string bytes(stream.Size(), '\0');
  stream.ReadExact(bytes.data(), bytes.size());
  return bytes;
}

// The stream's Commit hands its bytes to the file in memory; the file's own Commit is still needed
// before anything reaches the disk.
void WriteStream(CompoundFile& file, std::string_view name, std::string_view bytes) {
  auto stream = file.CreateStream(name);
  stream->Write(bytes);
  stream->Commit();
}

std::string ReadStream(CompoundFile& file, std::string_view name) {
  auto stream = file.OpenStream(name);
  return ReadAll(*stream);
}

// Sizes around the mini stream cut-off and the sector sizes.
TEST(CompoundFile, StreamsOfEverySizeRoundTrip) {
  ScratchDir dir;
  std::map<std::string, std::string> streams;
  // Each size is used both as the stream's length and as its pattern seed, so no two streams hold
  // the same bytes and a stream read from another's sectors would not compare equal.
  for (size_t size : {0, 1, 63, 64, 65, 511, 512, 4095, 4096, 4097, 70000}) {
    streams["S" + std::to_string(size)] = PatternBytes(size, static_cast<uint32_t>(size));
  }
  auto file = CompoundFile::Create(dir / "a.GJW");
  for (const auto& [name, bytes] : streams) WriteStream(*file, name, bytes);
  file->Commit();

  auto back = CompoundFile::Open(dir / "a.GJW", CompoundFile::Mode::ReadOnly);
  for (const auto& [name, bytes] : streams) EXPECT_EQ(ReadStream(*back, name), bytes) << name;
  EXPECT_EQ(back->ListStreams().size(), streams.size());
  // A committed file is a whole number of 512-byte sectors.
  EXPECT_EQ(std::filesystem::file_size(dir / "a.GJW") % 512, 0u);
}

TEST(CompoundFile, StreamNamesCompareCaseInsensitively) {
  auto file = CompoundFile::Create("unused.GJW");
  WriteStream(*file, "Data", "one");
  WriteStream(*file, "DATA", "two");  // replaces
  EXPECT_EQ(file->ListStreams().size(), 1u);
  // A third spelling still finds the replaced stream, so both creating and opening fold case.
  EXPECT_EQ(ReadStream(*file, "data"), "two");
  // Opening an absent name throws rather than returning an empty handle.
  EXPECT_THROW(file->OpenStream("Info"), ECompoundFileError);
}

TEST(CompoundFile, BadStreamNamesAreRefused) {
  auto file = CompoundFile::Create("unused.GJW");
  // Empty names, names containing /, \, : or !, and a 32-character name are refused; the
  // 31-character name below is accepted, so the limit falls between the two.
  for (const std::string& name : std::vector<std::string>{"", "a/b", "a\\b", "a:b", "a!b", std::string(32, 'x')}) {
    EXPECT_THROW(file->CreateStream(name), ECompoundFileError) << name;
  }
  EXPECT_NO_THROW(file->CreateStream(std::string(31, 'x')));
  EXPECT_NO_THROW(file->CreateStream("数据"));
}

// A name this program would not create (another writer's) opens and is kept.
TEST(CompoundFile, ForeignNamesAreKept) {
  auto file = CompoundFile::Create("unused.GJW");
  WriteStream(*file, "oddXname", "odd");
  // Names are stored as two-byte characters with the low byte first, so 'X' followed by a zero
  // byte and then 'n' locates the stored name; overwriting the X with ':' gives a name
  // CreateStream would refuse.
  std::string image = file->Image();
  size_t at = image.find(std::string("X\0n\0", 4));
  ASSERT_NE(at, std::string::npos);
  image[at] = ':';
  auto foreign = CompoundFile::FromImage(image, "foreign.GJW");
  EXPECT_EQ(ReadStream(*foreign, "odd:name"), "odd");
  // A second pass through Image shows that the foreign name also survives being written back, not
  // only being read.
  auto again = CompoundFile::FromImage(foreign->Image(), "again.GJW");
  EXPECT_EQ(ReadStream(*again, "odd:name"), "odd");
}

TEST(CompoundFile, ReadWriteKeepsOtherStreamsAndReplacesOne) {
  ScratchDir dir;
  auto file = CompoundFile::Create(dir / "p.GJW");
  WriteStream(*file, "Info", "head");
  WriteStream(*file, "Data", PatternBytes(9000));
  file->Commit();

  auto rw = CompoundFile::Open(dir / "p.GJW", CompoundFile::Mode::ReadWrite);
  // Replacing the 9000-byte Data with 8 bytes in read-write mode must leave Info untouched.
  WriteStream(*rw, "Data", "new data");
  rw->Commit();

  auto back = CompoundFile::Open(dir / "p.GJW", CompoundFile::Mode::ReadOnly);
  EXPECT_EQ(ReadStream(*back, "Info"), "head");
  EXPECT_EQ(ReadStream(*back, "Data"), "new data");
}

TEST(CompoundFile, ReadOnlyFilesRefuseChanges) {
  ScratchDir dir;
  auto file = CompoundFile::Create(dir / "r.GJW");
  WriteStream(*file, "Data", "x");
  file->Commit();
  auto ro = CompoundFile::Open(dir / "r.GJW", CompoundFile::Mode::ReadOnly);
  // Read-only mode refuses at every level: creating a stream, committing the file, and writing
  // through an opened stream.
  EXPECT_THROW(ro->CreateStream("Data"), ECompoundFileError);
  EXPECT_THROW(ro->Commit(), ECompoundFileError);
  auto stream = ro->OpenStream("Data");
  EXPECT_THROW(stream->Write("y"), ECompoundFileError);
}

TEST(CompoundFile, NothingReachesTheDiskBeforeCommit) {
  ScratchDir dir;
  auto file = CompoundFile::Create(dir / "n.GJW");
  WriteStream(*file, "Data", "x");
  // Create only builds the file in memory; the path does not exist until Commit.
  EXPECT_FALSE(std::filesystem::exists(dir / "n.GJW"));
}

// A save that cannot be completed leaves the old file as it was and no
// scratch file behind.
TEST(CompoundFile, FailedSaveLeavesTheOldFileIntact) {
  ScratchDir dir;
  auto file = CompoundFile::Create(dir / "old.GJW");
  WriteStream(*file, "Data", "old");
  file->Commit();
  std::filesystem::create_directory(dir / "sub");
  auto moved = CompoundFile::Create(dir / "sub" / "x.GJW");
  WriteStream(*moved, "Data", "new");
  // Without write permission on sub, committing a file inside it must fail.
  std::filesystem::permissions(dir / "sub", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root bypasses permission bits, so the check is skipped when running as root.
  if (::geteuid() != 0) {
    EXPECT_THROW(moved->Commit(), EFileError);
  }
  // Write permission is restored before the next case uses the scratch folder.
  std::filesystem::permissions(dir / "sub", std::filesystem::perms::owner_all);

  // A directory in the way of the rename: the old "file" stays untouched.
  std::filesystem::create_directory(dir / "blocked.GJW");
  // Create succeeds on a path that is a directory, because nothing touches the disk until Commit,
  // which then fails.
  auto blocked = CompoundFile::Create(dir / "blocked.GJW");
  WriteStream(*blocked, "Data", "new");
  EXPECT_THROW(blocked->Commit(), EFileError);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "blocked.GJW"));
  size_t entries = 0;
  // Counts every entry in the scratch folder; a temporary file left by either failed commit would
  // push the count above three.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 3u);  // old.GJW, sub, blocked.GJW: no scratch files
  auto old = CompoundFile::Open(dir / "old.GJW", CompoundFile::Mode::ReadOnly);
  EXPECT_EQ(ReadStream(*old, "Data"), "old");
}

TEST(CompoundFile, SavingThroughASymbolicLinkReplacesItsTarget) {
  ScratchDir dir;
  auto file = CompoundFile::Create(dir / "real.GJW");
  WriteStream(*file, "Data", "old");
  file->Commit();
  std::filesystem::create_symlink(dir / "real.GJW", dir / "link.GJW");
  // Committing through the link must write the target and leave link.GJW a symbolic link rather
  // than a regular file in its place.
  auto rw = CompoundFile::Open(dir / "link.GJW", CompoundFile::Mode::ReadWrite);
  WriteStream(*rw, "Data", "new");
  rw->Commit();
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.GJW"));
  auto back = CompoundFile::Open(dir / "real.GJW", CompoundFile::Mode::ReadOnly);
  EXPECT_EQ(ReadStream(*back, "Data"), "new");
}

TEST(CompoundFile, MissingOrForeignFilesAreClearErrors) {
  ScratchDir dir;
  // A missing path is a plain file error, while an existing file that is not a compound file
  // raises ECompoundFileError.
  EXPECT_THROW(CompoundFile::Open(dir / "none.GJW", CompoundFile::Mode::ReadOnly), EFileError);
  std::ofstream(dir / "text.GJW") << "object: TGjProjectFile\r\nend\r\n";
  try {
    CompoundFile::Open(dir / "text.GJW", CompoundFile::Mode::ReadOnly);
    // Reached only if Open did not throw.
    FAIL();
  } catch (const ECompoundFileError& error) {
    // The message must contain the phrase meaning "is not a compound file".
    EXPECT_NE(std::string(error.what()).find("不是复合文件"), std::string::npos);
  }
}

// ---- The directory's red-black tree

struct ParsedDirectory {
  std::vector<cfb::DirEntryRecord> records;
};

// Reads the directory straight from the image. Sector s starts at byte (s + 1) * 512 because the
// header fills the first 512 bytes, and each sector holds four 128-byte entries. The chain is
// followed through the 128 four-byte slots of the first FAT sector; for example, directory sector
// 2 starts at byte 1536.
ParsedDirectory ParseDirectory(const std::string& image) {
  uint32_t first = cfb::GetU32(image, cfb::header::kFirstDirSector);
  std::vector<uint32_t> fat;  // first FAT sector only: enough for small files
  uint32_t fatSector = cfb::GetU32(image, cfb::header::kDifat);
  for (int i = 0; i < 128; ++i) fat.push_back(cfb::GetU32(image, (fatSector + 1) * 512 + 4 * i));
  ParsedDirectory dir;
  for (uint32_t s = first; s != cfb::kEndOfChain; s = fat[s]) {
    for (int i = 0; i < 4; ++i) {
      dir.records.push_back(cfb::ParseDirEntry(std::string_view(image).substr((s + 1) * 512 + i * 128, 128), 3));
    }
  }
  return dir;
}

// Black height of a sibling tree; -1 when a rule is broken.
int CheckRedBlack(const ParsedDirectory& dir, uint32_t id, bool parentRed, std::vector<std::u16string>& inOrder) {
  // An empty child has black height 0. Names are appended between the left and right walks, so
  // inOrder ends up in tree order for the caller to check.
  if (id == cfb::kNoStream) return 0;
  const auto& node = dir.records[id];
  bool red = node.color == cfb::EntryColor::Red;
  if (red && parentRed) return -1;
  int left = CheckRedBlack(dir, node.left, red, inOrder);
  inOrder.push_back(node.name);
  int right = CheckRedBlack(dir, node.right, red, inOrder);
  // Both subtrees must report the same black height, and any -1 from below is passed upward.
  if (left < 0 || right < 0 || left != right) return -1;
  // Only black nodes add one: a black root with two red leaves gets 0 from each leaf and returns
  // 1.
  return left + (red ? 0 : 1);
}

TEST(CompoundFile, SiblingsFormAValidRedBlackTreeInNameOrder) {
  for (int count : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 33, 100}) {
    auto file = CompoundFile::Create("unused.GJW");
    // 7919 shares no factor with 1000, so the names are distinct for every count tested and arrive
    // out of sorted order; for example, i = 1 gives n919 and i = 2 gives n838.
    for (int i = 0; i < count; ++i) WriteStream(*file, "n" + std::to_string(i * 7919 % 1000), "x");
    ParsedDirectory dir = ParseDirectory(file->Image());
    // Record 0 is the root entry, and its child points at the top of the sibling tree.
    uint32_t top = dir.records[0].child;
    ASSERT_NE(top, cfb::kNoStream);
    EXPECT_EQ(dir.records[top].color, cfb::EntryColor::Black) << count;
    std::vector<std::u16string> names;
    // A positive result means no rule was broken anywhere in the tree.
    EXPECT_GT(CheckRedBlack(dir, top, false, names), 0) << count;
    ASSERT_EQ(names.size(), static_cast<size_t>(count));
    // Strictly increasing names show that the walk is sorted and that no name repeats.
    for (size_t i = 1; i < names.size(); ++i) EXPECT_LT(cfb::CompareEntryNames(names[i - 1], names[i]), 0);
  }
}

TEST(CompoundFile, NameOrderIsLengthThenUpperCase) {
  // "Zz" is shorter than "aaa", so it sorts first even though Z follows a; names of equal length
  // then compare after upper-casing.
  EXPECT_LT(cfb::CompareEntryNames(u"Zz", u"aaa"), 0);
  EXPECT_LT(cfb::CompareEntryNames(u"Data", u"Info"), 0);
  EXPECT_EQ(cfb::CompareEntryNames(u"data", u"DATA"), 0);
}

// More than 109 FAT sectors need a DIFAT chain: about 7 MB of sectors.
TEST(CompoundFile, LargeFilesUseTheDifat) {
  ScratchDir dir;
  // 9 << 20 is 9 MiB, more than the 109 header FAT slots can map (109 × 128 entries × 512 bytes =
  // 7,143,424 bytes), so the file needs at least one DIFAT sector.
  std::string big = PatternBytes(9 << 20, 3);
  auto file = CompoundFile::Create(dir / "big.GJW");
  WriteStream(*file, "Data", big);
  WriteStream(*file, "Info", "small");
  file->Commit();
  // The 1 << 30 argument only bounds how much is read.
  std::string image = ReadWholeFile(dir / "big.GJW", 1u << 30);
  EXPECT_GT(cfb::GetU32(image, cfb::header::kFatSectors), 109u);
  EXPECT_GE(cfb::GetU32(image, cfb::header::kDifatSectors), 1u);
  auto back = CompoundFile::Open(dir / "big.GJW", CompoundFile::Mode::ReadOnly);
  EXPECT_EQ(ReadStream(*back, "Data"), big);
  EXPECT_EQ(ReadStream(*back, "Info"), "small");
}

TEST(CompoundFile, StreamsSeekAndResize) {
  auto file = CompoundFile::Create("unused.GJW");
  auto stream = file->CreateStream("Data");
  stream->Write("abcdef");
  stream->Seek(2);
  stream->Write("XY");
  // After the overwrite, abcdef has become abXYef, and SetSize(5) then cuts it to abXYe.
  stream->SetSize(5);
  // ReadAll reads Size() bytes from the current position, so the stream is first moved back to 0.
  stream->Seek(0);
  EXPECT_EQ(ReadAll(*stream), "abXYe");
  EXPECT_EQ(stream->Size(), 5u);
}

}  // namespace
}  // namespace vornak
