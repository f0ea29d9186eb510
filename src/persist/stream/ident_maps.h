// Identifier mappings of integer properties: a property whose type has a
// mapping is stored as an identifier when the mapping names its value
// ("Font.Color = clBlue"), else as a number.  The process-wide table starts
// with the platform's three: colours (TColor), font character sets
// (TFontCharset) and cursors (TCursor).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornak {

struct IdentMapEntry {
  int32_t value;
  const char* name;
  bool readOnly = false;  // an alias: read, never written
};

class IdentMapping {
 public:
  virtual ~IdentMapping() = default;
  // Case-insensitive; nullopt when the identifier is not one of the type's.
  virtual std::optional<int32_t> IdentToInt(std::string_view ident) const = 0;
  // The name written for a value; nullopt when the value has none.
  virtual std::optional<std::string> IntToIdent(int32_t value) const = 0;
};

// Registers the mapping of an integer type name ("TColor"); the mapping must
// outlive the process's streams.  A later registration replaces an earlier.
void RegisterIdentMapping(std::string_view typeName, const IdentMapping& mapping);
// nullptr when the type has no mapping (or typeName is empty).
const IdentMapping* FindIdentMapping(std::string_view typeName);

// The platform's colour values used as defaults elsewhere.
namespace colors {
inline constexpr int32_t clBlack = 0x000000;
inline constexpr int32_t clGray = 0x808080;
inline constexpr int32_t clRed = 0x0000FF;
inline constexpr int32_t clBlue = 0xFF0000;
inline constexpr int32_t clWhite = 0xFFFFFF;
inline constexpr int32_t clWindowText = static_cast<int32_t>(0x80000008u);
inline constexpr int32_t clNone = 0x1FFFFFFF;
}  // namespace colors

inline constexpr int32_t kDefaultCharset = 1;  // DEFAULT_CHARSET

}  // namespace vornak
