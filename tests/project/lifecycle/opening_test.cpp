// Opening project files: the checks of the header, what each extension
// opens, recovery from ".$$$", loads that fail, the same file opened twice.
#include <gtest/gtest.h>

#include <fstream>

#include "persist/containers/compound_file.h"
#include "persist/containers/container_text.h"
#include "persist/containers/file_containers.h"
#include "persist/text/persist_texts.h"
#include "persist/containers/rv_filer.h"
#include "project/current_project.h"
#include "project/project_file_texts.h"
#include "session_fixture.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
namespace texts = project_file_texts;
using Shown = std::vector<std::string>;
using test::MakeProject;
using test::WriteProject;

class Opening : public test::SessionTest {};

// Each version is opened twice, answering false then true; "7.2" asks nothing, "7.1" and "6.5" ask
// naming themselves, "1.0" and an empty version both name "6.0", and any version above "7.2" asks
// the newer-version question.
TEST_F(Opening, TheDataVersionAsksBeforeOpening) {
  struct Case {
    const char* version;
    std::optional<std::string> question;
  } cases[] = {
      {"7.2", std::nullopt},
      {"7.1", FormatText(texts::kOlderMinorQuestion, "7.1")},
      {"6.5", FormatText(texts::kOlderMajorQuestion, "6.5")},
      {"1.0", FormatText(texts::kOlderMajorQuestion, "6.0")},
      {"", FormatText(texts::kOlderMajorQuestion, "6.0")},
      {"7.3", std::string(texts::kNewerVersionQuestion)},
      {"8.0", std::string(texts::kNewerVersionQuestion)},
      {"8", std::string(texts::kNewerVersionQuestion)},
  };
  // Numbers the files so each open reads a fresh file; reopening one name would return the window
  // already open instead of asking again.
  int n = 0;
  for (const Case& c : cases) {
    for (bool ok : {false, true}) {
      std::string name = "v" + std::to_string(++n) + ".GJW";
      WriteProject(Path(name), *MakeProject(name, c.version));
      if (c.question) Answer({ok});
      OpenResult result = Session().OpenDocument(Path(name));
      EXPECT_EQ(TakeShown(), c.question ? Shown{*c.question} : Shown{}) << c.version;
      bool opens = ok || !c.question;
      EXPECT_EQ(result.outcome, opens ? OpenOutcome::Opened : OpenOutcome::Refused) << c.version;
      if (opens) {
        // The opened project takes the program's version, saved with it.
        EXPECT_EQ(result.project->Project().SysHead().DocVersion(), "7.2");
        EXPECT_EQ(result.project->Project().Caption(), name);
      }
    }
  }
  // Eight cases opened twice make sixteen opens: both "7.2" opens succeed and each of the seven
  // asking cases opens only on its true answer, so nine windows remain; a refusal leaves none.
  EXPECT_EQ(Session().Projects().size(), 9u);
}

// A cancelled prompt refuses showing only the prompt, "Secret" differs in case and is refused with
// the wrong-password message, and only the exact text opens the file.
TEST_F(Opening, APasswordMustBeTypedExactly) {
  WriteProject(Path("p.GJW"), *MakeProject("甲", "7.2", "secret"));
  Answer({std::monostate{}, std::string("Secret"), std::string("secret")});
  EXPECT_EQ(Session().OpenDocument(Path("p.GJW")).outcome, OpenOutcome::Refused);
  EXPECT_EQ(TakeShown(), Shown{std::string(texts::kPasswordPrompt)});
  EXPECT_EQ(Session().OpenDocument(Path("p.GJW")).outcome, OpenOutcome::Refused);
  EXPECT_EQ(TakeShown(), (Shown{std::string(texts::kPasswordPrompt), std::string(texts::kWrongPassword)}));
  OpenResult result = Session().OpenDocument(Path("p.GJW"));
  ASSERT_EQ(result.outcome, OpenOutcome::Opened);
  EXPECT_EQ(result.project->Project().SysHead().Password(), "secret");
}

