/*
 * Tests the file-level save and load functions. WriteCompoundStream and ReadCompoundStream put one
 * named stream into a compound file or read it back. Plain compressed files and text files each
 * have their own pair, and the tests also check file-error messages and how a container kind is
 * chosen from the extension or from the first bytes. HeadStream and ProjectStream build small
 * binary object streams from their text form, each once. InstalledBar records progress-bar calls
 * while it is installed as the current bar.
 */
#include "persist/containers/file_containers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "container_test_support.h"
#include "persist/containers/compound_file.h"
#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"
#include "persist/containers/file_error.h"
#include "persist/stream/object_text.h"

namespace vornak {
namespace {

using test::ScratchDir;

// Converts object text into the binary stream form that the containers store.
std::string ObjectStream(std::string_view text) {
  std::string binary;
  ObjectTextToBinary(text, binary);
  return binary;
}

const std::string& HeadStream() {
  // Built on first use and shared by every test.
  static const std::string bytes =
      ObjectStream("object: TSysHeadData\r\n  Password = 'abc'\r\n  DocVersion = '7.2'\r\nend\r\n");
  return bytes;
}

const std::string& ProjectStream() {
  static const std::string bytes = ObjectStream(
      "object: TGjProjectFile\r\n  GjProject = object: TGjProject\r\n    Caption = 'x'\r\n    Version = 1\r\n"
      "  end\r\n\r\nend\r\n");
  return bytes;
}

// Records events and keeps the bar's state; installed as the process bar.
struct InstalledBar : ProgressBarModel {
  // Installed for the bar's lifetime, so a bar on the stack covers one test and is removed when it
  // goes out of scope.
  InstalledBar() { SetCurrentProgressBar(this); }
  ~InstalledBar() override { SetCurrentProgressBar(nullptr); }
  void Start(int64_t maximum, int64_t position) override {
    ++events;
    // A Start with maximum and position both 0 marks a cleared bar; any later Step resets the
    // flag.
    lastWasClear = maximum == 0 && position == 0;
    ProgressBarModel::Start(maximum, position);
  }
  void Step(int64_t position) override {
    ++events;
    lastWasClear = false;
    ProgressBarModel::Step(position);
  }
  int events = 0;
  bool lastWasClear = false;
};

// The order a project is saved in: a fresh file, then "Info", then "Data".
TEST(FileContainers, AProjectFileReadsBackInfoAndData) {
  ScratchDir dir;
  auto path = dir / "p.GJW";
  // NewFile and then OpenOrCreate twice: the second Data write replaces the first while Info is
  // kept.
  WriteCompoundStream(path, kDataStreamName, HeadStream(), CompoundTarget::NewFile);
  WriteCompoundStream(path, kInfoStreamName, HeadStream(), CompoundTarget::OpenOrCreate);
  WriteCompoundStream(path, kDataStreamName, ProjectStream(), CompoundTarget::OpenOrCreate);
  EXPECT_EQ(ReadCompoundStream(path, kInfoStreamName), HeadStream());
  EXPECT_EQ(ReadCompoundStream(path, kDataStreamName), ProjectStream());
  auto file = CompoundFile::Open(path, CompoundFile::Mode::ReadOnly);
  EXPECT_EQ(file->ListStreams().size(), 2u);
  auto stored = file->OpenStream("Data");
  char head[2];
  stored->ReadExact(head, 2);
  // The stored Data stream begins with the zlib header, so streams are kept compressed inside the
  // compound file.
  EXPECT_EQ(std::string_view(head, 2), "\x78\x01");
}

TEST(FileContainers, ACuttingListHasOnlyData) {
  ScratchDir dir;
  auto path = dir / "list.GXW";
  WriteCompoundStream(path, kInfoStreamName, HeadStream(), CompoundTarget::NewFile);
  WriteCompoundStream(path, kDataStreamName, ProjectStream(), CompoundTarget::NewFile);  // replaces the file
  auto file = CompoundFile::Open(path, CompoundFile::Mode::ReadOnly);
  auto list = file->ListStreams();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].path, "Data");
  // Info was lost when the second NewFile write replaced the file.
  EXPECT_THROW(ReadCompoundStream(path, kInfoStreamName), ECompoundFileError);
}

