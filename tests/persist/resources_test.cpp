/*
 * Checks built-in resources. The test resource is stored compressed and starts with the bytes 78
 * 01, and loading it yields the binary object form of its text file. A missing id throws
 * EResourceNotFound with a message that names the id, and loading leaves the process-wide bar
 * cleared.
 */
#include "persist/containers/resources.h"

#include <gtest/gtest.h>

#include "persist/containers/byte_stream.h"
#include "persist/containers/container_errors.h"
#include "persist/stream/object_text.h"
#include "persist/containers/progress.h"

namespace vornak {
namespace {

constexpr int kTestResource = 9001;  // tests/persist/data/resource_test.txt

TEST(Resources, TheTestResourceIsPackedFromItsTextFile) {
  auto compressed = FindBuiltInResource(kTestResource);
  ASSERT_TRUE(compressed);
  EXPECT_EQ(compressed->substr(0, 2), "\x78\x01");

  std::string expected;
  ObjectTextToBinary(ReadWholeFile(VORNAK_TEST_DATA "/resource_test.txt", 1 << 20), expected);
  EXPECT_EQ(LoadResourceBytes(kTestResource), expected);
  std::string text;
  ObjectBinaryToText(LoadResourceBytes(kTestResource), text);
  // The text form's first line, up to the carriage return, names the root object's class.
  EXPECT_EQ(text.substr(0, text.find('\r')), "object: TEnglishToChineseDir");
}

TEST(Resources, AMissingResourceIsAClearError) {
  EXPECT_FALSE(FindBuiltInResource(kSystemProjectResource + 12345));
  try {
    LoadResourceBytes(12345);
    FAIL();
  } catch (const EResourceNotFound& error) {
    EXPECT_STREQ(error.what(), "程序中没有资源12345，请重新安装程序");
  }
}

TEST(Resources, LoadingLeavesTheBarCleared) {
  ProgressBarModel bar;
  SetCurrentProgressBar(&bar);
  LoadResourceBytes(kTestResource);
  SetCurrentProgressBar(nullptr);
  EXPECT_TRUE(bar.IsClear());
}

}  // namespace
}  // namespace vornak
