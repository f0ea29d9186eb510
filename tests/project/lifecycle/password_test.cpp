// Changing a project's password: the checks of the dialog, the header
// rewritten at once, and a password that does not come back after a reopen.
#include <gtest/gtest.h>

#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/file_layer.h"
#include "project/project_file_texts.h"
#include "session_fixture.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
namespace texts = project_file_texts;
using Shown = std::vector<std::string>;
using test::MakeProject;
using test::PasswordIn;
using test::WriteProject;

// Shared steps: opening the protected file and queuing the three answers of the password dialog.
class Password : public test::SessionTest {
 protected:
  // Opens a.GJW, protected by "old".
  OpenProject* OpenProtected() {
    WriteProject(Path("a.GJW"), *MakeProject("甲", "7.2", "old"));
    Answer({std::string("old")});
    OpenProject* project = Open("a.GJW");
    // Drops the open's prompt so each test sees only the messages of its own steps.
    TakeShown();
    return project;
  }
  // The password dialog answers: old, new and repeated.
  void Fields(const std::string& old, const std::string& typed, const std::string& repeated) {
    // The dialog takes these answers in order, showing the old, new and repeat labels as it asks
    // for each.
    Answer({old, typed, repeated});
  }
};

const std::string kOldLabel(texts::kOldPasswordLabel);
const std::string kNewLabel(texts::kNewPasswordLabel);
const std::string kRepeatLabel(texts::kRepeatPasswordLabel);

// A wrong-cased old password and a repeat that differs each show the whole dialog and then the
// error; cancelling at the new field stops after two labels with no error, and neither memory nor
// file changes.
TEST_F(Password, AWrongOldOrRepeatedPasswordChangesNothing) {
  OpenProject* project = OpenProtected();
  std::string bytes = test::FileBytes(Path("a.GJW"));
  Fields("Old", "new", "new");
  EXPECT_FALSE(project->ChangePassword());
  Fields("old", "new", "New");
  EXPECT_FALSE(project->ChangePassword());
  Answer({std::string("old"), std::monostate{}});
  EXPECT_FALSE(project->ChangePassword());  // cancelled
  const std::string error(texts::kPasswordNotChanged);
  EXPECT_EQ(TakeShown(), (Shown{kOldLabel, kNewLabel, kRepeatLabel, error, kOldLabel, kNewLabel, kRepeatLabel,
                                error, kOldLabel, kNewLabel}));
  EXPECT_EQ(project->Project().SysHead().Password(), "old");
  EXPECT_EQ(test::FileBytes(Path("a.GJW")), bytes);
}

// The header on disk is rewritten without a save, so after closing with No the reopen refuses
// "old" and accepts the new password, which the next save keeps.
TEST_F(Password, ANewPasswordReachesTheFileAtOnceAndStays) {
  OpenProject* project = OpenProtected();
  Fields("old", "新的", "新的");
  EXPECT_TRUE(project->ChangePassword());
  EXPECT_EQ(TakeShown(), (Shown{kOldLabel, kNewLabel, kRepeatLabel, std::string(texts::kPasswordChanged)}));
  EXPECT_EQ(PasswordIn(Path("a.GJW")), "新的");
  // Closed without saving: "Data" still holds the old header, yet the
  // reopened project has the new password and saves it.
  Answer({YesNoCancel::No});
  ASSERT_TRUE(Session().Close(*project));
  Answer({std::string("old"), std::string("新的")});
  EXPECT_EQ(Session().OpenDocument(Path("a.GJW")).outcome, OpenOutcome::Refused);
  project = Open("a.GJW");
  ASSERT_TRUE(project);
  EXPECT_EQ(project->Project().SysHead().Password(), "新的");
  EXPECT_TRUE(project->Save());
  EXPECT_EQ(PasswordIn(Path("a.GJW")), "新的");
  Shown shown = TakeShown();
  for (const std::string& text : shown) {
    EXPECT_EQ(text.find("新的"), std::string::npos) << text;  // a password is never shown
  }
}