// The names g to j are never written, so their outcomes come from the extension alone, before any
// read.
TEST_F(Opening, EachExtensionOpensWhatItHolds) {
  auto file = MakeProject("甲");
  for (const char* name : {"a.txt", "b.TXT", "c.sys", "d.bin", "e.gjw", "f.~JW"}) WriteProject(Path(name), *file);
  struct Case {
    const char* name;
    OpenOutcome outcome;
    const char* fileName;  // the window's name after loading
  } cases[] = {
      {"a.txt", OpenOutcome::Opened, "a.GJW"},    {"b.TXT", OpenOutcome::Opened, "b.GJW"},
      {"c.sys", OpenOutcome::Opened, "c.GJW"},    {"d.bin", OpenOutcome::Opened, "d.GJW"},
      {"e.gjw", OpenOutcome::Opened, "e.gjw"},    {"f.~JW", OpenOutcome::Opened, "f.GJW"},
      {"g.GXW", OpenOutcome::CuttingList, ""},    {"h.~xw", OpenOutcome::CuttingList, ""},
      {"i.doc", OpenOutcome::NotAProject, ""},    {"j.$$$", OpenOutcome::NotAProject, ""},
  };
  for (const Case& c : cases) {
    OpenResult result = Session().OpenDocument(Path(c.name));
    EXPECT_EQ(result.outcome, c.outcome) << c.name;
    if (c.outcome != OpenOutcome::Opened) continue;
    EXPECT_EQ(result.project->FileName(), Path(c.fileName));
    EXPECT_EQ(result.project->Caption(), Path(c.fileName).string());
    // FileName, where the window saves, turns every other extension into ".GJW" while a lowercase
    // ".gjw" stays; LoadedFrom remains the file actually read.
    EXPECT_EQ(result.project->LoadedFrom(), Path(c.name));
    EXPECT_FALSE(result.project->IsNew());
    EXPECT_EQ(result.project->Project().Caption(), "甲");
    EXPECT_EQ(GetCurrentProject(), &result.project->Project());
    // The recent list records the window's name, not the file it was read from.
    EXPECT_EQ(Session().Recent().Names().front(), Path(c.fileName).string());
  }
  EXPECT_EQ(TakeShown(), Shown{});
}