TEST(FileContainers, WritingInfoOnAMissingPathCreatesTheFile) {
  ScratchDir dir;
  auto path = dir / "new.GJW";
  WriteCompoundStream(path, kInfoStreamName, HeadStream(), CompoundTarget::OpenOrCreate);
  EXPECT_EQ(ReadCompoundStream(path, kInfoStreamName), HeadStream());
}

TEST(FileContainers, PlainCompressedFilesStartWith7801) {
  ScratchDir dir;
  for (const char* name : {"p.sys", "SysData.Bin", "lib.GJK", "t.MBK", "SysGrid.Gdf"}) {
    // Every extension listed gets the same compressed format.
    SaveCompressedBytes(dir / name, ProjectStream());
    std::string bytes = ReadWholeFile(dir / name, 1 << 20);
    EXPECT_EQ(bytes.substr(0, 2), "\x78\x01") << name;
    EXPECT_EQ(LoadCompressedBytes(dir / name), ProjectStream()) << name;
  }
}

TEST(FileContainers, TextFilesStartWithTheObjectLine) {
  ScratchDir dir;
  SaveTextBytes(dir / "p.txt", ProjectStream());
  std::string text = ReadWholeFile(dir / "p.txt", 1 << 20);
  // The text form begins with the outer object's line, ending in CR LF.
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "object: TGjProjectFile\r\n");
  EXPECT_EQ(LoadTextBytes(dir / "p.txt"), ProjectStream());
}

TEST(FileContainers, ATruncatedCompressedFileFailsWithoutHanging) {
  ScratchDir dir;
  SaveCompressedBytes(dir / "p.bin", std::string(ProjectStream()) + std::string(100000, '\0'));
  std::string bytes = ReadWholeFile(dir / "p.bin", 1 << 20);
  // Cuts of 0, 1 and 2 bytes fall within the header and the others fall in the body or trailer;
  // each must throw rather than wait for more input.
  for (size_t keep : {size_t{0}, size_t{1}, size_t{2}, bytes.size() / 2, bytes.size() - 4, bytes.size() - 1}) {
    std::ofstream(dir / "cut.bin", std::ios::binary | std::ios::trunc) << bytes.substr(0, keep);
    EXPECT_THROW(LoadCompressedBytes(dir / "cut.bin"), ECompressionError) << keep;
  }
}

