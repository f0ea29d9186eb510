// The alarm text of a script error.
#include "calc/script_error_text.h"

#include <array>
#include <utility>

#include "persist/text/number_texts.h"
#include "persist/text/persist_texts.h"
#include "script/script_texts.h"

namespace vornak {

namespace {

namespace msg = script_texts;

// The engine's run-time messages that name no value, and their texts.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kPlainMessages = {{
    {msg::kInvalidOpcode, "脚本程序有误，请重新编译"},
    {msg::kInvalidDateEncode, "日期或时间的数值超出范围"},
    {number_texts::kInvalidOp, "无效的数值运算"},
    {msg::kInvalidVariantOp, "数据不能这样运算"},
    {msg::kVariantOverflow, "数值超出范围"},
    {msg::kArrayBounds, "数组下标越界"},
    {msg::kDivByZero, "除数为0"},
    {msg::kZeroDivide, "除数为0"},
    {msg::kFloatOverflow, "数值超出范围"},
    {msg::kInvalidFloatOp, "无效的数值运算"},
    {msg::kOutOfMemory, "内存不足"},
}};

// The messages that name one text ("%s"), and their texts with that text
// in its place.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kNamingMessages = {{
    {msg::kInvalidDate, "'%s'不是有效的日期"},
    {msg::kTooManyFormatArgs, "格式'%s'的参数太多"},
    {number_texts::kInvalidFloat, "'%s'不是有效的数"},
    {number_texts::kInvalidInteger, "'%s'不是有效的整数"},
    {number_texts::kInvalidFormat, "格式'%s'有误或与参数不符"},
}};

// The text pattern's "%s" stands for in message; false when message is not
// pattern filled in.
bool MatchNaming(std::string_view message, std::string_view pattern, std::string_view& named) {
  const size_t at = pattern.find("%s");
  const std::string_view head = pattern.substr(0, at), tail = pattern.substr(at + 2);
  if (message.size() < head.size() + tail.size() || !message.starts_with(head) || !message.ends_with(tail))
    return false;
  named = message.substr(head.size(), message.size() - head.size() - tail.size());
  return true;
}

// The kind names of the engine's conversion message, in the system's words.
std::string_view KindText(std::string_view kind) {
  if (kind == "String") return "文字";
  if (kind == "Boolean") return "逻辑值";
  if (kind == "Double" || kind == "Integer" || kind == "Currency" || kind == "Single") return "数字";
  if (kind.substr(0, 5) == "Array") return "数组";
  if (kind == "Object") return "对象";
  return "空值";
}

// "Could not convert variant of type (A) into type (B)" split into A and B.
bool SplitConversion(std::string_view message, std::string_view& from, std::string_view& to) {
  constexpr std::string_view kHead = "Could not convert variant of type (";
  constexpr std::string_view kMiddle = ") into type (";
  if (message.substr(0, kHead.size()) != kHead) return false;
  const size_t middle = message.find(kMiddle, kHead.size());
  if (middle == std::string_view::npos || message.empty() || message.back() != ')') return false;
  from = message.substr(kHead.size(), middle - kHead.size());
  const size_t toAt = middle + kMiddle.size();
  to = message.substr(toAt, message.size() - 1 - toAt);
  return true;
}

}  // namespace

std::string ScriptErrorText(std::string_view message, std::string_view lastTextName,
                            std::string_view lastTextValue) {
  for (const auto& [english, text] : kPlainMessages) {
    if (message == english) return std::string(text);
  }
  std::string_view named;
  for (const auto& [english, text] : kNamingMessages) {
    if (MatchNaming(message, english, named)) return FormatText(text, named);
  }
  std::string_view from, to;
  if (!SplitConversion(message, from, to)) return std::string(message);
  if (from == "String" && !lastTextName.empty()) {
    return "参数" + std::string(lastTextName) + "的值\"" + std::string(lastTextValue) + "\"不是" +
           std::string(KindText(to));
  }
  return std::string(KindText(from)) + "不能当作" + std::string(KindText(to)) + "使用";
}

}  // namespace vornak
