// Script errors in the alarm list are the system's own words, and a text
// that is not a number names the parameter that held it.
#include <gtest/gtest.h>

#include "calc/script_error_text.h"

namespace vornak::test {
namespace {

TEST(ScriptErrorText, EngineMessagesInTheSystemsWords) {
  const struct {
    const char* message;
    const char* name;
    const char* value;
    const char* text;
  } cases[] = {
      {"Could not convert variant of type (String) into type (Double)", "B", "abc", "参数B的值\"abc\"不是数字"},
      {"Could not convert variant of type (String) into type (Double)", "", "", "文字不能当作数字使用"},
      {"Could not convert variant of type (Array Variant) into type (Boolean)", "B", "abc", "数组不能当作逻辑值使用"},
      {"Division by zero", "", "", "除数为0"},
      {"Floating point division by zero", "B", "abc", "除数为0"},
      {"Invalid variant operation", "", "", "数据不能这样运算"},
      {"Variant or safe array index out of bounds", "", "", "数组下标越界"},
      {"Invalid opcode", "", "", "脚本程序有误，请重新编译"},
      // The texts they name are kept, whatever they hold.
      {"'abc' is not a valid floating point value", "B", "abc", "'abc'不是有效的数"},
      {"'' is not a valid integer value", "", "", "''不是有效的整数"},
      {"Format '%d %s' invalid or incompatible with argument", "", "", "格式'%d %s'有误或与参数不符"},
      {"'32.13.2026' is not a valid date", "", "", "'32.13.2026'不是有效的日期"},
      // Only the whole message: an engine text inside another is not replaced.
      {"'x' is not a valid date!", "", "", "'x' is not a valid date!"},
      // Already the system's own: as they are.
      {"在(行3)处语法出错: 请检查!.", "", "", "在(行3)处语法出错: 请检查!."},
      {"脚本运行步数超过限制(1000步)", "", "", "脚本运行步数超过限制(1000步)"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScriptErrorText(c.message, c.name, c.value), c.text) << c.message;
}

}  // namespace
}  // namespace vornak::test
