// The automation operations over the headless workspace.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "automation/automation_error.h"
#include "automation/calc_doc_item.h"
#include "automation/session_workspace.h"
#include "automation/vornak_app.h"
#include "calc/calc_classes.h"
#include "calc/calc_run.h"
#include "calc/result_tree.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/tx_writer.h"
#include "persist/stream/object_text.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/system_library.h"
#include "support/scratch_dir.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

const std::string kExample = VORNAK_SOURCE_DIR "/examples/example.txt";

// Writes the project of a text file as a ".GJW" (header and data), the
// header's password and version as given.
std::string SaveAsProject(const std::string& text, const fs::path& gjw, const std::string& password = "",
                          const std::string& version = "7.2") {
  TGjProjectFile file;
  LoadTextFile(text, file);
  file.GjProject().SysHead().SetPassword(password);
  file.GjProject().SysHead().SetDocVersion(version);
  WriteNewDocument(gjw, file);
  WriteInfo(gjw, file.GjProject().SysHead());
  return gjw.string();
}

std::string WriteText(const fs::path& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
  return name.string();
}

// The floor table's object stream.
std::string FloorsOf(TGjProject& project) {
  std::string binary;
  TTxWriter(binary).WriteObject(project.SysData().Csbhk());
  return binary;
}

// text with the value of the first line starting with key replaced.
std::string ReplaceFirst(std::string text, const std::string& key, const std::string& value) {
  const size_t at = text.find(key);
  if (at == std::string::npos) return text;
  const size_t end = text.find("\r\n", at);
  return text.replace(at + key.size(), end - at - key.size(), value);
}

AutomationFailure FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const AutomationError& e) {
    EXPECT_FALSE(std::string(e.what()).empty());
    return e.Failure();
  }
  ADD_FAILURE() << "no AutomationError";
  return AutomationFailure::Failed;
}

class Automation : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterCalcClasses();
    LoadSystemLibrary();  // the example's figures
  }

  ScratchDir dir;
  SessionWorkspace workspace;
  TVornakApp app{workspace};
  std::string example = SaveAsProject(kExample, dir / "example.GJW");
};

// CalcDoc answers the project item of the whole project's results, exactly
// as a calculation of the file gives them, with the caller's name; a second
// call calculates the same open project again.
TEST_F(Automation, CalcDocAnswersTheWholeProjectsResults) {
  TGjProjectFile file;
  LoadTextFile(kExample, file);
  file.GjProject().NotifyChanged();  // its globals script, as an opened project has it
  std::unique_ptr<TCustomGjNodeItem> root = BuildResultTree(file.GjProject());
  RunCalculation(*root, &file.GjProject(), CalcMode::Calculate);
  ASSERT_GT(root->Gjtjb().Count(), 0);
  std::string binary;
  TTxWriter(binary).WriteObject(CalcDocItem(*root, "./example.GJW"));
  std::string expected;
  ObjectBinaryToText(binary, expected);

  const fs::path before = fs::current_path();
  fs::current_path(dir.Path());
  const std::string answer = app.CalcDoc("./example.GJW");
  fs::current_path(before);
  EXPECT_EQ(answer + "\r\n", GbkToUtf8(expected));
  EXPECT_EQ(answer.rfind("object: TGsDataItemPrj\r\n", 0), 0u);
  EXPECT_NE(answer.find("FileName = './example.GJW'"), std::string::npos);
  EXPECT_EQ(app.CalcDoc(example), ReplaceFirst(answer, "FileName = ", "'" + example + "'"));
  EXPECT_EQ(workspace.Session().Projects().size(), 1u);
  EXPECT_EQ(workspace.LastShow(), WorkspaceShow::Minimized);
}

