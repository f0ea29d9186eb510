// The messages of number conversion and formatting, in one place, and the
// error they travel in.  The "%s" is the offending text or format string.
#pragma once

#include <string>
#include <string_view>

#include "persist/text/errors.h"
#include "persist/text/text_codec.h"

namespace vornak {

// A text that is not a number, or a format that does not fit its arguments.
class EConvertError : public Error {
 public:
  using Error::Error;
};

// A value outside the range of the integer it should become (Round, Trunc).
class EInvalidOp : public Error {
 public:
  using Error::Error;
};

namespace number_texts {
inline constexpr std::string_view kInvalidFloat = "'%s' is not a valid floating point value";
inline constexpr std::string_view kInvalidInteger = "'%s' is not a valid integer value";
inline constexpr std::string_view kInvalidFormat = "Format '%s' invalid or incompatible with argument";
inline constexpr std::string_view kInvalidOp = "Invalid floating point operation";
inline constexpr std::string_view kNan = "NAN";
inline constexpr std::string_view kInf = "INF";
inline constexpr std::string_view kNegInf = "-INF";
}  // namespace number_texts

// The message with its one "%s" replaced by the subject (no other expansion).
// The subject may be UTF-8 (the data model) or GBK bytes (script strings);
// the message is always UTF-8.
inline std::string NumberMessage(std::string_view pattern, std::string_view subject) {
  std::string message(pattern);
  std::string text = IsValidUtf8(subject) ? std::string(subject) : GbkToUtf8(subject);
  if (auto at = message.find("%s"); at != std::string::npos) message.replace(at, 2, text);
  return message;
}

}  // namespace vornak
