// The value lists the property editors offer for the slab sheet's bars, as
// data, and their registration with the object inspector, which shows them
// as drop-downs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class TRvPersistent;

// Lx of break points: "全断点", "奇数断点", "偶数断点" (0, 1, 2).
const std::vector<std::string>& BreakKindValues();
// DPjLx of main bars: "等间距", "等角度" (0, 1).
const std::vector<std::string>& DistributionFormValues();
// Caption of bottom bars: "底筋", "底筋分部筋"; of top bars: "面筋", "面筋分部筋".
const std::vector<std::string>& BottomBarCaptionValues();
const std::vector<std::string>& TopBarCaptionValues();

// The index of text in a value list, letter case ignored; nothing for an
// unknown text (the editor then leaves the value as it was).
std::optional<int32_t> ValueIndex(const std::vector<std::string>& values, std::string_view text);

// BBh of a bar: the captions of all slabs of the first slab sheet among
// the item's owners; nothing when it belongs to none.
std::optional<std::vector<std::string>> SlabNumberValues(const TRvPersistent& item);

// Registers the lists above with the inspector: Lx of break points and
// DPjLx of main bars by position; BBh of negative and main bars and the
// Caption of bottom and top bars as texts (other text may be typed).
void RegisterSlabValueLists();

}  // namespace vornak
