// Saving and closing project windows: Save, Save As with its dialog, the
// auto-backup, the question on closing, and new projects' names.
#include <gtest/gtest.h>

#include <fstream>

#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/current_project.h"
#include "project/file_layer.h"
#include "project/project_file_texts.h"
#include "session_fixture.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
namespace texts = project_file_texts;
using Shown = std::vector<std::string>;
using test::CaptionIn;
using test::MakeProject;
using test::WriteProject;

class Saving : public test::SessionTest {};

// Builds the caption of the nth new project: the new-file text with n appended.
std::string NewName(int n) { return std::string(texts::kNewFileName) + std::to_string(n); }

// Numbers keep rising: closing the first project does not free 1, so the next is 3, and 4 is
// skipped because a file of that name is left in the unnamed folder, giving 5.
TEST_F(Saving, NewProjectNamesNeverRepeat) {
  fs::create_directories(Path("unnamed"));
  std::ofstream(Path("unnamed") / (NewName(4) + ".$$$")) << "left by an earlier run";
  OpenProject& first = Session().NewDocument();
  OpenProject& second = Session().NewDocument();
  EXPECT_EQ(first.Caption(), NewName(1));
  EXPECT_EQ(second.Caption(), NewName(2));
  EXPECT_TRUE(first.IsNew());
  EXPECT_GT(first.Project().SysData().Csbhk().Count(), 0);  // the system data were filled
  Answer({YesNoCancel::No});
  EXPECT_TRUE(Session().Close(first));
  EXPECT_EQ(Session().NewDocument().Caption(), NewName(3));
  EXPECT_EQ(Session().NewDocument().Caption(), NewName(5));
  TakeShown();
}

// A new project's Save goes through the dialog: a cancel fails, a bare name gets ".GJW", the
// proposed name comes from GcMc, the folder is dir_, and the old auto-backup goes only after the
// save.
TEST_F(Saving, SaveAsAsksForANameAndTakesIt) {
  OpenProject& project = Session().NewDocument();
  project.Project().SysData().Gcsm().SetGcMc("综合楼");
  fs::path old = project.AutoBackupName();
  Session().AutoBackup();
  ASSERT_TRUE(fs::exists(old));

  ChooseNext(std::nullopt);  // Cancel
  EXPECT_FALSE(project.Save());
  ChooseNext(Path("楼"));     // no extension: ".GJW" is added
  EXPECT_TRUE(project.Save());
  // One dialog request for each of the two Save calls.
  ASSERT_EQ(requests_.size(), 2u);
  EXPECT_EQ(requests_[0].title, "保存文件");
  EXPECT_EQ(requests_[0].proposedName, "综合楼");
  EXPECT_EQ(requests_[0].defaultExtension, "GJW");
  EXPECT_EQ(requests_[0].filter, "工程文件(*.GJW)|*.GJW|所有文件(*.*)|*.*");
  EXPECT_EQ(requests_[0].directory, dir_);
  EXPECT_EQ(project.FileName(), Path("楼.GJW"));
  EXPECT_FALSE(project.IsNew());
  EXPECT_EQ(CaptionIn(Path("楼.GJW")), project.Project().Caption());
  EXPECT_FALSE(fs::exists(old));  // the old auto-backup, after the save
  EXPECT_EQ(Session().Recent().Names(), Shown{Path("楼.GJW").string()});

  // An existing file asks; Cancel keeps everything.
  WriteProject(Path("other.GJW"), *MakeProject("别的"));
  ChooseNext(Path("other.GJW"));
  // false declines replacing "other.GJW", so SaveAs fails and the window keeps its own file.
  Answer({false});
  EXPECT_FALSE(project.SaveAs());
  EXPECT_EQ(TakeShown(), Shown{FormatText(texts::kOverwriteQuestion, Path("other.GJW").string())});
  EXPECT_EQ(CaptionIn(Path("other.GJW")), "别的");
  EXPECT_EQ(project.FileName(), Path("楼.GJW"));
  // The next dialog proposes the window's current file name.
  EXPECT_EQ(requests_.back().proposedName, "楼.GJW");
  EXPECT_EQ(requests_.back().directory, dir_);
}

