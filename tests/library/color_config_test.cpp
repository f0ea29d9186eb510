// The parameter colours in "sysdata.ini".
#include <gtest/gtest.h>

#include "library/color_config.h"
#include "persist/containers/ini_file.h"

namespace vornak {
namespace {

TEST(ColorConfig, ReadsAndWritesItsSection) {
  TGjColorConfig colors;
  colors.ReadFrom(IniFile());
  // An empty IniFile leaves both colours at their defaults, 0xFFFFFF for empty parameters and
  // 0xFFFF for filled ones.
  EXPECT_EQ(colors.CsNoData(), 0xFFFFFFu);
  EXPECT_EQ(colors.CsHasData(), 0xFFFFu);

  IniFile ini = IniFile::FromText("[颜色方案]\r\n空参数颜色=255\r\n已填参数颜色=x\r\n");
  colors.ReadFrom(ini);
  EXPECT_EQ(colors.CsNoData(), 255u);
  EXPECT_EQ(colors.CsHasData(), 0xFFFFu);  // unreadable: the default

  colors.SetCsHasData(0x8000);
  IniFile written;
  colors.WriteTo(written);
  // Both keys are written in decimal with CRLF line ends, so 0x8000 appears as 32768.
  EXPECT_EQ(written.ToText(), "[颜色方案]\r\n空参数颜色=255\r\n已填参数颜色=32768\r\n");

  TGjColorConfig shipped;
  // Setting a value first shows that reading the shipped file replaces it.
  shipped.SetCsNoData(1);
  shipped.ReadFrom(IniFile::Load(std::string(VORNAK_SOURCE_DIR) + "/data/sysdata.ini"));
  EXPECT_EQ(shipped.CsNoData(), 0xFFFFFFu);
  EXPECT_EQ(shipped.CsHasData(), 0xFFFFu);
}

}  // namespace
}  // namespace vornak
