// FormatMessage: printf-style formatting of the persistence core's texts.
#include "persist/text/persist_texts.h"

#include <cstdarg>
#include <cstdio>

namespace vornak {

std::string FormatMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // A first call with no buffer only measures the length; va_copy keeps args unread for the second
  // call.
  int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  // The extra byte is for the terminator vsnprintf writes, which lands on the string's own closing
  // null.
  if (size > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  return text;
}

}  // namespace vornak
