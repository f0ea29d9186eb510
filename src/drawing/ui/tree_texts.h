// The tree views' user-visible texts and the names of their menu items, in
// one place.
#pragma once

#include <array>
#include <string_view>

namespace vornak::tree_texts {

// One item of a tree's context menu: its name (what code recognises,
// case-insensitively) and its caption ("-" is a separator).
struct MenuEntry {
  std::string_view name;
  std::string_view caption;
};

inline constexpr std::string_view kAdd = "pI_Add";
inline constexpr std::string_view kDel = "pI_Del";
inline constexpr std::string_view kClear = "pI_Clear";
inline constexpr std::string_view kModify = "pI_Modify";
inline constexpr std::string_view kCopy = "pI_Copy";
inline constexpr std::string_view kCut = "pI_Cut";
inline constexpr std::string_view kPaste = "pI_Paste";
inline constexpr std::string_view kUndo = "pI_Undo";
inline constexpr std::string_view kSort = "pI_Sort";
inline constexpr std::string_view kSortNone = "pI_Sort_None";
inline constexpr std::string_view kSortText = "pI_Sort_Text";
inline constexpr std::string_view kFont = "pI_Font";
inline constexpr std::string_view kRefresh = "pI_Refresh";

// The generic context menu, in order.  "pI_Sort" opens the two sort items.
inline constexpr std::array<MenuEntry, 13> kTreeMenu = {{
    {kAdd, "增加"},
    {kDel, "删除"},
    {kClear, "清空"},  // hidden
    {"pI_Seporateor1", "-"},
    {kModify, "修改"},
    {kCopy, "复制"},
    {kCut, "剪切"},
    {kPaste, "粘贴"},
    {kUndo, "恢复"},
    {"pI_Seporateor2", "-"},
    {kSort, "排序"},
    {kFont, "字体"},
    {kRefresh, "刷新"},
}};

inline constexpr std::array<MenuEntry, 2> kSortMenu = {{
    {kSortNone, "自然排序"},
    {kSortText, "字符排序"},
}};

// The rename box.
inline constexpr std::string_view kRenameCaption = "请修改";
inline constexpr std::string_view kRenamePrompt = "节点内容";
// The index window of the drawing editors.
inline constexpr std::string_view kIndexWindowCaption = "索引列表";

}  // namespace vornak::tree_texts
