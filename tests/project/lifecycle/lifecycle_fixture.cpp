// The lifecycle tests' files.
#include "lifecycle_fixture.h"

#include <unistd.h>

#include "model_fixture.h"
#include "persist/containers/byte_stream.h"
#include "persist/text/errors.h"
#include "project/file_layer.h"
#include "project/project_file_io.h"

namespace vornak::test {

namespace fs = std::filesystem;

std::unique_ptr<TGjProjectFile> MakeProject(const std::string& caption, const std::string& docVersion,
                                            const std::string& password) {
  auto file = std::make_unique<TGjProjectFile>();
  TGjProject& project = file->GjProject();
  PrepareProject(project);
  project.SetCaption(caption);
  project.SysHead().SetDocVersion(docVersion);
  project.SysHead().SetPassword(password);
  AddRecord(project, {"1", "1", "KZ1,2,0,3", "上部", "0:A1"});
  AddRecord(project, {"2", "2", "L1,1,0,0", "L1", "0:A1"});
  return file;
}

void WriteProject(const fs::path& path, const TGjProjectFile& file) {
  SaveProjectFile(DiskFiles(), path, file, false);
}

std::string CaptionIn(const fs::path& path) {
  // Any Error from loading becomes "", so a file that fails to load and a file with an empty
  // caption read the same.
  try {
    return LoadProjectFile(DiskFiles(), path)->GjProject().Caption();
  } catch (const Error&) {
    return "";
  }
}

std::string PasswordIn(const fs::path& path) {
  // Only the header is loaded, into head, not the whole project.
  TSysHeadData head;
  LoadProjectHeader(DiskFiles(), path, head);
  return head.Password();
}

// Reads at most 1 << 30 bytes, that is 1 GiB.
std::string FileBytes(const fs::path& path) { return ReadWholeFile(path, 1u << 30); }

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

void TempFolderTest::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id and the suite and test names keep concurrent runs and separate tests out of
  // each other's folders.
  dir_ = fs::temp_directory_path() /
         ("vornak_lifecycle_" + std::to_string(::getpid()) + "_" + test->test_suite_name() + "_" + test->name());
  // Removing first clears anything left by an earlier run that stopped before TearDown.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
}

void TempFolderTest::TearDown() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing during teardown.
  fs::remove_all(dir_, ignored);
}

}  // namespace vornak::test