// An empty new password asks for confirmation: false keeps "old" in the file, true removes it, and
// the reopen then asks for no password.
TEST_F(Password, AnEmptyPasswordRemovesItAfterAsking) {
  OpenProject* project = OpenProtected();
  Fields("old", "", "");
  Answer({false});
  EXPECT_FALSE(project->ChangePassword());
  EXPECT_EQ(PasswordIn(Path("a.GJW")), "old");
  Fields("old", "", "");
  Answer({true});
  EXPECT_TRUE(project->ChangePassword());
  EXPECT_EQ(TakeShown().back(), std::string(texts::kPasswordChanged));
  EXPECT_EQ(PasswordIn(Path("a.GJW")), "");
  Answer({YesNoCancel::No});
  ASSERT_TRUE(Session().Close(*project));
  EXPECT_TRUE(Open("a.GJW"));  // asks nothing
  TakeShown();
}

TEST_F(Password, AProjectWithoutItsFileKeepsThePasswordForItsSave) {
  // The dialog of the window: no old password to give.
  std::vector<bool> asked;
  // Replaces the dialog; the flag it receives tells whether an old password must be given, and it
  // is false for both projects here.
  hooks_.askPasswordChange = [&](bool hasPassword) -> std::optional<PasswordChange> {
    asked.push_back(hasPassword);
    return PasswordChange{"ignored", "abc", "abc"};
  };
  OpenProject& fresh = Session().NewDocument();
  EXPECT_TRUE(fresh.ChangePassword());
  EXPECT_EQ(asked, std::vector<bool>{false});
  ChooseNext(Path("n.GJW"));
  EXPECT_TRUE(fresh.Save());
  EXPECT_EQ(PasswordIn(Path("n.GJW")), "abc");

  // Read from a.txt: a.GJW is another project's file and stays untouched.
  WriteProject(Path("a.txt"), *MakeProject("文本"));
  WriteProject(Path("a.GJW"), *MakeProject("别的", "7.2", "theirs"));
  OpenProject* project = Open("a.txt");
  // This project had no password either, so the dialog is again asked without an old one.
  EXPECT_TRUE(project->ChangePassword());
  EXPECT_EQ(asked, (std::vector<bool>{false, false}));
  EXPECT_EQ(PasswordIn(Path("a.GJW")), "theirs");
  EXPECT_EQ(project->Project().SysHead().Password(), "abc");
  TakeShown();
}

// Refuses to replace one file.
class ReadOnlyProject : public test::DiskForwarder {
 public:
  explicit ReadOnlyProject(fs::path name) : name_(std::move(name)) {}
  // Only a rename onto the project file fails; writing the copy beside it still succeeds.
  void Rename(const fs::path& from, const fs::path& to) override {
    if (to == name_) throw Error("Cannot write file " + to.string());
    DiskForwarder::Rename(from, to);
  }

 private:
  fs::path name_;
};

// The failed rename shows the Error's text, keeps "old" in memory and on disk, and the copy
// written beside is gone, leaving only "a.GJW".
TEST_F(Password, AFailedWriteKeepsTheOldPassword) {
  ReadOnlyProject files(Path("a.GJW"));
  // Set before opening so every disk step of the session passes through files.
  options_.files = &files;
  OpenProject* project = OpenProtected();
  Fields("old", "new", "new");
  EXPECT_FALSE(project->ChangePassword());
  EXPECT_EQ(TakeShown(), (Shown{kOldLabel, kNewLabel, kRepeatLabel, "Cannot write file " + Path("a.GJW").string()}));
  EXPECT_EQ(project->Project().SysHead().Password(), "old");
  EXPECT_EQ(PasswordIn(Path("a.GJW")), "old");
  EXPECT_EQ(test::FilesIn(dir_), std::set<std::string>{"a.GJW"});
}

}  // namespace
}  // namespace vornak
