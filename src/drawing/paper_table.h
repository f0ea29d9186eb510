// The paper table of the page setup: kind number, name as shown and size.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "persist/text/extended.h"

namespace vornak {

// How a paper kind gets its size.
enum class PaperSource : uint8_t {
  Printer,   // the current printer's paper
  UserSize,  // the page extent the user entered
  Table,     // the fixed size of the table
};

struct PaperKindInfo {
  const char* name;  // as shown to the user
  PaperSource source;
  Extended widthMm;  // portrait width in mm (Table kinds only)
  Extended heightMm;
};

// Kinds stored in files; the numbers never change.
inline constexpr uint8_t kPrinterPaperKind = 0;
inline constexpr uint8_t kUserPaperKind = 27;     // "自定义大小"
inline constexpr uint8_t kActualSizePaperKind = 28;  // "1:1": printer paper, scale 1
inline constexpr uint8_t kPaperKindCount = 29;

// The entry of a kind, or nothing for a number outside the table.
std::optional<PaperKindInfo> FindPaperKind(uint8_t kind);

}  // namespace vornak