// Files the program must not open on its own: each call is refused with its
// failure and nothing opens.  A FIFO is refused without being read.
TEST_F(Automation, FilesThatMustNotOpenAreRefusedWithTheirFailure) {
  ASSERT_EQ(mkfifo((dir / "pipe.GJW").c_str(), 0600), 0);
  fs::create_directory(dir / "folder.GJW");
  SaveAsProject(kExample, dir / "pending.GJW");
  WriteText(dir / "pending.$$$", "");
  struct Case {
    std::string file;
    AutomationFailure failure;
  };
  const Case cases[] = {
      {(dir / "missing.GJW").string(), AutomationFailure::FileNotFound},
      {"", AutomationFailure::FileNotFound},
      {(dir / "pipe.GJW").string(), AutomationFailure::NotAProjectFile},
      {(dir / "folder.GJW").string(), AutomationFailure::NotAProjectFile},
      {SaveAsProject(kExample, dir / "list.GXW"), AutomationFailure::NotAProjectFile},
      {WriteText(dir / "text.GJW", "object: TGjProjectFile\r\nend\r\n"), AutomationFailure::NotAProjectFile},
      {SaveAsProject(kExample, dir / "locked.GJW", "secret"), AutomationFailure::PasswordProtected},
      {SaveAsProject(kExample, dir / "newer.GJW", "", "7.3"), AutomationFailure::NewerVersion},
      {SaveAsProject(kExample, dir / "odd.~JW", "", "seven"), AutomationFailure::NewerVersion},
      {(dir / "pending.GJW").string(), AutomationFailure::PendingBackup},
  };
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(FailureOf([&] { app.CalcDoc(c.file); }), c.failure) << c.file;
    EXPECT_EQ(FailureOf([&] { app.OpenDoc(c.file); }), c.failure) << c.file;
    EXPECT_EQ(FailureOf([&] { app.GetSysData(c.file); }), c.failure) << c.file;
    EXPECT_EQ(FailureOf([&] { app.GetPrjData(c.file); }), c.failure) << c.file;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << c.file;
  }
  EXPECT_TRUE(workspace.Session().Projects().empty());
}

// An older version opens without its question, as does the ".~JW" of a
// project, which is then the project's ".GJW" window.
TEST_F(Automation, OlderVersionsAndBackupsOpenWithoutAQuestion) {
  const std::string old = SaveAsProject(kExample, dir / "old.GJW", "", "6.0");
  app.OpenDoc(old);
  EXPECT_EQ(workspace.LastShow(), WorkspaceShow::Front);
  const std::string backup = SaveAsProject(kExample, dir / "b.~JW");
  app.OpenDoc(backup);
  ASSERT_EQ(workspace.Session().Projects().size(), 2u);
  EXPECT_EQ(workspace.Session().Projects()[1]->FileName(), dir / "b.GJW");
}

// A project that is open already (a person typed its password) is used as
// it is; its password never leaves in an answer.
TEST_F(Automation, AnswersNeverCarryThePassword) {
  app.OpenDoc(example);
  workspace.Find(fs::canonical(example))->SysHead().SetPassword("secret");
  const std::string projectText = app.GetPrjData(example);
  EXPECT_EQ(projectText.rfind("object: TGjProject\r\n", 0), 0u);
  EXPECT_EQ(projectText.find("secret"), std::string::npos);
  EXPECT_NE(projectText.find("Password = ''"), std::string::npos);
  EXPECT_EQ(app.GetSysData(example).rfind("object: TSysIniData\r\n", 0), 0u);
  EXPECT_EQ(workspace.Find(fs::canonical(example))->SysHead().Password(), "secret");
}

