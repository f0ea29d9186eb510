// The drawing framework's user-visible texts, in one place.
#pragma once

namespace vornak::drawing_texts {

// Asked before the selection is deleted; %d is the number of items.
inline constexpr const char* kDeleteQuestion = "真的要删除这%d个图形?";
// Orientation names as the page setup shows them.
inline constexpr const char* kPortrait = "竖向";
inline constexpr const char* kLandscape = "横向";
// Caption of the dialog that orders the index fields of a data list.
inline constexpr const char* kIndexOrderCaption = "设置次序";
// Caption of the dialog that edits an offset definition.
inline constexpr const char* kOffsetCaption = "定义偏移";
// Status texts: a plain point, and a point relative to two named axes.
inline constexpr const char* kPointStatus = "(%1d,%1d)";
inline constexpr const char* kAxisPointStatus = "(%s/%1d,%s/%1d)";
// Asked (later, not while painting) when figures failed to paint.
inline constexpr const char* kDataErrorQuestion = "发现一个数据错误,是否清除该数据?";

// The page layout view cannot lay its sheets out (areas, sheet count, scale).
inline constexpr const char* kInvalidPageSetup = "页面设置无效";

}  // namespace vornak::drawing_texts
