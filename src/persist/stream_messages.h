// The object stream's own texts: every message that its readers, writers and
// converters show, in one place.  The texts are the system's; keep them exact.
#pragma once

#include <string>

namespace vornak::stream_msg {

inline constexpr const char* kReadError = "Stream read error";
inline constexpr const char* kInvalidFormat = "Invalid stream format";
inline constexpr const char* kInvalidPropertyValue = "Invalid property value";
inline constexpr const char* kNestingTooDeep = "Stream nesting too deep";
inline constexpr const char* kClassNotFound = "Class %s not found";
inline constexpr const char* kPropertyDoesNotExist = "Property does not exist";
inline constexpr const char* kInvalidPropertyPath = "Invalid property path";
inline constexpr const char* kPropertyReadOnly = "Property is read-only";
inline constexpr const char* kErrorReading = "Error reading %s.%s: %s";

// The text parser's texts; ParseErrorFormat adds the line.
inline constexpr const char* kParseErrorFormat = "%s on line %d";
inline constexpr const char* kIdentifierExpected = "Identifier expected";
inline constexpr const char* kStringExpected = "String expected";
inline constexpr const char* kNumberExpected = "Number expected";
inline constexpr const char* kCharExpected = "'%c' expected";
inline constexpr const char* kSymbolExpected = "%s expected";
inline constexpr const char* kInvalidBinary = "Invalid binary value";
inline constexpr const char* kInvalidString = "Invalid string constant";
inline constexpr const char* kInvalidFloat = "'%s' is not a valid floating point value";

}  // namespace vornak::stream_msg

namespace vornak {

// printf-style formatting of the texts above.
std::string FormatMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vornak
