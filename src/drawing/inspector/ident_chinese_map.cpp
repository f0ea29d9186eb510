// The value-name tables as data.
#include "drawing/inspector/ident_chinese_map.h"

#include <array>

#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// Sets the top bit on a system colour index, the same encoding as kSystemColor in
// graphics_names.cpp: System(5) is 0x80000005.
constexpr int32_t System(int32_t index) { return static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(index)); }

// The sixteen basic colours, System(0) to System(24) and clNone, which makes 42 entries;
// graphics_names' extra colours, the higher system indexes and clDefault have no entry here.
constexpr TIdentChineseMapEntry kColors[] = {
    {0x000000, "clBlack", "黑色"},           {0x000080, "clMaroon", "栗色"},
    {0x008000, "clGreen", "草绿色"},         {0x008080, "clOlive", "橄榄色"},
    {0x800000, "clNavy", "海蓝色"},          {0x800080, "clPurple", "紫色"},
    {0x808000, "clTeal", "青色"},            {0x808080, "clGray", "灰色"},
    {0xC0C0C0, "clSilver", "银灰色"},        {0x0000FF, "clRed", "红色"},
    {0x00FF00, "clLime", "亮绿色"},          {0x00FFFF, "clYellow", "黄色"},
    {0xFF0000, "clBlue", "蓝色"},            {0xFF00FF, "clFuchsia", "紫红色"},
    {0xFFFF00, "clAqua", "浅绿色"},          {0xFFFFFF, "clWhite", "白色"},
    {System(0), "clScrollBar", "滚动条"},     {System(1), "clBackground", "背景"},
    {System(2), "clActiveCaption", "活动标题"}, {System(3), "clInactiveCaption", "非活动标题"},
    {System(4), "clMenu", "菜单"},            {System(5), "clWindow", "窗口"},
    {System(6), "clWindowFrame", "窗口框"},   {System(7), "clMenuText", "菜单文字"},
    {System(8), "clWindowText", "窗口文字"},  {System(9), "clCaptionText", "标题文字"},
    {System(10), "clActiveBorder", "活动框"}, {System(11), "clInactiveBorder", "非活动框"},
    {System(12), "clAppWorkSpace", "工作区"}, {System(13), "clHighlight", "高亮"},
    {System(14), "clHighlightText", "高亮文字"}, {System(15), "clBtnFace", "按钮面"},
    {System(16), "clBtnShadow", "按钮阴影"},  {System(17), "clGrayText", "灰文字"},
    {System(18), "clBtnText", "按钮文字"},    {System(19), "clInactiveCaptionText", "非活标题文字"},
    {System(20), "clBtnHighlight", "按钮高亮"}, {System(21), "cl3DDkShadow", "3D阴影"},
    {System(22), "cl3DLight", "3D光影"},      {System(23), "clInfoText", "提示文字"},
    {System(24), "clInfoBk", "提示背景"},     {0x1FFFFFFF, "clNone", "无色"},
};
// Guards the count above, so adding or dropping a colour needs this number changed deliberately.
static_assert(std::size(kColors) == 42);

// Values are positions and follow PenStyle member order, 0 to 6.
constexpr TIdentChineseMapEntry kPenStyles[] = {
    {0, "psSolid", "实线"},     {1, "psDash", "破折线"}, {2, "psDot", "虚线"},
    {3, "psDashDot", "点划线"}, {4, "psDashDotDot", "双点划线"}, {5, "psClear", "空线"},
    {6, "psInsideFrame", "渐变线"},
};

// Values 0 to 15 follow PenMode member order, so "pmCopy" is 4 as in PenMode::Copy.
constexpr TIdentChineseMapEntry kPenModes[] = {
    {0, "pmBlack", "常黑"},
    {1, "pmWhite", "常白"},
    {2, "pmNop", "空操作"},
    {3, "pmNot", "-背景"},
    {4, "pmCopy", "笔颜色"},
    {5, "pmNotCopy", "-笔颜色"},
    {6, "pmMergePenNot", "笔颜色+背景反色"},
    {7, "pmMaskPenNot", "笔颜色-背景反色"},
    {8, "pmMergeNotPen", "背景+笔反色"},
    {9, "pmMaskNotPen", "背景-笔反色"},
    {10, "pmMerge", "笔颜色+背景"},
    {11, "pmNotMerge", "-(笔颜色+背景)"},
    {12, "pmMask", "笔颜色-背景"},
    {13, "pmNotMask", "-(笔颜色-背景)"},
    {14, "pmXor", "笔颜色*背景"},
    {15, "pmNotXor", "透明处理"},
};

// Values 0 to 7 follow BrushStyle member order.
constexpr TIdentChineseMapEntry kBrushStyles[] = {
    {0, "bsSolid", "实填充"},     {1, "bsClear", "不填充"},     {2, "bsHorizontal", "横影线"},
    {3, "bsVertical", "竖影线"},  {4, "bsFDiagonal", "右斜影线"}, {5, "bsBDiagonal", "左斜影线"},
    {6, "bsCross", "直网线"},     {7, "bsDiagCross", "斜网线"},
};

constexpr TIdentChineseMapEntry kAlignments[] = {
    {0, "taLeftJustify", "左对齐"}, {1, "taRightJustify", "右对齐"}, {2, "taCenter", "中对齐"}};

constexpr TIdentChineseMapEntry kRectKinds[] = {{0, "rtRect", "矩形"}, {1, "rtRound", "圆角矩形"}, {2, "rtEllips", "椭圆"}};

// The order must match IdentTable, because IdentChineseMap indexes by the enum value and
// TableOfIdent casts a position back into it; reordering either one alone mislabels tables.
constexpr std::array<std::span<const TIdentChineseMapEntry>, kIdentTableCount> kTables = {
    kColors, kPenStyles, kPenModes, kBrushStyles, kAlignments, kRectKinds};

}  // namespace

// No bounds check; the argument must be a declared IdentTable member.
std::span<const TIdentChineseMapEntry> IdentChineseMap(IdentTable table) {
  return kTables[static_cast<size_t>(table)];
}

// Any text starting with "$" counts as a colour, with the digits left unchecked: "$00FF8040" gives
// Colors. Otherwise the first table in kTables order holding the identifier, compared
// case-insensitively, is returned.
std::optional<IdentTable> TableOfIdent(std::string_view ident) {
  if (!ident.empty() && ident.front() == '$') return IdentTable::Colors;
  for (size_t t = 0; t < kTables.size(); ++t) {
    for (const TIdentChineseMapEntry& entry : kTables[t]) {
      if (SameText(entry.ident, ident)) return static_cast<IdentTable>(t);
    }
  }
  return std::nullopt;
}

// Searches the tables in kTables order and returns the first match's name; case is ignored.
std::optional<std::string_view> ChineseNameOfIdent(std::string_view ident) {
  for (std::span<const TIdentChineseMapEntry> table : kTables) {
    for (const TIdentChineseMapEntry& entry : table) {
      if (SameText(entry.ident, ident)) return entry.chineseName;
    }
  }
  return std::nullopt;
}

}  // namespace vornak
