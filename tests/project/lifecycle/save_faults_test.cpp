// A save that fails at each of its steps, once as an error the program
// sees and once as a crash (that step and every later one fail, and a file
// being written is left half written): the project file on disk is always
// the old project or the new one, never neither.
#include <gtest/gtest.h>

#include "persist/text/errors.h"
#include "project/file_layer.h"
#include "session_fixture.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
using test::CaptionIn;
using test::MakeProject;
using test::WriteProject;

// The disk, failing the step numbered failAt (counting reads, writes,
// renames and removals from when it is armed).
class FaultyFiles : public test::DiskForwarder {
 public:
  enum class Mode { Error, Crash };

  void Arm(int failAt, Mode mode) {
    failAt_ = failAt;
    mode_ = mode;
    steps_ = 0;
    failed_ = false;
  }
  void Disarm() { failAt_ = 0; }
  bool Failed() const { return failed_; }

  std::string ReadFile(const fs::path& path) override {
    Step(path);
    return DiskFiles().ReadFile(path);
  }
  fs::path WriteBeside(const fs::path& path, std::string_view bytes, const fs::path& permissionsOf) override {
    if (Fails()) {
      // A crash in the middle of the write leaves half a file beside.
      if (mode_ == Mode::Crash) DiskFiles().WriteBeside(path, bytes.substr(0, bytes.size() / 2), permissionsOf);
      Throw(path);
    }
    return DiskFiles().WriteBeside(path, bytes, permissionsOf);
  }
  void Rename(const fs::path& from, const fs::path& to) override {
    Step(to);
    DiskFiles().Rename(from, to);
  }
  void Remove(const fs::path& path) override {
    Step(path);
    DiskFiles().Remove(path);
  }

 private:
  bool Fails() {
    if (failAt_ == 0) return false;
    ++steps_;
    bool fails = steps_ == failAt_ || (mode_ == Mode::Crash && steps_ > failAt_);
    failed_ = failed_ || fails;
    return fails;
  }
  void Step(const fs::path& path) {
    if (Fails()) Throw(path);
  }
  [[noreturn]] static void Throw(const fs::path& path) { throw Error("injected failure at " + path.string()); }

  int failAt_ = 0;
  Mode mode_ = Mode::Error;
  int steps_ = 0;
  bool failed_ = false;
};

class SaveFaults : public test::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    options_.files = &files_;
  }

  FaultyFiles files_;
};

// The files of the folder other than those listed: what a failure left.
std::set<std::string> Leftovers(const fs::path& dir, std::set<std::string> expected) {
  std::set<std::string> left;
  for (const std::string& name : test::FilesIn(dir)) {
    if (!expected.contains(name)) left.insert(name);
  }
  return left;
}

TEST_F(SaveFaults, TheProjectFileIsAlwaysTheOldOrTheNewProject) {
  for (FaultyFiles::Mode mode : {FaultyFiles::Mode::Error, FaultyFiles::Mode::Crash}) {
    bool completed = false;
    int step = 1;
    for (; !completed; ++step) {
      SCOPED_TRACE(testing::Message() << (mode == FaultyFiles::Mode::Crash ? "crash" : "error") << " at step "
                                      << step);
      fs::remove_all(dir_);
      fs::create_directories(dir_);
      WriteProject(Path("a.GJW"), *MakeProject("旧"));
      WriteProject(Path("a.~JW"), *MakeProject("更旧"));
      Answer({YesNoCancel::No});
      OpenProject* project = Open("a.GJW");
      ASSERT_TRUE(project);
      project->Project().SetCaption("新");

      files_.Arm(step, mode);
      bool saved = project->Save();
      files_.Disarm();
      completed = !files_.Failed();

      std::string onDisk = CaptionIn(Path("a.GJW"));
      EXPECT_TRUE(onDisk == "旧" || onDisk == "新") << "a.GJW holds " << onDisk;
      std::string backup = CaptionIn(Path("a.~JW"));
      EXPECT_TRUE(backup == "更旧" || backup == "旧") << "a.~JW holds " << backup;
      if (mode == FaultyFiles::Mode::Error) {
        // The program knows: saved means the new project is there.
        EXPECT_EQ(saved, onDisk == "新");
        EXPECT_EQ(Leftovers(dir_, {"a.GJW", "a.~JW"}), std::set<std::string>{});
      }
      ASSERT_TRUE(Session().Close(*project));
      TakeShown();
    }
    // Read the old file, write and rename its backup, write and rename the
    // new file: five steps, then one that saves without a failure.
    EXPECT_EQ(step - 1, 6);
  }
}

TEST_F(SaveFaults, SaveAsDeletesTheAutoBackupOnlyAfterTheSave) {
  bool completed = false;
  for (int step = 1; !completed; ++step) {
    SCOPED_TRACE(testing::Message() << "error at step " << step);
    OpenProject& project = Session().NewDocument();
    Session().AutoBackup();
    fs::path backup = project.AutoBackupName();
    fs::path target = Path("n" + std::to_string(step) + ".GJW");
    ChooseNext(target);
    files_.Arm(step, FaultyFiles::Mode::Error);
    bool saved = project.SaveAs();
    files_.Disarm();
    completed = !files_.Failed();
    EXPECT_EQ(saved, fs::exists(target));
    EXPECT_EQ(project.IsNew(), !saved);
    EXPECT_EQ(project.FileName() == target, saved);
    EXPECT_TRUE(saved || fs::exists(backup));
    EXPECT_TRUE(!completed || !fs::exists(backup));
    Answer({YesNoCancel::No});
    ASSERT_TRUE(Session().Close(project));
    TakeShown();
  }
}

}  // namespace
}  // namespace vornak