TEST(FileContainers, TheProgressBarEndsClearedAfterALoad) {
  ScratchDir dir;
  std::string big = ProjectStream() + test::PatternBytes(400000);
  SaveCompressedBytes(dir / "p.bin", big);
  WriteCompoundStream(dir / "p.GJW", kDataStreamName, big, CompoundTarget::NewFile);
  InstalledBar bar;
  EXPECT_EQ(LoadCompressedBytes(dir / "p.bin"), big);
  // More than three events shows that the load reported progress between its start and the final
  // clear.
  EXPECT_GT(bar.events, 3);
  EXPECT_TRUE(bar.lastWasClear && bar.IsClear());
  bar.events = 0;
  EXPECT_EQ(ReadCompoundStream(dir / "p.GJW", kDataStreamName), big);
  EXPECT_GT(bar.events, 3);
  EXPECT_TRUE(bar.lastWasClear && bar.IsClear());

  std::string bytes = ReadWholeFile(dir / "p.bin", 1 << 24);
  // Half a file fails partway through the load, and the bar must still end cleared.
  std::ofstream(dir / "cut.bin", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  EXPECT_THROW(LoadCompressedBytes(dir / "cut.bin"), ECompressionError);
  EXPECT_TRUE(bar.lastWasClear && bar.IsClear());
}

// Reading what is no document fails with the file's name, without reading
// forever (/dev/zero) or the bytes of a folder.
// The messages of failed file operations give the system's reason in the
// user's words; a "%s" in a file name is the name's own.
TEST(FileContainers, FileErrorsGiveTheSystemsReason) {
  const struct {
    int error;
    std::string message;
  } cases[] = {
      {ENOSPC, "不能写入文件a%s.GJW: 磁盘已满"},
      {EACCES, "不能写入文件a%s.GJW: 没有权限"},
      {EROFS, "不能写入文件a%s.GJW: 文件系统只读"},
      {EFBIG, "不能写入文件a%s.GJW: 超过了文件大小的限制"},
  };
  for (const auto& c : cases) {
    // Each errno gives its own reason after the file name and a colon.
    EXPECT_EQ(std::string(FileError(container_text::kCannotWriteFile, "a%s.GJW", c.error).what()), c.message);
  }
}

TEST(FileContainers, OnlyRegularFilesAreRead) {
  ScratchDir dir;
  const std::string folder = dir.Path().string();
  struct Case {
    std::string path;
    std::string message;
  } cases[] = {
      {folder, folder + "是文件夹，不是文件"},
      {"/dev/zero", "/dev/zero不是普通文件"},
      {folder + "/none", "不能打开文件" + folder + "/none: 文件或文件夹不存在"},
  };
  for (const auto& c : cases) {
    // The unary + turns each captureless lambda into a function pointer so all three fit one
    // initializer list; every case must give the same message from all three readers.
    for (auto read : {+[](const std::string& p) { ReadWholeFile(p, 1 << 20); },
                      +[](const std::string& p) { LoadCompressedBytes(p); },
                      +[](const std::string& p) { LoadTextBytes(p); }}) {
      try {
        read(c.path);
        ADD_FAILURE() << "no error for " << c.path;
      } catch (const EFileError& e) {
        EXPECT_EQ(e.what(), c.message);
      }
    }
  }
}

TEST(FileContainers, ContainerKindsFollowTheExtensionInAnyCase) {
  struct Case {
    const char* name;
    ContainerKind kind;
  } cases[] = {
      {"a.GJW", ContainerKind::Compound},   {"a.gjw", ContainerKind::Compound},
      {"a.GXW", ContainerKind::Compound},   {"a.pjk", ContainerKind::Compound},
      {"a.~JW", ContainerKind::Compound},   {"a.$$$", ContainerKind::Compound},
      {"a.GJK", ContainerKind::Compressed}, {"a.mbk", ContainerKind::Compressed},
      {"a.gdf", ContainerKind::Compressed}, {"SysData.Bin", ContainerKind::Compressed},
      {"a.SYS", ContainerKind::Compressed}, {"a.TXT", ContainerKind::Text},
      {"a.dat", ContainerKind::Unknown},    {"GJW", ContainerKind::Unknown},
  };
  // Matching ignores case, and a bare name with no dot, such as GJW, is Unknown.
  for (const auto& c : cases) EXPECT_EQ(ContainerKindOfName(c.name), c.kind) << c.name;
}

TEST(FileContainers, ContentKindsFollowTheFirstBytes) {
  EXPECT_EQ(ContentKindOfBytes(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + "rest"), ContentKind::Compound);
  EXPECT_EQ(ContentKindOfBytes("\x78\x01rest"), ContentKind::Compressed);
  // A binary object stream is told apart from its text form.
  EXPECT_EQ(ContentKindOfBytes(ProjectStream()), ContentKind::ObjectStream);
  EXPECT_EQ(ContentKindOfBytes("object: TGjProjectFile\r\n"), ContentKind::Text);
  // Empty input counts as text.
  EXPECT_EQ(ContentKindOfBytes(""), ContentKind::Text);
}

}  // namespace
}  // namespace vornak
