// The shapes' own texts: the arc-centre questions and their formats.
#pragma once

namespace vornak::shape_texts {

// "边线(x1,y1)--(x2,y2)半径不合法!", each coordinate "%1.2f".
inline constexpr const char* kEdgeOpen = "边线(";
inline constexpr const char* kEdgeJoin = ")--(";
inline constexpr const char* kEdgeClose = ")";
inline constexpr const char* kBadRadius = "半径不合法!";
// The dialog that offers the two centres of a chord.
inline constexpr const char* kChooseCentre = "选择圆心";
inline constexpr const char* kUpperCentre = "上圆心";
inline constexpr const char* kLowerCentre = "下圆心";
inline constexpr const char* kCentreLabel = "圆心(";
// The default text of a text box.
inline constexpr const char* kDefaultText = "标注";
inline constexpr const char* kTextFont = "Times New Roman";

}  // namespace vornak::shape_texts