// Any name that stands for a project open in another window, its ".GJW", text form or backups, is
// refused with a message before anything is written.
TEST_F(Saving, SaveAsRefusesTheFileOfAnotherWindow) {
  WriteProject(Path("a.GJW"), *MakeProject("甲"));
  OpenProject* a = Open("a.GJW");
  OpenProject& b = Session().NewDocument();
  ChooseNext(Path("a.GJW"));
  EXPECT_FALSE(b.SaveAs());
  EXPECT_EQ(TakeShown(), Shown{FormatText(texts::kOpenInAnotherWindow, Path("a.GJW").string())});
  EXPECT_TRUE(b.IsNew());
  // Nor its text form or backups, which are the same project's.
  for (const char* name : {"a.txt", "a.~JW", "a.$$$"}) {
    ChooseNext(Path(name));
    EXPECT_FALSE(b.SaveAs()) << name;
    EXPECT_EQ(TakeShown(), Shown{FormatText(texts::kOpenInAnotherWindow, Path(name).string())}) << name;
    EXPECT_FALSE(fs::exists(Path(name))) << name;
  }
  // Its own file is no other window's.
  ChooseNext(Path("a.GJW"));
  // "a.GJW" exists, so even its own window asks before replacing it.
  Answer({true});
  EXPECT_TRUE(a->SaveAs());
  TakeShown();
}

// A project read from "a.txt" saves to "a.GJW"; the save asks only when "a.GJW" already exists,
// and false leaves the other project's file untouched.
TEST_F(Saving, ATextFileIsSavedUnderItsProjectName) {
  WriteProject(Path("a.txt"), *MakeProject("文本"));
  OpenProject* project = Open("a.txt");
  ASSERT_TRUE(project);
  EXPECT_TRUE(project->Save());  // no a.GJW yet: nothing to ask
  EXPECT_EQ(CaptionIn(Path("a.GJW")), "文本");
  EXPECT_EQ(TakeShown(), Shown{});

  WriteProject(Path("b.txt"), *MakeProject("文本"));
  WriteProject(Path("b.GJW"), *MakeProject("另一个工程"));
  project = Open("b.txt");
  Answer({false});
  EXPECT_FALSE(project->Save());
  EXPECT_EQ(CaptionIn(Path("b.GJW")), "另一个工程");
  TakeShown();
}

// Opened from "a.~JW", the window saves to "a.GJW" after the overwrite question; with keepBackup
// the replaced "a.GJW" becomes the new "a.~JW", so the two captions swap.
TEST_F(Saving, ABackupOpenedIsSavedUnderItsProjectNameBackingUpTheCurrentOne) {
  WriteProject(Path("a.GJW"), *MakeProject("现在"));
  WriteProject(Path("a.~JW"), *MakeProject("以前"));
  OpenProject* project = Open("a.~JW");
  ASSERT_TRUE(project);
  EXPECT_EQ(project->FileName(), Path("a.GJW"));
  Answer({true});
  EXPECT_TRUE(project->Save());
  TakeShown();
  EXPECT_EQ(CaptionIn(Path("a.GJW")), "以前");
  EXPECT_EQ(CaptionIn(Path("a.~JW")), "现在");
  // Without the option the old file is replaced without a backup.
  Session().Settings().keepBackup = false;
  project->Project().SetCaption("最后");
  EXPECT_TRUE(project->Save());
  EXPECT_EQ(CaptionIn(Path("a.GJW")), "最后");
  EXPECT_EQ(CaptionIn(Path("a.~JW")), "现在");
}

