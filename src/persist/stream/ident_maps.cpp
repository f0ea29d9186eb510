// The identifier-mapping table and the platform's colour, character-set and
// cursor names with their documented values.
#include "persist/stream/ident_maps.h"

#include <map>
#include <span>

#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// Holds the built-in name tables for colours, font character sets and cursors, and the
// process-wide registry that maps an integer type name to its mapping. Each table is a constant
// array wrapped by a TableMapping, which scans it linearly in both directions. Mappings() builds
// the registry on first use, with the three built-ins under upper-case keys. RegisterIdentMapping
// and FindIdentMapping upper-case their argument the same way, so lookups ignore letter case.
// SystemColor sets the top bit over a small index, so index 5 gives 0x80000005.
constexpr int32_t SystemColor(int index) { return static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(index)); }

// Stored in files by name: never rename an entry.
constexpr IdentMapEntry kColors[] = {
    {0x000000, "clBlack"},   {0x000080, "clMaroon"}, {0x008000, "clGreen"},   {0x008080, "clOlive"},
    {0x800000, "clNavy"},    {0x800080, "clPurple"}, {0x808000, "clTeal"},    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},  {0x0000FF, "clRed"},    {0x00FF00, "clLime"},    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},    {0xFF00FF, "clFuchsia"}, {0xFFFF00, "clAqua"},   {0xFFFFFF, "clWhite"},
    {SystemColor(0), "clScrollBar"},
    {SystemColor(1), "clBackground"},
    {SystemColor(2), "clActiveCaption"},
    {SystemColor(3), "clInactiveCaption"},
    {SystemColor(4), "clMenu"},
    {SystemColor(5), "clWindow"},
    {SystemColor(6), "clWindowFrame"},
    {SystemColor(7), "clMenuText"},
    {SystemColor(8), "clWindowText"},
    {SystemColor(9), "clCaptionText"},
    {SystemColor(10), "clActiveBorder"},
    {SystemColor(11), "clInactiveBorder"},
    {SystemColor(12), "clAppWorkSpace"},
    {SystemColor(13), "clHighlight"},
    {SystemColor(14), "clHighlightText"},
    {SystemColor(15), "clBtnFace"},
    {SystemColor(16), "clBtnShadow"},
    {SystemColor(17), "clGrayText"},
    {SystemColor(18), "clBtnText"},
    {SystemColor(19), "clInactiveCaptionText"},
    {SystemColor(20), "clBtnHighlight"},
    {SystemColor(21), "cl3DDkShadow"},
    {SystemColor(22), "cl3DLight"},
    {SystemColor(23), "clInfoText"},
    {SystemColor(24), "clInfoBk"},
    {colors::clNone, "clNone"},
};
// The table holds 16 fixed colours, 25 system colours (indices 0 to 24) and clNone, which makes
// 42; adding or removing an entry must update this count.
static_assert(std::size(kColors) == 42);

constexpr IdentMapEntry kCharsets[] = {
    {0, "ANSI_CHARSET"},          {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},          {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},       {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},       {162, "TURKISH_CHARSET"},  {177, "HEBREW_CHARSET"},
    {178, "ARABIC_CHARSET"},      {186, "BALTIC_CHARSET"},   {204, "RUSSIAN_CHARSET"},
    {222, "THAI_CHARSET"},        {238, "EASTEUROPE_CHARSET"}, {255, "OEM_CHARSET"},
};

// crSize shares its value with crSizeAll; it is read but never written.
constexpr IdentMapEntry kCursors[] = {
    {0, "crDefault"},     {-1, "crNone"},       {-2, "crArrow"},      {-3, "crCross"},
    {-4, "crIBeam"},      {-6, "crSizeNESW"},   {-7, "crSizeNS"},     {-8, "crSizeNWSE"},
    {-9, "crSizeWE"},     {-10, "crUpArrow"},   {-11, "crHourGlass"}, {-12, "crDrag"},
    {-13, "crNoDrop"},    {-14, "crHSplit"},    {-15, "crVSplit"},    {-16, "crMultiDrag"},
    {-17, "crSQLWait"},   {-18, "crNo"},        {-19, "crAppStart"},  {-20, "crHelp"},
    {-21, "crHandPoint"}, {-22, "crSizeAll"},   {-22, "crSize", true},
};

// A mapping over a fixed table of entries.
class TableMapping : public IdentMapping {
 public:
  // Keeps only a view of the array, so the table must live as long as the mapping; the three
  // tables here are namespace-scope constants.
  explicit TableMapping(std::span<const IdentMapEntry> entries) : entries_(entries) {}

  // The first entry whose name matches wins, and aliases are included, so "crSize" reads back as
  // -22.
  std::optional<int32_t> IdentToInt(std::string_view ident) const override {
    for (const auto& entry : entries_)
      if (SameText(entry.name, ident)) return entry.value;
    return std::nullopt;
  }

  // Read-only aliases are skipped, so a value shared by two entries is written under the writable
  // one: -22 becomes "crSizeAll", never "crSize".
  std::optional<std::string> IntToIdent(int32_t value) const override {
    for (const auto& entry : entries_)
      if (entry.value == value && !entry.readOnly) return std::string(entry.name);
    return std::nullopt;
  }

 private:
  std::span<const IdentMapEntry> entries_;
};

std::map<std::string, const IdentMapping*>& Mappings() {
  // These are function-local statics, built on the first call, so registration or lookup from
  // another static initializer still finds the built-in tables in place.
  static const TableMapping colors(kColors), charsets(kCharsets), cursors(kCursors);
  static std::map<std::string, const IdentMapping*> mappings = {
      {"TCOLOR", &colors}, {"TFONTCHARSET", &charsets}, {"TCURSOR", &cursors}};
  return mappings;
}

}  // namespace

void RegisterIdentMapping(std::string_view typeName, const IdentMapping& mapping) {
  // The key is upper-cased, so registering "TColor" replaces the built-in "TCOLOR" entry; only the
  // pointer is kept.
  Mappings()[UpperCaseAscii(typeName)] = &mapping;
}

const IdentMapping* FindIdentMapping(std::string_view typeName) {
  // An empty name returns nullptr without touching the table.
  if (typeName.empty()) return nullptr;
  auto it = Mappings().find(UpperCaseAscii(typeName));
  return it == Mappings().end() ? nullptr : it->second;
}

}  // namespace vornak
