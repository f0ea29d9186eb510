// The version and password checks of opening, the recent-file list and the
// file settings.
#include "project/open_checks.h"

#include <gtest/gtest.h>

#include "persist/containers/ini_file.h"
#include "persist/text/persist_texts.h"
#include "persist/object/scripted_prompt.h"
#include "project/file_settings.h"
#include "project/project_file_texts.h"
#include "project/recent_files.h"

namespace vornak {
namespace {

namespace texts = project_file_texts;

// Formats one of the older-version questions with the version it names.
std::string Older(std::string_view question, std::string_view version) {
  return FormatText(question, version);
}

TEST(CheckVersion, AsksTheQuestionThatFitsTheVersion) {
  const std::string newer(texts::kNewerVersionQuestion);
  struct Case {
    const char* version;
    std::optional<std::string> question;
  } cases[] = {
      {"7.2", std::nullopt},
      {" 7.2 ", std::nullopt},
      {"7.1", Older(texts::kOlderMinorQuestion, "7.1")},
      {"7", Older(texts::kOlderMinorQuestion, "7")},
      {"6.5", Older(texts::kOlderMajorQuestion, "6.5")},
      {"1.0", Older(texts::kOlderMajorQuestion, "6.0")},
      {"", Older(texts::kOlderMajorQuestion, "6.0")},
      {"7.3", newer},
      {"7.10", newer},
      {"8.0", newer},
      // Without a minor part the minor is 0: "8" is newer, not older.
      {"8", newer},
      // What does not read as a version is treated as newer.
      {"abc", newer},
      {"7.x", newer},
      {"7.2.1", newer},
      {".5", newer},
      {"-1.0", newer},
      {"99999999999.0", newer},
  };
  // In these cases 7.2 asks nothing, and surrounding spaces are ignored. The same major with a
  // lower minor gets the minor question, and a lower major gets the major question. 1.0 and the
  // empty string are both named as 6.0. The minor compares as a number, so 7.10 is newer than 7.2.
  for (const Case& c : cases) {
    EXPECT_EQ(VersionQuestion(c.version), c.question) << '"' << c.version << '"';
  }
}

TEST(CheckVersion, OkOpensCancelRefuses) {
  // The answers serve the two questions in order: OK to the older version and Cancel to the newer
  // one.
  ScriptedPrompt prompt({true, false});
  EXPECT_TRUE(CheckVersion("7.1", prompt));
  EXPECT_FALSE(CheckVersion("8.0", prompt));
  // The current version asks nothing, which the two shown questions confirm.
  EXPECT_TRUE(CheckVersion("7.2", prompt));  // asks nothing: no answer left
  EXPECT_EQ(prompt.Shown().size(), 2u);
}

TEST(CheckPassword, AsksOnlyWhenThereIsOneAndComparesExactly) {
  // Three answers: the right password, one differing only in case, and a cancel.
  ScriptedPrompt prompt({std::string("secret"), std::string("Secret"), std::monostate{}});
  // An empty stored password opens without asking.
  EXPECT_TRUE(CheckPassword("", prompt));
  EXPECT_TRUE(CheckPassword("secret", prompt));
  // A wrong answer adds the wrong-password message to the shown texts.
  EXPECT_FALSE(CheckPassword("secret", prompt));
  EXPECT_FALSE(CheckPassword("secret", prompt));  // cancelled: no error box
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{std::string(texts::kPasswordPrompt),
                                                      std::string(texts::kPasswordPrompt),
                                                      std::string(texts::kWrongPassword),
                                                      std::string(texts::kPasswordPrompt)}));
}

TEST(RecentFiles, NewNamesGoFirstAndKnownOnesMoveThere) {
  RecentFiles recent;
  // Adding E through A leaves A newest, and the list holds five names.
  for (const char* name : {"E", "D", "C", "B", "A"}) recent.Add(name);
  using Names = std::vector<std::string>;
  EXPECT_EQ(recent.Names(), (Names{"A", "B", "C", "D", "E"}));
  // A sixth name drops the oldest, E.
  recent.Add("F");
  EXPECT_EQ(recent.Names(), (Names{"F", "A", "B", "C", "D"}));
  // Re-adding a known name moves it to the front without a duplicate, and adding the front name
  // again changes nothing.
  recent.Add("C");
  EXPECT_EQ(recent.Names(), (Names{"C", "F", "A", "B", "D"}));
  recent.Add("C");
  EXPECT_EQ(recent.Names(), (Names{"C", "F", "A", "B", "D"}));
  recent.Add("c");  // compared exactly
  EXPECT_EQ(recent.Names(), (Names{"c", "C", "F", "A", "B"}));
}

TEST(RecentFiles, KeptInTheIniFile) {
  // Entries with empty values are skipped, so 文件3 becomes the second name.
  IniFile ini = IniFile::FromText("[最近的文件]\r\n文件1=/p/a.GJW\r\n文件2=\r\n文件3=/p/b.GJW\r\n");
  RecentFiles recent;
  recent.Load(ini);
  EXPECT_EQ(recent.Names(), (std::vector<std::string>{"/p/a.GJW", "/p/b.GJW"}));
  recent.Add("/p/c.GJW");
  IniFile saved;
  // Save numbers the names from 文件1, newest first; with three names, 文件4 reads empty.
  recent.Save(saved);
  EXPECT_EQ(saved.Value("最近的文件", "文件1"), "/p/c.GJW");
  EXPECT_EQ(saved.Value("最近的文件", "文件3"), "/p/b.GJW");
  EXPECT_EQ(saved.Value("最近的文件", "文件4"), "");
}

TEST(FileSettings, AutoBackupIntervalIsAtLeastThreeMinutes) {
  struct Case {
    const char* text;  // the ini file
    int minutes;
    bool keepBackup;
  } cases[] = {
      {"", 10, true},
      {"[系统参数]\r\n自动备份间隔=2\r\n保留备份文件=0\r\n", 3, false},
      {"[系统参数]\r\n自动备份间隔=3\r\n", 3, true},
      {"[系统参数]\r\n自动备份间隔=-5\r\n", 3, true},
      {"[系统参数]\r\n自动备份间隔=15\r\n保留备份文件=1\r\n", 15, true},
      {"[系统参数]\r\n自动备份间隔=abc\r\n", 10, true},
      {"[系统参数]\r\n自动备份间隔=99999999\r\n", FileSettings::kMaxAutoBackupMinutes, true},
  };
  for (const Case& c : cases) {
    // An empty file gives 10 minutes with backups kept. Values below 3, negatives included, become
    // 3. Text that is not a number falls back to 10, and a huge value is held to
    // kMaxAutoBackupMinutes. 保留备份文件=0 turns backups off.
    FileSettings settings = FileSettings::Load(IniFile::FromText(c.text));
    EXPECT_EQ(settings.autoBackupMinutes, c.minutes) << c.text;
    EXPECT_EQ(settings.keepBackup, c.keepBackup) << c.text;
    // Milliseconds are minutes × 60000; for example, 3 minutes give 180000.
    EXPECT_EQ(settings.AutoBackupMilliseconds(), c.minutes * 60000) << c.text;
  }
  FileSettings settings;
  // Both fields are set, saved and loaded back to show that they round-trip through the ini file.
  settings.SetAutoBackupMinutes(20);
  settings.keepBackup = false;
  IniFile ini;
  settings.Save(ini);
  FileSettings read = FileSettings::Load(ini);
  EXPECT_EQ(read.autoBackupMinutes, 20);
  EXPECT_FALSE(read.keepBackup);
}

}  // namespace
}  // namespace vornak
