// What the slab editor draws or does next: the kind codes of its placing
// buttons and view operations, its operation modes and outline shapes, and
// the rule that turns them into a tool of the slab document's registry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vornak {

namespace slab_kind {
inline constexpr int32_t kScroll = -1005;      // 滚动图纸
inline constexpr int32_t kBlockMove = -1004;   // 位移 (two-point block move)
inline constexpr int32_t kMirror = -1003;      // 镜像 (block mirror copy)
inline constexpr int32_t kRotate = -1002;      // 旋转
inline constexpr int32_t kZoom = -1000;        // zoom by rectangle
inline constexpr int32_t kSheet = -100;        // 定义图纸
inline constexpr int32_t kSystem = -1;         // 坐标系
inline constexpr int32_t kOffsetAux = -101;    // 偏主辅轴
inline constexpr int32_t kTwoPointAux = -102;  // 两点辅轴
inline constexpr int32_t kPointAngleAux = -103;  // 点角辅轴
inline constexpr int32_t kArcAux = -104;       // 弧辅轴
inline constexpr int32_t kCircleAux = -105;    // 圆辅轴
inline constexpr int32_t kLocatingPoint = -3;  // 定位点
inline constexpr int32_t kColumn = 1060;
inline constexpr int32_t kBeam = 1070;
inline constexpr int32_t kWall = 1090;
inline constexpr int32_t kSlab = 1100;
inline constexpr int32_t kHole = 1120;
inline constexpr int32_t kNegativeBar = 100;
inline constexpr int32_t kBottomBar = 101;
inline constexpr int32_t kTopBar = 102;
inline constexpr int32_t kBreakPoint = 103;
inline constexpr int32_t kText = 200;
inline constexpr int32_t kFigure = 201;
inline constexpr int32_t kLine = 202;

// The placing buttons in the order their pressed state is read: of several
// pressed, the last in this order wins.
inline constexpr std::array<int32_t, 19> kPlacingOrder = {
    kSheet,  kSystem, kOffsetAux, kTwoPointAux, kPointAngleAux, kArcAux,    kCircleAux,
    kLocatingPoint, kColumn, kBeam, kSlab, kHole, kNegativeBar, kBottomBar,
    kTopBar, kBreakPoint, kText, kLine, kFigure};

// An auxiliary-axis code (-101 .. -105).
inline constexpr bool IsAuxAxis(int32_t kind) { return kind <= kOffsetAux && kind >= kCircleAux; }
}  // namespace slab_kind

enum class SlabOperationMode : uint8_t {
  Add = 0,           // 增加
  SelectByKind = 1,  // 分类选择
  FreeSelect = 2,    // 任意选择
  MoveSeveral = 3,   // 多构件移动
  MoveByKind = 4,    // 分类移动
};

enum class SlabShapeKind : uint8_t {
  OnePointRect = 0,  // 一点矩形
  TwoPointRect = 1,  // 两点矩形
  Circle = 2,        // 圆
  Bow = 3,           // 弓形
  Polygon = 4,       // 多边形
};

// A tool of the registry and the tool mode its view takes.
struct SlabToolChoice {
  std::string name;
  uint8_t toolMode = 0;
  friend bool operator==(const SlabToolChoice&, const SlabToolChoice&) = default;
};

// The tool for a mode, kind and shape.  A kind that has no tool in the mode
// gets the free selection tool.
SlabToolChoice ChooseSlabTool(SlabOperationMode mode, int32_t kind, SlabShapeKind shape);

// Whether the registry name is one of the add tools above.
bool IsSlabAddTool(const std::string& name);

// The kind of the pressed placing buttons (the last in kPlacingOrder), or
// current when none is pressed.
int32_t KindFromButtons(const std::vector<int32_t>& pressed, int32_t current);

}  // namespace vornak