// AutoBackup writes each window to its name with ".$$$", a new project's under the unnamed folder,
// touching neither the project file nor ".~JW"; "b.GJW" leads the recent list as the last one
// opened.
TEST_F(Saving, AutoBackupWritesEveryProjectAndNeverItsBackup) {
  WriteProject(Path("a.GJW"), *MakeProject("甲"));
  WriteProject(Path("b.txt"), *MakeProject("乙"));
  OpenProject* a = Open("a.GJW");
  Open("b.txt");
  OpenProject& c = Session().NewDocument();
  c.Project().SetCaption("丙");
  a->Project().SetCaption("甲改");
  std::string saved = test::FileBytes(Path("a.GJW"));
  Session().AutoBackup();
  EXPECT_EQ(CaptionIn(Path("a.$$$")), "甲改");
  EXPECT_EQ(CaptionIn(Path("b.$$$")), "乙");
  EXPECT_EQ(CaptionIn(Path("unnamed") / (NewName(1) + ".$$$")), "丙");
  EXPECT_EQ(test::FileBytes(Path("a.GJW")), saved);
  EXPECT_FALSE(fs::exists(Path("a.~JW")));
  EXPECT_EQ(a->FileName(), Path("a.GJW"));
  EXPECT_EQ(Session().Recent().Names().front(), Path("b.GJW").string());
}