// GetSysData's text given back leaves the floors as they were; a changed
// floor table replaces the project's, outdates its results and leaves
// unsaved changes.  Names of one file match: the call finds the project a
// link or a relative name opened.
TEST_F(Automation, SetCsbhkReplacesTheFloorTable) {
  fs::create_symlink(example, dir / "link.GJW");
  app.CalcDoc((dir / "link.GJW").string());
  TGjProject& project = *workspace.Find(fs::canonical(example));
  const std::string floors = FloorsOf(project);
  const std::string data = app.GetSysData(example);
  app.SetCsbhk(example, data);
  EXPECT_EQ(FloorsOf(project), floors);
  ASSERT_FALSE(project.ZGjsjk().Records().Count() == 0);
  EXPECT_FALSE(project.ZGjsjk().Records().ItemAs<TGjsjkItem>(0)->NeedsCalculation());

  app.SetCsbhk(example, ReplaceFirst(data, "Cg = ", "4200"));
  EXPECT_NE(FloorsOf(project), floors);
  EXPECT_EQ(project.SysData().Csbhk().Entry(0)->Cg(), 4200);
  EXPECT_TRUE(project.ZGjsjk().Records().ItemAs<TGjsjkItem>(0)->NeedsCalculation());
  EXPECT_TRUE(workspace.IsModified(project));
  EXPECT_EQ(workspace.Session().Projects().size(), 1u);
}

// Data that are not a complete floor table are refused whole: nothing of
// the project changes and no window opens for it.
TEST_F(Automation, SetCsbhkRefusesDataThatAreNotACompleteFloorTable) {
  const std::string data = app.GetSysData(example);
  const std::string projectText = app.GetPrjData(example);
  workspace.Close(*workspace.Find(fs::canonical(example)));
  // The first floor twice.
  const size_t first = data.find("    item\r\n");
  const size_t second = data.find("    item\r\n", first + 1);
  ASSERT_NE(second, std::string::npos);
  const std::string repeated = data.substr(0, second) + data.substr(first, second - first) + data.substr(second);
  struct Case {
    const char* what;
    std::string data;
    AutomationFailure failure;
  };
  const Case cases[] = {
      {"empty", "", AutomationFailure::BadData},
      {"not an object", "Csbhk = 1", AutomationFailure::BadData},
      {"another class", projectText, AutomationFailure::WrongClass},
      {"a floor table alone", "object: TCsbhk\r\nend", AutomationFailure::WrongClass},
      {"an unknown property", ReplaceFirst(data, "Cg = ", "3300\r\n          Storey = 1"), AutomationFailure::BadData},
      {"an unknown class", ReplaceFirst(data, "Csbhk = vaSameList: ", "TNoSuchList<"), AutomationFailure::BadData},
      {"a list of another class", ReplaceFirst(data, "Csbhk = vaSameList: ", "TFxgck<"), AutomationFailure::BadData},
      {"a repeated floor", repeated, AutomationFailure::BadData},
      {"too long", data + std::string(TVornakApp::kMaxDataBytes, ' '), AutomationFailure::DataTooLarge},
  };
  // A project window may be open or not: neither changes.
  for (bool open : {false, true}) {
    if (open) app.OpenDoc(example);
    for (const Case& c : cases) {
      EXPECT_EQ(FailureOf([&] { app.SetCsbhk(example, c.data); }), c.failure) << c.what;
    }
    EXPECT_EQ(workspace.Session().Projects().size(), open ? 1u : 0u);
  }
  TGjProject& project = *workspace.Find(fs::canonical(example));
  EXPECT_FALSE(workspace.IsModified(project));
  EXPECT_EQ(app.GetSysData(example), data);
}

// At most 32 projects opened by calls are open at once; a closed one frees
// its place.  Projects found open are never counted.
TEST_F(Automation, CallsOpenAtMost32Projects) {
  std::vector<std::string> files;
  TGjProjectFile empty;
  for (int i = 0; i <= 32; ++i) {
    const fs::path name = dir / ("p" + std::to_string(i) + ".GJW");
    WriteNewDocument(name, empty);
    WriteInfo(name, empty.GjProject().SysHead());
    files.push_back(name.string());
  }
  for (int i = 0; i < 32; ++i) app.OpenDoc(files[i]);
  EXPECT_EQ(FailureOf([&] { app.OpenDoc(files[32]); }), AutomationFailure::TooManyWindows);
  app.OpenDoc(files[0]);
  workspace.Close(*workspace.Find(fs::canonical(files[5])));
  app.OpenDoc(files[32]);
  EXPECT_EQ(workspace.Session().Projects().size(), 32u);
}

}  // namespace
}  // namespace vornak