// Each case must fail with one message that starts as expected and leaves no placeholder, keep the
// file's bytes, and add no window or recent entry.
TEST_F(Opening, AnUnreadableFileOpensNothingAndStaysAsItWas) {
  std::ofstream(Path("junk.GJW")) << "not a compound file";
  WriteProject(Path("plain.sys"), *MakeProject("甲"));
  // The compressed form under a ".GJW" name is not a compound file, so it fails the type check
  // just like the junk text.
  fs::copy_file(Path("plain.sys"), Path("plain.GJW"));
  // A good header in front of damaged data.
  auto compound = CompoundFile::Create(Path("bad-data.GJW"));
  // A valid Info header lets this file pass the header checks, so it fails only when "Data" is
  // loaded.
  WriteCompressedBytes(*compound->CreateStream("Data"), "TPF0 broken");
  compound->Commit();
  WriteInfo(Path("bad-data.GJW"), TSysHeadData());
  std::ofstream(Path("bad.txt")) << "object: TGjProjectFile\r\n  GjProject = \r\n";
  fs::create_directories(Path("folder.GJW"));
  // A project file cut short (a full disk, a copy broken off), its backup
  // beside it.
  WriteProject(Path("cut.GJW"), *MakeProject("甲"));
  fs::copy_file(Path("cut.GJW"), Path("cut.~JW"));
  // Halving the size truncates the file; the intact "cut.~JW" is what its message must point to.
  fs::resize_file(Path("cut.GJW"), fs::file_size(Path("cut.GJW")) / 2);
  // The path fills the first placeholder and an empty string the second, whose detail varies; only
  // this prefix is compared.
  const auto damaged = [&](const char* name) {
    return FormatText(FormatText(texts::kFileDamaged, Path(name).string()), "");
  };

  struct Case {
    const char* name;
    std::string error;  // the start of the error shown
  } cases[] = {
      {"junk.GJW", std::string(texts::kWrongFileType)},
      {"plain.GJW", std::string(texts::kWrongFileType)},
      {"folder.GJW", Path("folder.GJW").string() + "是文件夹，不是文件"},
      {"missing.GJW", "不能打开文件" + Path("missing.GJW").string() + ": 文件或文件夹不存在"},
      {"missing.txt", "不能打开文件" + Path("missing.txt").string() + ": 文件或文件夹不存在"},
      {"bad-data.GJW", damaged("bad-data.GJW")},
      {"bad.txt", damaged("bad.txt")},
      {"cut.GJW", damaged("cut.GJW")},
  };
  for (const Case& c : cases) {
    // The folder and the missing names have no bytes, so before stays empty and the byte check
    // below is skipped.
    std::string before = fs::is_regular_file(Path(c.name)) ? test::FileBytes(Path(c.name)) : "";
    EXPECT_EQ(Session().OpenDocument(Path(c.name)).outcome, OpenOutcome::Failed) << c.name;
    Shown shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_EQ(shown[0].substr(0, c.error.size()), c.error) << c.name;
    EXPECT_EQ(shown[0].find("%s"), std::string::npos) << shown[0];
    const bool backedUp = std::string_view(c.name) == "cut.GJW";
    EXPECT_EQ(shown[0].ends_with(FormatText(texts::kBackupRemains, Path("cut.~JW").string())), backedUp) << shown[0];
    if (!before.empty()) {
      EXPECT_EQ(test::FileBytes(Path(c.name)), before) << c.name;
    }
  }
  EXPECT_TRUE(Session().Projects().empty());
  EXPECT_TRUE(Session().Recent().Names().empty());
  EXPECT_FALSE(fs::exists(Path("bad-data.~JW")));
}

// Declining loads "a.GJW", which then saves without asking; accepting loads "a.$$$" under the name
// "a.GJW", so saving asks before replacing a file it never read.
TEST_F(Opening, ALeftoverAutoBackupIsOfferedForRecovery) {
  WriteProject(Path("a.GJW"), *MakeProject("已保存"));
  WriteProject(Path("a.$$$"), *MakeProject("临时"));
  Answer({false});
  OpenProject* project = Open("a.GJW");
  ASSERT_TRUE(project);
  EXPECT_EQ(TakeShown(), Shown{std::string(texts::kRecoverQuestion)});
  EXPECT_EQ(project->Project().Caption(), "已保存");
  EXPECT_EQ(project->LoadedFrom(), Path("a.GJW"));
  // Saved without a question: the file is the one it was read from.
  EXPECT_TRUE(project->Save());
  Answer({YesNoCancel::No});
  EXPECT_TRUE(Session().Close(*project));
  TakeShown();
  EXPECT_FALSE(fs::exists(Path("a.$$$")));

  WriteProject(Path("a.$$$"), *MakeProject("临时"));
  Answer({true});
  project = Open("a.GJW");
  ASSERT_TRUE(project);
  EXPECT_EQ(project->Project().Caption(), "临时");
  EXPECT_EQ(project->FileName(), Path("a.GJW"));
  EXPECT_EQ(project->LoadedFrom(), Path("a.$$$"));
  TakeShown();
  // a.GJW was not read: replacing it asks first.
  Answer({false, true});
  // The queued false declines the overwrite question, so this Save fails; the second Save gets
  // true.
  EXPECT_FALSE(project->Save());
  EXPECT_EQ(test::CaptionIn(Path("a.GJW")), "已保存");
  EXPECT_TRUE(project->Save());
  EXPECT_EQ(TakeShown(), (Shown{FormatText(texts::kOverwriteQuestion, Path("a.GJW").string()),
                                FormatText(texts::kOverwriteQuestion, Path("a.GJW").string())}));
  EXPECT_EQ(test::CaptionIn(Path("a.GJW")), "临时");
  EXPECT_TRUE(fs::exists(Path("a.$$$")));  // until the window closes
}

