// Project files on disk: the format a name calls for, saving and reading
// back every format, the ".~JW" backup and rewriting the password alone.
#include "project/project_file_io.h"

#include <gtest/gtest.h>

#include "lifecycle_fixture.h"
#include "model_fixture.h"
#include "persist/containers/compound_file.h"
#include "persist/text/errors.h"
#include "persist/containers/file_containers.h"
#include <fstream>
#include "persist/containers/rv_filer.h"
#include "project/file_layer.h"
#include "project/project_file_texts.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
using test::CaptionIn;
using test::FileBytes;
using test::MakeProject;

class ProjectFileIo : public test::TempFolderTest {};

// Only the whole last extension counts, in any case: ".txt" gives text, ".sys" and ".bin"
// compressed, and everything else, "a.txt.GJW", "a.txtx", "a.system" or no extension at all,
// compound.
TEST_F(ProjectFileIo, TheWholeExtensionWithoutCaseDecidesTheFormat) {
  struct Case {
    const char* name;
    ProjectFormat format;
  } cases[] = {
      {"a.txt", ProjectFormat::Text},       {"a.TXT", ProjectFormat::Text},
      {"a.sys", ProjectFormat::Compressed}, {"SysData.Bin", ProjectFormat::Compressed},
      {"a.GJW", ProjectFormat::Compound},   {"a.gjw", ProjectFormat::Compound},
      {"a.~JW", ProjectFormat::Compound},   {"a.$$$", ProjectFormat::Compound},
      {"a.txt.GJW", ProjectFormat::Compound}, {"a.txtx", ProjectFormat::Compound},
      {"a.system", ProjectFormat::Compound}, {"sysdata.GJW", ProjectFormat::Compound},
      {"a", ProjectFormat::Compound},
  };
  for (const Case& c : cases) EXPECT_EQ(ProjectFormatOfName(c.name), c.format) << c.name;
  // WithExtension replaces an existing extension, or appends one when the name has none.
  EXPECT_EQ(WithExtension("/p/a.txt", ".GJW"), fs::path("/p/a.GJW"));
  EXPECT_EQ(WithExtension("/p/a", ".$$$"), fs::path("/p/a.$$$"));
}

// Each of the five names is written and read back, and its snapshot must equal the original
// whatever format the name chose.
TEST_F(ProjectFileIo, EveryFormatReadsBackTheSameProject) {
  auto file = MakeProject("工程甲", "7.2", "secret");
  std::string expected = test::Snapshot(*file);
  auto withoutResults = MakeProject("工程甲", "7.2", "secret");
  withoutResults->GjProject().SysData().SetSaveJsjg(false);
  for (const char* name : {"p.GJW", "p.TXT", "p.sys", "p.bin", "p.$$$"}) {
    test::WriteProject(Path(name), *file);
    EXPECT_EQ(test::Snapshot(*LoadProjectFile(DiskFiles(), Path(name))), expected) << name;
  }
  // Without SaveJsjg a copy is written: it must hold everything but results.
  test::WriteProject(Path("q.GJW"), *withoutResults);
  EXPECT_EQ(test::Snapshot(*LoadProjectFile(DiskFiles(), Path("q.GJW"))), test::Snapshot(*withoutResults));

  // The formats are told apart by the compressed form's first two bytes, the text form's opening
  // line and the compound form's two streams.
  EXPECT_EQ(FileBytes(Path("p.sys")).substr(0, 2), "\x78\x01");
  EXPECT_EQ(FileBytes(Path("p.TXT")).substr(0, 22), "object: TGjProjectFile");
  auto compound = CompoundFile::Open(Path("p.GJW"), CompoundFile::Mode::ReadOnly);
  EXPECT_TRUE(compound->HasStream("Info"));
  EXPECT_TRUE(compound->HasStream("Data"));
  EXPECT_EQ(test::PasswordIn(Path("p.GJW")), "secret");
}

