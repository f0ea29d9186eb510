// The texts of the persistence core that a user can see: messages, questions
// and fixed captions, in one place.  "%s" marks where FormatText puts its
// argument.
#pragma once

#include <string>
#include <string_view>

namespace vornak::texts {

inline constexpr std::string_view kClassNotFound = "Class %s not found";
inline constexpr std::string_view kClassExists = "A class named %s already exists";
inline constexpr std::string_view kCannotCreateClass = "Cannot create an object of class %s";
inline constexpr std::string_view kNotPersistentClass = "Class %s is not a persistent class";
inline constexpr std::string_view kItemClassRefused = "Class %s cannot be an item of %s";
inline constexpr std::string_view kValueClassRefused = "Class %s is not a %s";
inline constexpr std::string_view kListIndexError = "List index out of bounds (%s)";
inline constexpr std::string_view kTooManyItems = "Invalid item count %s";
inline constexpr std::string_view kNestingTooDeep = "Stream nesting too deep";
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
inline constexpr std::string_view kParseErrorFormat = "%s on line %d";
inline constexpr std::string_view kIdentifierExpected = "Identifier expected";
inline constexpr std::string_view kNameTooLong = "Name longer than 255 bytes";
inline constexpr std::string_view kStringExpected = "String expected";
inline constexpr std::string_view kNumberExpected = "Number expected";
inline constexpr std::string_view kCharExpected = "'%c' expected";
inline constexpr std::string_view kSymbolExpected = "%s expected";
inline constexpr std::string_view kInvalidBinary = "Invalid binary value";
inline constexpr std::string_view kInvalidString = "Invalid string constant";
inline constexpr std::string_view kInvalidFloat = "'%s' is not a valid floating point value";

}  // namespace vornak::texts

namespace vornak {

// printf-style formatting of the texts above (format: a text's .data()).
std::string FormatMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vornak
