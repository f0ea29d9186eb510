/*
 * Tests IniFile, which holds UTF-8 lines in memory and writes GBK to disk. The tests cover lookups
 * by section and key, writes that leave untouched lines byte for byte, whole-section line
 * replacement, and a save and load round trip. kSample mixes CRLF line ends, spaces around "=", a
 * hex value written with "$", and data sections whose lines are not plain key=value pairs.
 */
#include "persist/containers/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "persist/containers/byte_stream.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

const char* const kSample =
    "[系统参数]\r\n"
    "计算方式=1\r\n"
    "自动备份间隔 = 5 \r\n"
    "颜色=$FF\r\n"
    "\r\n"
    "[常用缺省值]\r\n"
    "{尾数进位阀值}     WSJWXS=0.1;\r\n"
    "GjQzms=10;\r\n"
    "\r\n"
    "[未知]\r\n"
    "x=y\r\n";

// Spaces around the key and value are trimmed, "$FF" reads as 255, and "X" finds "x". A non-zero
// integer reads as true.
TEST(IniFile, ReadsKeysCaseInsensitively) {
  IniFile ini = IniFile::FromText(kSample);
  EXPECT_EQ(ini.ReadInteger("系统参数", "计算方式", 0), 1);
  EXPECT_EQ(ini.ReadInteger("系统参数", "自动备份间隔", 10), 5);
  EXPECT_EQ(ini.ReadInteger("系统参数", "颜色", 0), 255);
  EXPECT_EQ(ini.ReadInteger("系统参数", "missing", 7), 7);
  EXPECT_EQ(ini.ReadString("未知", "X", ""), "y");
  EXPECT_TRUE(ini.ReadBool("系统参数", "计算方式", false));
  EXPECT_EQ(ini.ReadInteger("常用缺省值", "GjQzms", -1), -1);  // "10;" is no integer
}

// An unchanged file round-trips exactly. A new key goes after the last key of its section and
// before the blank line. A new section is appended at the end of the text.
TEST(IniFile, KeepsWhatItDoesNotTouch) {
  IniFile ini = IniFile::FromText(kSample);
  EXPECT_EQ(ini.ToText(), kSample);
  ini.WriteInteger("系统参数", "计算方式", 0);
  ini.WriteString("系统参数", "新键", "v");
  ini.WriteString("最近的文件", "文件1", "a.GJW");
  std::string text = ini.ToText();
  EXPECT_NE(text.find("计算方式=0\r\n自动备份间隔 = 5 \r\n颜色=$FF\r\n新键=v\r\n\r\n[常用缺省值]"),
            std::string::npos);
  EXPECT_NE(text.find("[未知]\r\nx=y\r\n[最近的文件]\r\n文件1=a.GJW\r\n"), std::string::npos);
}

// Sections are named here with their brackets. SetSectionLines replaces the lines of an existing
// section in place and appends a missing section at the end. A missing section yields an empty
// result rather than an empty list.
TEST(IniFile, ReplacesDataSectionsInPlace) {
  IniFile ini = IniFile::FromText(kSample);
  auto lines = ini.SectionLines("[常用缺省值]");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"{尾数进位阀值}     WSJWXS=0.1;", "GjQzms=10;"}));
  ini.SetSectionLines("[常用缺省值]", {"A=1;"});
  ini.SetSectionLines("[常用钢筋说明]", {"l1", "l2"});
  EXPECT_EQ(ini.SectionLines("[常用缺省值]")->size(), 1u);
  EXPECT_EQ(ini.Lines().back(), "l2");
  EXPECT_FALSE(ini.SectionLines("[nothing]"));
}

TEST(IniFile, SavesGbkAndLoadsBack) {
  auto path = (std::filesystem::temp_directory_path() / "vornak_ini_test.ini").string();
  IniFile::FromText(kSample).Save(path);
  // Reads at most 1 MiB.
  std::string bytes = ReadWholeFile(path, 1u << 20);
  EXPECT_EQ(bytes, Utf8ToGbk(kSample));
  EXPECT_EQ(IniFile::Load(path).ToText(), kSample);
  std::filesystem::remove(path);
  // Loading a file that no longer exists gives no lines instead of throwing.
  EXPECT_TRUE(IniFile::Load(path).Lines().empty());
}

}  // namespace
}  // namespace vornak