TEST_F(ProjectFileIo, AFileWithoutAProjectIsRefused) {
  // Another class's text, an empty file and a compound file without "Data".
  TSysHeadData head;
  SaveTextFile(Path("head.txt"), head);
  std::ofstream(Path("empty.bin")).close();
  WriteInfo(Path("info-only.GJW"), head);
  for (const char* name : {"head.txt", "empty.bin", "info-only.GJW", "missing.GJW"}) {
    EXPECT_THROW(LoadProjectFile(DiskFiles(), Path(name)), Error) << name;
  }
  // EXPECT_THROW gives no access to the message, so a second load catches the Error to compare its
  // text with the wrong-type text.
  try {
    LoadProjectFile(DiskFiles(), Path("head.txt"));
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), project_file_texts::kWrongFileType);
  }
}

// With the flag true, saving over an existing ".GJW" first moves its old bytes, unchanged, to
// ".~JW".
TEST_F(ProjectFileIo, ABackupKeepsThePreviousProjectGjwOnly) {
  fs::path gjw = Path("a.GJW");
  test::WriteProject(gjw, *MakeProject("旧"));
  std::string oldBytes = FileBytes(gjw);
  SaveProjectFile(DiskFiles(), gjw, *MakeProject("新"), true);
  EXPECT_EQ(CaptionIn(gjw), "新");
  EXPECT_EQ(FileBytes(Path("a.~JW")), oldBytes);

  // No backup without the option, for a first save, or under other names.
  SaveProjectFile(DiskFiles(), Path("b.GJW"), *MakeProject("一"), true);
  SaveProjectFile(DiskFiles(), Path("b.GJW"), *MakeProject("二"), false);
  for (const char* name : {"c.txt", "c.$$$", "c.sys"}) {
    SaveProjectFile(DiskFiles(), Path(name), *MakeProject("一"), true);
    SaveProjectFile(DiskFiles(), Path(name), *MakeProject("二"), true);
  }
  // Only "a.~JW" appears: "b.GJW" had no file at its first save and no flag at its second, and the
  // other extensions get no backup.
  EXPECT_EQ(test::FilesIn(dir_), (std::set<std::string>{"a.GJW", "a.~JW", "b.GJW", "c.txt", "c.$$$", "c.sys"}));
}

// Rewriting the password leaves the "Data" stream byte for byte as it was and keeps the header's
// other fields, such as the version "7.1".
TEST_F(ProjectFileIo, APasswordChangeRewritesOnlyTheHeader) {
  fs::path gjw = Path("a.GJW");
  auto file = MakeProject("甲", "7.1", "old");
  test::WriteProject(gjw, *file);
  // Reads the whole "Data" stream raw, for a byte comparison before and after.
  auto dataOf = [&] {
    auto compound = CompoundFile::Open(gjw, CompoundFile::Mode::ReadOnly);
    auto stream = compound->OpenStream("Data");
    std::string bytes(stream->Size(), '\0');
    stream->ReadExact(bytes.data(), bytes.size());
    return bytes;
  };
  std::string data = dataOf();
  SaveProjectPassword(DiskFiles(), gjw, "新口令");
  TSysHeadData head;
  LoadProjectHeader(DiskFiles(), gjw, head);
  EXPECT_EQ(head.Password(), "新口令");
  EXPECT_EQ(head.DocVersion(), "7.1");
  EXPECT_EQ(dataOf(), data);

  // A file that is not a compound project file is left as it was.
  test::WriteProject(Path("b.sys"), *file);
  std::string bytes = FileBytes(Path("b.sys"));
  // A compressed file is not compound, so the call throws and leaves its bytes as they were.
  EXPECT_THROW(SaveProjectPassword(DiskFiles(), Path("b.sys"), "x"), Error);
  EXPECT_EQ(FileBytes(Path("b.sys")), bytes);
}

}  // namespace
}  // namespace vornak
