// Where settings are read and written, case-insensitive file names, and the
// program's own "sysdata.ini".
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "persist/containers/ini_file.h"
#include "project/settings_paths.h"
#include "project/sys_ini_data.h"
#include "project/sysdata_store.h"

namespace vornak {
namespace {

namespace fs = std::filesystem;

// A fresh folder as $XDG_CONFIG_HOME for one test; the old value comes back.
class ConfigHomeScope {
 public:
  // Each instance uses a folder named after the process id, so separate test processes do not
  // share it. Anything left there by an earlier run is removed before the folder is created.
  ConfigHomeScope() {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The old value is kept only when the variable was set, so the destructor can tell whether to
    // restore it or unset it.
    if (old) old_ = old;
    dir_ = fs::temp_directory_path() / ("vornak_config_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  }
  ~ConfigHomeScope() {
    // Puts back the value seen at construction, or unsets the variable when there was none. Then
    // it deletes the folder and everything the test wrote into it.
    if (old_) ::setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(dir_);
  }
  const fs::path& Dir() const { return dir_; }

 private:
  fs::path dir_;
  std::optional<std::string> old_;
};

void Touch(const fs::path& path, const std::string& text = "") {
  // The stream is a temporary, so the file is flushed and closed at the end of the statement.
  // Binary mode writes the text bytes unchanged.
  std::ofstream(path, std::ios::binary) << text;
}

TEST(SettingsPaths, FileNamesMatchIgnoringCase) {
  ConfigHomeScope home;
  Touch(home.Dir() / "SysData.Ini");
  const char* names[] = {"sysdata.ini", "SYSDATA.INI", "SysData.Ini"};
  for (const char* name : names) {
    // The result carries the file name as it is on disk, not the spelling that was asked for.
    std::optional<fs::path> found = FindFileNoCase(home.Dir(), name);
    ASSERT_TRUE(found) << name;
    EXPECT_EQ(found->filename(), "SysData.Ini");
  }
  EXPECT_FALSE(FindFileNoCase(home.Dir(), "sysdata.bin"));
  // A folder that does not exist gives no result rather than an error.
  EXPECT_FALSE(FindFileNoCase(home.Dir() / "missing", "sysdata.ini"));
}

TEST(SettingsPaths, UserFolderFollowsXdgConfigHome) {
  ConfigHomeScope home;
  EXPECT_EQ(UserConfigDirectory(), home.Dir() / "vornak");
  ::setenv("XDG_CONFIG_HOME", "relative/path", 1);
  const char* userHome = std::getenv("HOME");
  EXPECT_EQ(UserConfigDirectory(), fs::path(userHome ? userHome : ".") / ".config" / "vornak");
}

TEST(SettingsPaths, ShippedDefaultsAreFound) {
  std::optional<fs::path> shipped = FindShippedFile("SYSDATA.INI");
  ASSERT_TRUE(shipped);
  // fs::equivalent compares the files themselves, so the upper-case name asked for must resolve to
  // the lower-case shipped file.
  EXPECT_TRUE(fs::equivalent(*shipped, fs::path(VORNAK_SOURCE_DIR) / "data" / "sysdata.ini"));
}

TEST(ProgramSysData, WritesTheUserCopyAndReadsItFirst) {
  ConfigHomeScope home;
  std::optional<fs::path> before = ProgramSysDataFile();
  ASSERT_TRUE(before);
  // Before any save, the file in use is not kept in the fresh config folder.
  EXPECT_FALSE(fs::equivalent(before->parent_path(), home.Dir()));

  TSysIniData data;
  LoadProgramSysData(data);
  ASSERT_EQ(data.Csbhk().Count(), 10);
  data.SetCalcType(1);
  // Saving goes to the program's folder under the config home.
  fs::path written = SaveProgramSysData(data);
  EXPECT_EQ(written, home.Dir() / "vornak" / "sysdata.ini");

  // The user's copy keeps the shipped settings that the data does not own.
  IniFile ini = IniFile::Load(written.string());
  EXPECT_EQ(ini.ReadString("报警参数", "最大直径", ""), "30");
  EXPECT_EQ(ini.ReadString("系统参数", "计算方式", ""), "1");

  TSysIniData again;
  LoadProgramSysData(again);
  EXPECT_EQ(again.CalcType(), 1);
  // After the save, the user copy is the file found first, and loading reads CalcType 1 back from
  // it.
  EXPECT_EQ(ProgramSysDataFile(), written);
}

}  // namespace
}  // namespace vornak