TEST_F(Opening, ARecoveryThatCannotBeReadOpensNothing) {
  WriteProject(Path("a.GJW"), *MakeProject("已保存"));
  std::ofstream(Path("a.$$$")) << "half a file";
  Answer({true});
  EXPECT_EQ(Session().OpenDocument(Path("a.GJW")).outcome, OpenOutcome::Failed);
  Shown shown = TakeShown();
  ASSERT_EQ(shown.size(), 2u);
  // rfind from position 0 returns 0 only when the message starts with the expected text.
  EXPECT_EQ(shown[1].rfind(FormatText(FormatText(texts::kFileDamaged, Path("a.$$$").string()), ""), 0), 0u)
      << shown[1];
  EXPECT_EQ(test::CaptionIn(Path("a.GJW")), "已保存");
}

// Names are matched by the file they reach: "sub/..", "./" and a symlink all give the window of
// "a.GJW" without reading it again.
TEST_F(Opening, TheSameFileByAnyNameGivesTheOpenWindow) {
  WriteProject(Path("a.GJW"), *MakeProject("甲"));
  WriteProject(Path("b.txt"), *MakeProject("乙"));
  fs::create_directories(Path("sub"));
  fs::create_symlink(Path("a.GJW"), Path("link.GJW"));
  OpenProject* a = Open("a.GJW");
  OpenProject* b = Open("b.txt");
  ASSERT_TRUE(a && b);
  for (const char* name : {"a.GJW", "sub/../a.GJW", "./a.GJW", "link.GJW"}) {
    OpenResult result = Session().OpenDocument(Path(name));
    EXPECT_EQ(result.outcome, OpenOutcome::AlreadyOpen) << name;
    EXPECT_EQ(result.project, a) << name;
  }
  // b.txt by the file it was read from and by the name of its window.
  EXPECT_EQ(Session().OpenDocument(Path("b.txt")).project, b);
  EXPECT_EQ(Session().OpenDocument(Path("b.GJW")).project, b);
  // A project's text form, backups and compressed forms are the project
  // itself: they would open a second window of the same ".GJW".
  WriteProject(Path("a.~JW"), *MakeProject("以前"));
  // Apart from "a.~JW", none of these was written here: they match the open project by name alone,
  // and nothing is read.
  for (const char* name : {"a.txt", "a.~JW", "a.$$$", "sub/../a.sys", "a.bin", "b.~JW"}) {
    OpenResult result = Session().OpenDocument(Path(name));
    EXPECT_EQ(result.outcome, OpenOutcome::AlreadyOpen) << name;
    EXPECT_EQ(result.project, name[0] == 'b' ? b : a) << name;
  }
  EXPECT_EQ(Session().Projects().size(), 2u);
  EXPECT_EQ(TakeShown(), Shown{}) << "no question, no recovery offer";
  // A relative name is taken from the working folder.
  fs::path here = fs::current_path();
  fs::current_path(dir_);
  EXPECT_EQ(Session().OpenDocument("a.GJW").project, a);
  fs::current_path(here);
}

// Most recent first, these opens give C, F, A, B, D, E; the list keeps five, so E drops out, and
// C's second open moves it to the front instead of adding it twice.
TEST_F(Opening, OpenedFilesGoToTheFrontOfTheRecentList) {
  for (const char* name : {"E", "D", "C", "B", "A", "F", "C"}) {
    WriteProject(Path(std::string(name) + ".txt"), *MakeProject(name));
    OpenProject* project = Open(std::string(name) + ".txt");
    ASSERT_TRUE(project);
    Answer({YesNoCancel::No});
    EXPECT_TRUE(Session().Close(*project));
  }
  std::vector<std::string> expected;
  for (const char* name : {"C", "F", "A", "B", "D"}) expected.push_back(Path(std::string(name) + ".GJW").string());
  EXPECT_EQ(Session().Recent().Names(), expected);
  TakeShown();
}

}  // namespace
}  // namespace vornak
