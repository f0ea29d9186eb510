// vornak-cli info and tree: what they print of a project, from each
// container a project is kept in.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "persist/containers/compound_file.h"
#include "persist/containers/file_containers.h"
#include "persist/stream/object_text.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

constexpr const char* kSmallProjectInfo =
    "Version: 7.2\n"
    "Password: none\n"
    "Project: 小工程\n"
    "Floors: 2\n"
    "  1 第一层\n"
    "  2 第二层\n"
    "Classes: 2\n"
    "  1 柱\n"
    "  2 梁\n"
    "Records: 3\n"
    "  1 第一层: 2\n"
    "  2 第二层: 1\n";

TEST(CliProject, InfoPrintsHeaderFloorsClassesAndRecordsPerFloor) {
  ProgramRun run = RunCli({"info", kSmallProject});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, kSmallProjectInfo);
  EXPECT_EQ(run.err, "");
}

// The levels above the record's own: project, floor, class, record.
TEST(CliProject, TreePrintsOneNodeALineIndentedByLevel) {
  ProgramRun run = RunCli({"tree", kSmallProject});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("TGjsjCollect 小工程\n"
                                  "  0000001 第一层\n"
                                  "    0000001 柱\n"
                                  "      KZ1,2,0,3 KZ1(个数=2,保护层=[25],接头=3)\n"))
      << run.out;
  EXPECT_NE(run.out.find("\n  0000002 第二层\n    0000002 梁\n      L1,1,0,0 L1("), std::string::npos) << run.out;
}

TEST(CliProject, CompoundAndCompressedFilesPrintLikeTheText) {
  ScratchDir dir;
  for (const char* command : {"info", "tree"}) {
    const std::string expected = RunCli({command, kSmallProject}).out;
    for (const char* name : {"p.GJW", "p.sys"}) {
      const std::string path = (dir / name).string();
      ASSERT_EQ(RunCli({"convert", kSmallProject, path}).exitCode, 0);
      ProgramRun run = RunCli({command, path});
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.out, expected) << command << " " << name;
    }
  }
}

// The reader skips what it cannot take (items of a class the table does not
// hold, a floor code out of range) and says so on stderr.
TEST(CliProject, WhatTheReaderSkippedIsPrintedAsWarnings) {
  const std::string project = VORNAK_TEST_DATA "/damaged_tables.txt";
  const std::string warnings =
      "警告: Error reading TCsbhk.Items[0]: TFXGCKEntry类的对象不能放入TCsbhk\n"
      "警告: Error reading TFxgck.Items[0]: TCSBHEntry类的对象不能放入TFxgck\n"
      "警告: Error reading TGjsjkItem.Csh: 层号10000000超出范围(-99999..9999999)\n";
  ProgramRun info = RunCli({"info", project});
  EXPECT_EQ(info.exitCode, 0);
  EXPECT_TRUE(info.out.starts_with("Version: 7.2\nPassword: none\nProject: mixed up\n"
                                   "Floors: 1\n  2 F2\nClasses: 0\nRecords: 2\n"))
      << info.out;
  EXPECT_EQ(info.err, warnings);
  ProgramRun tree = RunCli({"tree", project});
  EXPECT_EQ(tree.exitCode, 0);
  EXPECT_EQ(tree.err, warnings);
}

std::string ObjectStream(const std::string& text) {
  std::string binary;
  ObjectTextToBinary(text, binary);
  return binary;
}

void ReplaceInfoStream(const std::string& path, const std::string& bytes) {
  auto file = CompoundFile::Open(path, CompoundFile::Mode::ReadWrite);
  file->CreateStream(kInfoStreamName)->Write(bytes);
  file->Commit();
}

TEST(CliProject, ADamagedInfoStreamIsAnError) {
  ScratchDir dir;
  const std::string path = (dir / "p.GJW").string();
  const std::string head = ObjectStream("object: TSysHeadData\r\n  DocVersion = '7.2'\r\nend\r\n");
  struct Case {
    const char* name;
    bool compressed;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"not compressed", false, "garbage", "压缩数据已损坏（数据有误），文件可能不完整或被改动过"},
      {"no object stream", true, "garbage", "Invalid stream format"},
      {"cut short", true, head.substr(0, head.size() / 2), "Stream read error"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(RunCli({"convert", kSmallProject, path}).exitCode, 0);
    MemoryStream compressed;
    if (c.compressed) WriteCompressedBytes(compressed, c.bytes);
    ReplaceInfoStream(path, c.compressed ? compressed.Bytes() : c.bytes);
    ProgramRun run = RunCli({"info", path});
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, path + "的\"Info\"数据流已损坏: " + c.reason + "\n") << c.name;
  }
}

// A readable "Info" is the header shown, and what it could not hold is a
// warning like any other.
TEST(CliProject, TheInfoStreamIsTheHeaderShown) {
  ScratchDir dir;
  const std::string path = (dir / "p.GJW").string();
  ASSERT_EQ(RunCli({"convert", kSmallProject, path}).exitCode, 0);
  MemoryStream compressed;
  WriteCompressedBytes(compressed, ObjectStream("object: TSysHeadData\r\n  Password = 'abc'\r\n"
                                                "  DocVersion = '7.1'\r\n  Bogus = 1\r\nend\r\n"));
  ReplaceInfoStream(path, compressed.Bytes());
  ProgramRun run = RunCli({"info", path});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.starts_with("Version: 7.1\nPassword: set\nProject: 小工程\n")) << run.out;
  EXPECT_EQ(run.err, "警告: Error reading TSysHeadData.Bogus: Property does not exist\n");
}

}  // namespace
}  // namespace vornak::test
