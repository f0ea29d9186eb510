// Projects through their files (".GJW", ".sys", ".txt"), export and import
// of records, and the small project the command-line tests read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/calc_classes.h"
#include "model_fixture.h"
#include "persist/text/errors.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/scripted_prompt.h"
#include "project/record_transfer.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory and a project file: a captioned project with a password and
// three records, of which only the first has the entered value B=500.
class ProjectFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes running at the same time out of each other's
    // directories.
    dir_ = fs::temp_directory_path() / ("vornak_project_model_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    TGjProject& project = file_.GjProject();
    test::PrepareProject(project);
    project.SetCaption("测试工程");
    project.SysHead().SetPassword("secret");
    test::EnteredValues(test::AddRecord(project, {"1", "1", "KZ1,2,0,3", "上部", "0:A1"})).AddLines({"B=500"});
    // This record differs from the first one only in its Srsm, "下部" instead of "上部".
    test::AddRecord(project, {"1", "1", "KZ1,2,0,3", "下部", "0:A1"});
    test::AddRecord(project, {"-1", "2", "L1,0,30,0", "L1", "2:L1"});
  }
  // remove_all deletes the directory together with every file a test wrote there.
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  TGjProjectFile file_;
};

// The same project is written in each of the three formats and read back into a fresh file; the
// read file must give the original snapshot bytes.
TEST_F(ProjectFiles, SavedAndLoadedBackEqual) {
  std::string expected = test::Snapshot(file_);
  for (const char* name : {"p.GJW", "p.sys", "p.txt"}) {
    fs::path path = dir_ / name;
    TGjProjectFile read;
    // For ".GJW" the document and the SysHead info are written and read by separate calls; the
    // password is read back into a separate TSysHeadData to show it travels with the info.
    if (path.extension() == ".GJW") {
      WriteNewDocument(path, file_);
      WriteInfo(path, file_.GjProject().SysHead());
      ReadDocument(path, read);
      TSysHeadData head;
      ReadInfo(path, head);
      EXPECT_EQ(head.Password(), "secret");
    } else if (path.extension() == ".sys") {
      SaveCompressedFile(path, file_);
      LoadCompressedFile(path, read);
    } else {
      SaveTextFile(path, file_);
      LoadTextFile(path, read);
    }
    EXPECT_EQ(test::Snapshot(read), expected) << name;
    const TGjsjCollect& records = read.GjProject().ZGjsjk().Records();
    ASSERT_EQ(records.Count(), 3) << name;
    EXPECT_EQ(test::EnteredValues(*records.Record(0)).FindValue("B"), "500") << name;
    // Records read back must point at the new document and project, not at the ones that were
    // written.
    EXPECT_EQ(records.Record(0)->Document(), &read.GjProject().ZGjsjk()) << name;
    EXPECT_EQ(records.Record(0)->Project(), &read.GjProject()) << name;
  }
}

// Records 0 and 2 go into a project that already holds one record, so the two imports land at
// indexes 1 and 2; a single Undo then removes both, leaving only the original record.
TEST_F(ProjectFiles, ExportedRecordsImportIntoAnotherProject) {
  const TGjsjCollect& records = file_.GjProject().ZGjsjk().Records();
  fs::path path = dir_ / "export.GJW";
  ASSERT_TRUE(ExportRecords({records.Record(0), records.Record(2)}, path));
  TGjProject other;
  test::PrepareProject(other);
  test::AddRecord(other, {"3", "1", "Z9", "", "0:"});
  std::vector<TGjsjkItem*> added = ImportRecords(other.ZGjsjk(), path);
  ASSERT_EQ(added.size(), 2u);
  const TGjsjCollect& now = other.ZGjsjk().Records();
  ASSERT_EQ(now.Count(), 3);
  // The first import must carry exactly the snapshot bytes of the record it was exported from.
  EXPECT_EQ(test::Snapshot(*now.Record(1)), test::Snapshot(*records.Record(0)));
  EXPECT_EQ(now.Record(2)->GjBh(), "L1");
  EXPECT_EQ(now.Record(2)->Document(), &other.ZGjsjk());
  EXPECT_EQ(now.Record(2)->Project(), &other);
  other.ZGjsjk().Undo(nullptr);
  EXPECT_EQ(other.ZGjsjk().Records().Count(), 1);
}

