// The user-visible texts of the translation dictionary.
#pragma once

#include <string_view>

namespace vornak::dictionary_texts {

inline constexpr std::string_view kBadOverlayLine = "英汉对应表文件第%d行无法识别(应为\"名称=标签\",两者都不能为空),已跳过";
inline constexpr std::string_view kOverlayHeader = "; 英汉对应表: 用户修改的标签,每行一项\"名称=标签\"";

}  // namespace vornak::dictionary_texts
