// The texts of the persistence core that a user can see: messages, questions
// and fixed captions, in one place.  "%s" marks where FormatText puts its
// argument.
#pragma once

#include <string>
#include <string_view>

namespace vornak::texts {

inline constexpr std::string_view kClassNotFound = "Class %s not found";
inline constexpr std::string_view kClassExists = "已有名为%s的类";
inline constexpr std::string_view kCannotCreateClass = "不能创建%s类的对象";
inline constexpr std::string_view kNotPersistentClass = "%s类不能存入文件";
inline constexpr std::string_view kItemClassRefused = "%s类的对象不能放入%s";
inline constexpr std::string_view kValueClassRefused = "%s类的对象不是%s";
inline constexpr std::string_view kListIndexError = "列表下标越界（%s）";
inline constexpr std::string_view kTooManyItems = "项数%s无效";
inline constexpr std::string_view kNestingTooDeep = "数据嵌套太深";
// The caption of a new TCapPersistent.
inline constexpr std::string_view kNewCaption = "编号";
// The duplicate question of same-class lists: "编号:" + caption + " 重复,是否确定?".
inline constexpr std::string_view kDuplicateCaption = "编号:%s 重复,是否确定?";
inline constexpr std::string_view kErrorTitle = "错误";

}  // namespace vornak::texts

namespace vornak {

// Replaces the first "%s" of pattern with arg.
inline std::string FormatText(std::string_view pattern, std::string_view arg) {
  std::string out(pattern);
  size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, arg);
  return out;
}

}  // namespace vornak

// The object stream's texts: its readers, writers, converters and text
// parser.  FormatMessage fills their printf-style fields.
namespace vornak::texts {

inline constexpr std::string_view kReadError = "Stream read error";
inline constexpr std::string_view kInvalidFormat = "Invalid stream format";
inline constexpr std::string_view kInvalidPropertyValue = "Invalid property value";
inline constexpr std::string_view kPropertyDoesNotExist = "Property does not exist";
inline constexpr std::string_view kInvalidPropertyPath = "Invalid property path";
inline constexpr std::string_view kPropertyReadOnly = "Property is read-only";
inline constexpr std::string_view kErrorReading = "Error reading %s.%s: %s";
// The text parser's texts; kParseErrorFormat adds the line.
inline constexpr std::string_view kParseErrorFormat = "%s（第%d行）";
inline constexpr std::string_view kIdentifierExpected = "这里应是标识符";
inline constexpr std::string_view kNameTooLong = "名称超过255字节";
inline constexpr std::string_view kStringExpected = "这里应是字符串";
inline constexpr std::string_view kNumberExpected = "这里应是数字";
inline constexpr std::string_view kCharExpected = "这里应是'%c'";
inline constexpr std::string_view kSymbolExpected = "这里应是%s";
inline constexpr std::string_view kInvalidBinary = "二进制值有误";
inline constexpr std::string_view kInvalidString = "字符串常量有误";
inline constexpr std::string_view kInvalidFloat = "'%s'不是有效的浮点数";

}  // namespace vornak::texts

namespace vornak {

// printf-style formatting of the texts above (format: a text's .data()).
std::string FormatMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vornak