// A file already exists at the target, so export asks first; the scripted answer false refuses,
// and the four bytes of "keep" stay untouched.
TEST_F(ProjectFiles, ExportAsksBeforeReplacingAFile) {
  fs::path path = dir_ / "there.GJW";
  std::ofstream(path) << "keep";
  ScriptedPrompt prompt({false});
  PromptScope scope(prompt);
  EXPECT_FALSE(ExportRecords({file_.GjProject().ZGjsjk().Records().Record(0)}, path));
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0], "文件名" + path.string() + "已存在,确实要覆盖?");
  EXPECT_EQ(fs::file_size(path), 4u);
}

// Export into a directory that does not exist, import of a missing file and import of a file that
// is not a project each throw Error; the failed imports leave the three records in place.
TEST_F(ProjectFiles, FileFailuresAreReported) {
  const TGjsjCollect& records = file_.GjProject().ZGjsjk().Records();
  EXPECT_THROW(ExportRecords({records.Record(0)}, dir_ / "no-dir" / "x.GJW"), Error);
  TGjsjkDoc& doc = file_.GjProject().ZGjsjk();
  EXPECT_THROW(ImportRecords(doc, dir_ / "missing.GJW"), Error);
  fs::path garbage = dir_ / "garbage.GJW";
  std::ofstream(garbage) << "not a project";
  EXPECT_THROW(ImportRecords(doc, garbage), Error);
  EXPECT_EQ(doc.Records().Count(), 3);
}

// The small project of the command-line tests: two floors, two classes,
// three records.  VORNAK_UPDATE_FIXTURES=1 rewrites the file.
TEST(SmallProject, FixtureMatchesTheModel) {
  // The classes are registered because this test builds its project directly and does not call
  // PrepareProject.
  RegisterCalcClasses();
  TGjProjectFile file;
  TGjProject& project = file.GjProject();
  project.SetCaption("小工程");
  TSysIniData& data = project.SysData();
  data.Gcsm().SetGcMc("小工程");
  data.Gcsm().SetRq("2026-12-12");  // a new project is dated today; the fixture is not
  // Two floors, with Csh 1 and 2, are added to the floor table, each with its own name.
  for (auto [csh, name] : {std::pair{1, "第一层"}, std::pair{2, "第二层"}}) {
    auto* floor = dynamic_cast<TCSBHEntry*>(data.Csbhk().AddNew());
    floor->SetCsh(csh);
    floor->SetChsm(name);
  }
  for (auto [code, name] : {std::pair{1, "柱"}, std::pair{2, "梁"}}) {
    auto* cls = dynamic_cast<TFXGCKEntry*>(data.Fxgck().AddNew());
    cls->SetFxgcdh(code);
    cls->SetFxgcmc(name);
    // Both classes get a Bhchd of 25.
    cls->SetBhchd(25);
  }
  test::AddRecord(project, {"1", "1", "KZ1,2,0,3", "上部", "0:A1"});
  test::AddRecord(project, {"1", "1", "KZ1,2,0,3", "下部", "0:A1"});
  test::AddRecord(project, {"2", "2", "L1,1,0,0", "L1", "2:L1"});
  const fs::path fixture = fs::path(VORNAK_TEST_DATA) / "small_project.txt";
  // Only the variable's presence is checked, so any value, even an empty one, rewrites the stored
  // file; otherwise the file is only read.
  if (std::getenv("VORNAK_UPDATE_FIXTURES")) SaveTextFile(fixture, file);
  TGjProjectFile read;
  LoadTextFile(fixture, read);
  // The stored file must load into a project whose snapshot equals the one built above.
  EXPECT_EQ(test::Snapshot(read), test::Snapshot(file));
}

}  // namespace
}  // namespace vornak
