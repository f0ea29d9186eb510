// The system library: the default one of resource 103 (the shipped system
// data and libraries), "SysData.Bin" in its place when it can be read, and
// the load that publishes it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "library/library_state.h"
#include "persist/containers/container_errors.h"
#include "persist/object/tx_writer.h"
#include "project/current_project.h"
#include "project/file_layer.h"
#include "project/gj_project.h"
#include "project/project_file_io.h"
#include "project/settings_paths.h"
#include "project/system_library.h"
#include "support/scratch_dir.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;

std::string StreamOf(const TPersistent& obj) {
  std::string bytes;
  TTxWriter(bytes).WriteObject(obj);
  return bytes;
}

TEST(SystemLibrary, DefaultLibraryHoldsTheShippedSystemData) {
  SystemLibrarySource source;
  std::unique_ptr<TGjProjectFile> library = ReadSystemLibrary(std::nullopt, source);
  EXPECT_TRUE(source.fromResource);
  EXPECT_FALSE(source.file);
  TSysIniData shipped;
  shipped.LoadFromIni(std::string(VORNAK_SOURCE_DIR) + "/data/sysdata.ini");
  shipped.Gcsm().SetRq("");  // the resource holds no date
  EXPECT_EQ(StreamOf(library->GjProject().SysData()), StreamOf(shipped));
  EXPECT_GT(library->GjProject().Gjtk().Count(), 0);
}

TEST(SystemLibrary, SysDataBinReplacesTheDefaultWhenItCanBeRead) {
  test::ScratchDir dir;
  TGjProjectFile own;
  auto figure = std::make_unique<TGjTkItem>();
  figure->SetNumber("X1");
  own.GjProject().Gjtk().Add(std::move(figure));
  const fs::path good = dir / "SysData.Bin";
  SaveProjectFile(DiskFiles(), good, own, false);
  const fs::path damaged = dir / "damaged.Bin";
  std::ofstream(damaged) << "not a library";
  const struct {
    fs::path file;
    bool fromFile;
  } cases[] = {{good, true}, {damaged, false}, {dir / "missing.Bin", false}, {dir.Path(), false}};
  for (const auto& c : cases) {
    SystemLibrarySource source;
    std::unique_ptr<TGjProjectFile> library = ReadSystemLibrary(c.file, source);
    ASSERT_EQ(source.file, c.file);
    EXPECT_EQ(source.fromResource, !c.fromFile) << c.file;
    EXPECT_EQ(source.fileError.empty(), c.fromFile) << c.file;
    EXPECT_EQ(library->GjProject().Gjtk().Find("X1") != nullptr, c.fromFile) << c.file;
  }
}

// Points $XDG_CONFIG_HOME at a folder for a scope (no user's "SysData.Bin").
class ConfigHome {
 public:
  explicit ConfigHome(const fs::path& dir) {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  }
  ~ConfigHome() {
    if (old_) ::setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
  }

 private:
  std::optional<std::string> old_;
};

TEST(SystemLibrary, LoadingPublishesTheSystemProjectAndSetsTheReadyFlag) {
  test::ScratchDir home;
  ConfigHome scope(home.Path());
  ASSERT_FALSE(IsLibraryReady());
  const SystemLibrarySource& source = LoadSystemLibrary();
  EXPECT_TRUE(source.fromResource);
  ASSERT_NE(SystemLibrary(), nullptr);
  EXPECT_EQ(GetSystemProject(), &SystemLibrary()->GjProject());
  EXPECT_TRUE(IsLibraryReady());
  EXPECT_NE(FindBuiltInTemplate("单根输入"), nullptr);
  EXPECT_EQ(&LoadSystemLibrary(), &source);  // once
  // The other tests of this program run without a system library.
  SetSystemProject(nullptr);
  SetLibraryReady(false);
}

// An edited system library saved where the start-up load looks first is
// what the next start reads.
TEST(SystemLibrary, ASavedLibraryIsWhatTheNextStartReads) {
  test::ScratchDir home;
  ConfigHome scope(home.Path());
  SystemLibrarySource first;
  std::unique_ptr<TGjProjectFile> library = ReadSystemLibrary(FindSettingsFile(kSystemLibraryFileName), first);
  ASSERT_TRUE(first.fromResource);
  auto figure = std::make_unique<TGjTkItem>();
  figure->SetNumber("自画图形");
  library->GjProject().Gjtk().Add(std::move(figure));
  const fs::path path = SystemLibrarySavePath();
  EXPECT_EQ(path, home / "vornak" / "SysData.Bin");
  SaveSystemLibrary(DiskFiles(), path, *library);
  SystemLibrarySource next;
  std::unique_ptr<TGjProjectFile> reread = ReadSystemLibrary(FindSettingsFile(kSystemLibraryFileName), next);
  EXPECT_EQ(next.file, path);
  EXPECT_TRUE(next.fileError.empty()) << next.fileError;
  EXPECT_NE(reread->GjProject().Gjtk().Find("自画图形"), nullptr);
  EXPECT_EQ(reread->GjProject().Gjtk().Count(), library->GjProject().Gjtk().Count());
  for (const char* other : {"SysData.GJW", "SysData.sys"}) {
    EXPECT_THROW(SaveSystemLibrary(DiskFiles(), home / other, *library), EWrongFileType) << other;
  }
}

// The new file replaces the old one in one rename; when that fails the old
// one is all there is.
class RenameFails : public MemoryFiles {
 public:
  void Rename(const fs::path& from, const fs::path& to) override {
    if (fail) throw EFileError("不能改名");
    MemoryFiles::Rename(from, to);
  }
  bool fail = false;
};

TEST(SystemLibrary, AFailedSaveKeepsTheOldFile) {
  RenameFails files;
  TGjProjectFile old;
  SaveSystemLibrary(files, "SysData.Bin", old);
  const std::string before = files.ReadFile("SysData.Bin");
  TGjProjectFile edited;
  auto figure = std::make_unique<TGjTkItem>();
  figure->SetNumber("X1");
  edited.GjProject().Gjtk().Add(std::move(figure));
  files.fail = true;
  EXPECT_THROW(SaveSystemLibrary(files, "SysData.Bin", edited), EFileError);
  EXPECT_EQ(files.ReadFile("SysData.Bin"), before);
}

}  // namespace
}  // namespace vornak
