// The select tool's popup menu as a model: its items in order with their
// names, captions and whether they are shown, and the command each runs.
// The window layer builds the real menu from it and calls RunSelectMenu.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vornak {

class TDocView;

enum class SelectMenuCommand : uint8_t {
  None,      // "继续": closes the menu
  Delete,    // the selection, after the usual question
  Copy,
  Cut,
  Paste,
  PasteInPlace,
  AngleOffset,   // move the selection by an angle offset (no copy question)
  VectorOffset,  // move the selection by a vector offset (no copy question)
  Expand,        // "扩缩"
  AddVertex,     // switch to "TPolyAddPoint"
  DeleteEdge,    // switch to "TPolyDelPoint"
};

struct SelectMenuEntry {
  SelectMenuCommand command;
  const char* name;
  const char* caption;
};

// The items, in the menu's order.
inline constexpr std::array<SelectMenuEntry, 11> kSelectMenu = {{
    {SelectMenuCommand::None, "pI_None", "继续"},
    {SelectMenuCommand::Delete, "pI_Del", "删除"},
    {SelectMenuCommand::Copy, "pI_Copy", "复制"},
    {SelectMenuCommand::Cut, "pI_Cut", "剪切"},
    {SelectMenuCommand::Paste, "pI_Paste", "粘贴"},
    {SelectMenuCommand::PasteInPlace, "pI_Paste2", "原位粘贴"},
    {SelectMenuCommand::AngleOffset, "pI_Jdpy", "角度偏移"},
    {SelectMenuCommand::VectorOffset, "pI_Slpy", "矢量偏移"},
    {SelectMenuCommand::Expand, "pI_Expand", "扩缩"},
    {SelectMenuCommand::AddVertex, "pI_AddPoint", "增加端点"},
    {SelectMenuCommand::DeleteEdge, "pI_DelPoint", "删除边线"},
}};
static_assert(kSelectMenu.back().command == SelectMenuCommand::DeleteEdge);

struct SelectMenuItem {
  SelectMenuCommand command;
  std::string name;
  std::string caption;
  bool visible = true;
  bool enabled = true;
};

// The menu as it opens in the view: without a selection only "继续", "粘贴"
// and "原位粘贴" are shown; with one, all but "扩缩", "增加端点" and "删除边线",
// which need exactly one selected polygon.
std::vector<SelectMenuItem> BuildSelectMenu(const TDocView& view);

// Runs the command on the view's selection; false when it is not available.
bool RunSelectMenu(TDocView& view, SelectMenuCommand command);

}  // namespace vornak
