// Compound files against independent implementations: files written by gsf
// (libgsf) must open here, and files written here must list and read in gsf
// and in python's olefile (which is asked to refuse any defect).
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "container_test_support.h"
#include "persist/containers/compound_file.h"

namespace vornak {
namespace {

using test::PatternBytes;
using test::Quoted;
using test::RunCommand;
using test::ScratchDir;

// The file is written in binary mode, so the bytes reach it unchanged.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadStream(CompoundFile& file, std::string_view name) {
  auto stream = file.OpenStream(name);
  std::string bytes(stream->Size(), '\0');
  stream->ReadExact(bytes.data(), bytes.size());
  return bytes;
}

// Streams around the mini stream cut-off, an empty one and a large one.
std::map<std::string, std::string> SampleStreams() {
  // The sizes straddle the 4096-byte mini stream cut-off (4095 below, 4096 at it). They also
  // include a single 64-byte mini sector, an empty stream and one spanning many sectors.
  return {{"Info", PatternBytes(300, 1)},   {"Data", PatternBytes(200000, 2)},
          {"Edge", PatternBytes(4096, 3)},  {"Under", PatternBytes(4095, 4)},
          {"Empty", ""},                    {"Zz", PatternBytes(64, 5)}};
}

TEST(CompoundFileInterop, FilesWrittenByGsfOpen) {
  if (!test::HaveGsf()) GTEST_SKIP() << "gsf (libgsf-bin) is not installed";
  ScratchDir dir;
  auto streams = SampleStreams();
  // gsf createole names each stream after its file, so the command runs inside the scratch
  // directory with bare names.
  std::string command = "cd " + Quoted(dir.Path()) + " && gsf createole made.GJW";
  for (const auto& [name, bytes] : streams) {
    WriteFile(dir / name, bytes);
    command += " " + name;
  }
  ASSERT_TRUE(RunCommand(command + " >/dev/null 2>&1"));

  auto file = CompoundFile::Open(dir / "made.GJW", CompoundFile::Mode::ReadOnly);
  // Every stream gsf wrote is listed, and no others.
  EXPECT_EQ(file->ListStreams().size(), streams.size());
  for (const auto& [name, bytes] : streams) EXPECT_EQ(ReadStream(*file, name), bytes) << name;
}

TEST(CompoundFileInterop, FilesWrittenByGsfCanBeChangedAndStillOpenInGsf) {
  if (!test::HaveGsf()) GTEST_SKIP() << "gsf (libgsf-bin) is not installed";
  ScratchDir dir;
  WriteFile(dir / "Info", "head");
  WriteFile(dir / "Data", PatternBytes(10000));
  ASSERT_TRUE(RunCommand("cd " + Quoted(dir.Path()) + " && gsf createole p.GJW Info Data >/dev/null 2>&1"));
  auto file = CompoundFile::Open(dir / "p.GJW", CompoundFile::Mode::ReadWrite);
  // Creating a stream under an existing name replaces its content, and Commit writes the change
  // back to the file.
  file->CreateStream("Data")->Write("replaced");
  file->Commit();
  EXPECT_EQ(RunCommand("gsf cat " + Quoted(dir / "p.GJW") + " Data"), "replaced");
  // The untouched stream reads as before.
  EXPECT_EQ(RunCommand("gsf cat " + Quoted(dir / "p.GJW") + " Info"), "head");
}

void WriteSample(const std::filesystem::path& path, const std::map<std::string, std::string>& streams) {
  auto file = CompoundFile::Create(path);
  for (const auto& [name, bytes] : streams) file->CreateStream(name)->Write(bytes);
  // Nothing reaches the path until Commit.
  file->Commit();
}

TEST(CompoundFileInterop, FilesWrittenHereListAndReadInGsf) {
  if (!test::HaveGsf()) GTEST_SKIP() << "gsf (libgsf-bin) is not installed";
  ScratchDir dir;
  auto streams = SampleStreams();
  WriteSample(dir / "ours.GJW", streams);
  auto listing = RunCommand("gsf list " + Quoted(dir / "ours.GJW"));
  ASSERT_TRUE(listing);
  for (const auto& [name, bytes] : streams) {
    // gsf list prints the size before the name, so that pair is searched for.
    EXPECT_NE(listing->find(std::to_string(bytes.size()) + " " + name), std::string::npos) << *listing;
    EXPECT_EQ(RunCommand("gsf cat " + Quoted(dir / "ours.GJW") + " " + name), bytes) << name;
  }
}

// olefile with raise_defects=DEFECT_INCORRECT raises on anything the format
// does not allow; it copies every stream out for comparison.
constexpr const char* kOlefileDump = R"PY(
import olefile, sys, os
ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
for entry in ole.listdir(streams=True, storages=False):
    name = '/'.join(entry)
    with open(os.path.join(sys.argv[2], 'out_' + name), 'wb') as out:
        out.write(ole.openstream(entry).read())
    print(name, ole.get_size(entry))
)PY";

void CheckWithOlefile(const ScratchDir& dir, const std::string& fileName,
                      const std::map<std::string, std::string>& streams) {
  auto python = test::PythonWithOlefile();
  // GTEST_SKIP only returns from this helper, so the calling test goes on after it.
  if (!python) GTEST_SKIP() << "python3 olefile is not installed";
  WriteFile(dir / "dump.py", kOlefileDump);
  auto printed = RunCommand(*python + " " + Quoted(dir / "dump.py") + " " + Quoted(dir / fileName) + " " +
                            Quoted(dir.Path()) + " 2>&1");
  ASSERT_TRUE(printed) << "olefile refused the file";
  for (const auto& [name, bytes] : streams) {
    EXPECT_NE(printed->find(name + " " + std::to_string(bytes.size())), std::string::npos) << *printed;
    // The script copied each stream to out_<name> in the scratch directory.
    std::ifstream in(dir / ("out_" + name), std::ios::binary);
    std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(back, bytes) << name;
  }
}

TEST(CompoundFileInterop, FilesWrittenHereReadInOlefile) {
  ScratchDir dir;
  auto streams = SampleStreams();
  WriteSample(dir / "ours.GJW", streams);
  CheckWithOlefile(dir, "ours.GJW", streams);
}

TEST(CompoundFileInterop, LargeFilesWithADifatReadInOlefileAndGsf) {
  ScratchDir dir;
  // 9 << 20 is 9437184 bytes, or 18432 sectors of 512. At 128 entries per FAT sector, that needs
  // at least 144 FAT sectors, more than the header's 109 DIFAT slots, so a DIFAT sector is needed.
  std::map<std::string, std::string> streams{{"Data", PatternBytes(9 << 20, 9)}, {"Info", "head"}};
  WriteSample(dir / "big.GJW", streams);
  CheckWithOlefile(dir, "big.GJW", streams);
  if (test::HaveGsf()) {
    EXPECT_EQ(RunCommand("gsf cat " + Quoted(dir / "big.GJW") + " Data"), streams["Data"]);
  }
}

TEST(CompoundFileInterop, ManyStreamsReadInOlefile) {
  ScratchDir dir;
  std::map<std::string, std::string> streams;
  // 37 and 101 share no factor, so i * 37 % 101 gives 40 distinct names in an order unlike
  // creation; the sizes run from 0 to 11700 bytes, across the cut-off.
  for (int i = 0; i < 40; ++i) streams["S" + std::to_string(i * 37 % 101)] = PatternBytes(i * 300, i);
  WriteSample(dir / "many.GJW", streams);
  CheckWithOlefile(dir, "many.GJW", streams);
}

}  // namespace
}  // namespace vornak