// A private project's copies are as private: the backup and the
// auto-backup get its permissions, whatever the umask or an older copy says.
TEST_F(Saving, BackupsKeepTheProjectsPermissions) {
  // "a.GJW" is owner read-write and the older "a.~JW" wider; after an auto-backup and a save, all
  // three files must have the project's permissions.
  WriteProject(Path("a.GJW"), *MakeProject("甲"));
  fs::permissions(Path("a.GJW"), fs::perms::owner_read | fs::perms::owner_write);
  WriteProject(Path("a.~JW"), *MakeProject("以前"));
  fs::permissions(Path("a.~JW"), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  OpenProject* project = Open("a.GJW");
  ASSERT_TRUE(project);
  Session().AutoBackup();
  EXPECT_TRUE(project->Save());
  for (const char* name : {"a.GJW", "a.~JW", "a.$$$"}) {
    EXPECT_EQ(fs::status(Path(name)).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
  }
  // A project without write permission is not replaced.
  fs::permissions(Path("a.GJW"), fs::perms::owner_read);
  project->Project().SetCaption("乙");
  EXPECT_FALSE(project->Save());
  EXPECT_EQ(TakeShown().back(), "文件" + Path("a.GJW").string() + "是只读的，不能覆盖");
  EXPECT_EQ(CaptionIn(Path("a.GJW")), "甲");
}

// Opening shows the reading status, then the done status; each save commits pending edits before
// the saving status, so they reach the file, and a failed save ends with an empty status instead
// of the done one.
TEST_F(Saving, TheWindowHearsOfReadingSavingAndPendingEdits) {
  std::vector<std::string> events;
  hooks_.showStatus = [&](std::string_view text, bool busy) {
    events.push_back(std::string(busy ? "busy " : "") + std::string(text));
  };
  hooks_.commitPendingEdits = [&](OpenProject& project) {
    events.push_back("commit");
    project.Project().SetCaption("已提交");
  };
  WriteProject(Path("a.GJW"), *MakeProject("甲"));
  OpenProject* project = Open("a.GJW");
  EXPECT_TRUE(project->Save());
  EXPECT_EQ(CaptionIn(Path("a.GJW")), "已提交");  // the edits committed reach the file
  fs::create_directories(Path("folder.GJW"));
  ChooseNext(Path("folder.GJW"));  // a folder: the save fails
  EXPECT_FALSE(project->SaveAs());
  EXPECT_EQ(TakeShown(), Shown{Path("folder.GJW").string() + "是文件夹，不是文件"});
  EXPECT_EQ(events, (Shown{"busy 正读入...", "完成", "commit", "busy 正保存...", "完成", "commit",
                           "busy 正保存...", ""}));
  // The failed SaveAs leaves the window's file name as it was.
  EXPECT_EQ(project->FileName(), Path("a.GJW"));
}

// Fails every write beside one name: the auto-backup of that project.
class RefusingFiles : public test::DiskForwarder {
 public:
  explicit RefusingFiles(fs::path refused) : refused_(std::move(refused)) {}
  // Only writes beside the refused name fail; all others pass through.
  fs::path WriteBeside(const fs::path& path, std::string_view bytes, const fs::path& permissionsOf) override {
    if (path == refused_) throw Error("disk full");
    return DiskForwarder::WriteBeside(path, bytes, permissionsOf);
  }

 private:
  fs::path refused_;
};

// The auto-backup of "a" fails with its Error shown once, and the backup of "b" is still written.
TEST_F(Saving, AFailingAutoBackupIsShownAndTheOthersAreStillWritten) {
  RefusingFiles files(Path("a.$$$"));
  options_.files = &files;
  WriteProject(Path("a.GJW"), *MakeProject("甲"));
  WriteProject(Path("b.GJW"), *MakeProject("乙"));
  Open("a.GJW");
  Open("b.GJW");
  Session().AutoBackup();
  EXPECT_EQ(TakeShown(), Shown{"disk full"});
  EXPECT_FALSE(fs::exists(Path("a.$$$")));
  EXPECT_EQ(CaptionIn(Path("b.$$$")), "乙");
}

// Cancel keeps "a" open; Yes on "a" saves, closes and removes "a.$$$"; No on the new project
// closes it and deletes its auto-backup, and with no window left there is no current project.
TEST_F(Saving, ClosingAsksAndClosesOnlyAfterNoOrASuccessfulSave) {
  WriteProject(Path("a.GJW"), *MakeProject("甲"));
  OpenProject* a = Open("a.GJW");
  OpenProject& fresh = Session().NewDocument();
  Session().AutoBackup();
  std::string question = FormatText(texts::kSaveChangesQuestion, Path("a.GJW").string());

  Answer({YesNoCancel::Cancel});
  EXPECT_FALSE(Session().Close(*a));
  // Yes on a new project is Save As; cancelling its dialog keeps it open.
  Answer({YesNoCancel::Yes});
  EXPECT_FALSE(Session().Close(fresh));
  EXPECT_EQ(TakeShown(), (Shown{question, std::string(texts::kSaveNewQuestion)}));
  EXPECT_EQ(Session().Projects().size(), 2u);
  EXPECT_TRUE(fs::exists(Path("a.$$$")));
  EXPECT_TRUE(fs::exists(fresh.AutoBackupName()));

  a->Project().SetCaption("甲改");
  Answer({YesNoCancel::Yes});
  EXPECT_TRUE(Session().Close(*a));
  EXPECT_EQ(CaptionIn(Path("a.GJW")), "甲改");
  EXPECT_FALSE(fs::exists(Path("a.$$$")));

  // The auto-backup name is taken while the window is still open, before Close.
  fs::path freshBackup = fresh.AutoBackupName();
  Answer({YesNoCancel::No});
  EXPECT_TRUE(Session().Close(fresh));
  EXPECT_FALSE(fs::exists(freshBackup));
  EXPECT_TRUE(Session().Projects().empty());
  EXPECT_EQ(GetCurrentProject(), nullptr);
  TakeShown();
}

// Only writes to "a.GJW" fail, so Yes saves in vain: the question and "disk full" are shown, the
// window stays, "a.$$$" keeps the edits and "a.GJW" the old caption.
TEST_F(Saving, AFailedSaveOnClosingKeepsTheWindow) {
  RefusingFiles files(Path("a.GJW"));
  options_.files = &files;
  WriteProject(Path("a.GJW"), *MakeProject("甲"));
  OpenProject* a = Open("a.GJW");
  a->Project().SetCaption("甲改");
  Session().AutoBackup();
  Answer({YesNoCancel::Yes});
  EXPECT_FALSE(Session().Close(*a));
  Shown shown = TakeShown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], "disk full");
  EXPECT_EQ(Session().Projects().size(), 1u);
  EXPECT_EQ(CaptionIn(Path("a.$$$")), "甲改");
  EXPECT_EQ(CaptionIn(Path("a.GJW")), "甲");
}

}  // namespace
}  // namespace vornak
