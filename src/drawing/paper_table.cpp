// The paper table as data.
#include "drawing/paper_table.h"

#include <iterator>

namespace vornak {
namespace {

// P and T are short names that keep the table rows narrow.
constexpr PaperSource P = PaperSource::Printer;
constexpr PaperSource T = PaperSource::Table;

// The array index is the kind number, so rows may only be appended, never reordered. Only Table
// rows carry a size; the other rows hold 0 x 0.
const PaperKindInfo kPapers[] = {
    {"打印机当前纸张", P, 0, 0},     // 0
    {"Letter", T, 215.9L, 279.4L},   // 1
    {"LetterSmall", T, 215.9L, 279.4L},
    {"Tabloid", T, 279.4L, 431.8L},
    {"Ledger", T, 431.8L, 279.4L},
    {"Legal", T, 215.9L, 355.6L},    // 5
    {"Statement", T, 139.7L, 215.9L},
    {"Executive", T, 190.5L, 254.0L},
    {"A3", T, 297, 420},
    {"A4", T, 210, 297},
    {"A4Small", T, 210, 297},        // 10
    {"A5", T, 148, 210},
    {"B4", T, 250, 354},
    {"B5", T, 182, 257},
    {"Folio", T, 215.9L, 330.2L},
    {"Quarto", T, 215, 275},         // 15
    {"qr10X14", T, 254.0L, 355.6L},
    {"qr11X17", T, 279.4L, 431.8L},
    {"Note", T, 215.9L, 279.0L},
    {"Env9", T, 98.43L, 225.4L},
    {"Env10", T, 104.8L, 241.3L},    // 20
    {"Env11", T, 114.3L, 263.5L},
    {"Env12", T, 101.6L, 279.4L},
    {"Env14", T, 127.0L, 292.1L},
    {"CSheet", T, 100, 100},
    {"DSheet", T, 100, 100},         // 25
    {"ESheet", T, 100, 100},
    {"自定义大小", PaperSource::UserSize, 0, 0},
    {"1:1", P, 0, 0},                // 28
};
// The assertion keeps the array and kPaperKindCount in step, so the bounds check in FindPaperKind
// covers every row.
static_assert(std::size(kPapers) == kPaperKindCount);

}  // namespace

std::optional<PaperKindInfo> FindPaperKind(uint8_t kind) {
  // For example, kinds 29 to 255 give nothing, and Paper then treats them like the printer kind.
  if (kind >= kPaperKindCount) return std::nullopt;
  return kPapers[kind];
}

}  // namespace vornak
