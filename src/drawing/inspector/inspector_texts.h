// The texts of the object inspector that a user can see: its caption, the
// text of object-valued cells and the errors of refused values, in one place.
// "%s" marks the arguments that Format fills (the row's label, the text).
#pragma once

namespace vornak::inspector_texts {

inline constexpr const char* kCaption = "属性定义";
inline constexpr const char* kSubData = "(子数据)";
inline constexpr const char* kNameColumn = "属性";
inline constexpr const char* kValueColumn = "值";
inline constexpr const char* kFontCommand = "字体";
// The pop-up item that opens the dictionary on the current row's property.
inline constexpr const char* kDictionaryCommand = "编辑字典";
inline constexpr const char* kNotAnInteger = "%s不是有效的整数: %s";
inline constexpr const char* kNotANumber = "%s不是有效的数值: %s";
inline constexpr const char* kNotInList = "%s不是有效的选项: %s";
inline constexpr const char* kNotAColor = "%s不是有效的颜色: %s";
inline constexpr const char* kNotASet = "%s不是有效的集合: %s";

}  // namespace vornak::inspector_texts
