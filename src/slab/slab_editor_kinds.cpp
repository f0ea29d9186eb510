// The slab editor's choice of tool.
#include "slab/slab_editor_kinds.h"

#include <algorithm>

namespace vornak {
namespace {

using namespace slab_kind;

// The registry name used whenever a kind has no tool in the current mode; AddTool and the by-kind
// and default branches of ChooseSlabTool all fall back to it.
constexpr const char* kFreeSelect = "TDocItem";

// One row of a kind-to-tool table. Find walks the rows in order, so if a kind appeared twice the
// first row would win.
struct KindTool {
  int32_t kind;
  const char* name;
};

// Tools of the kinds that act alike in every mode.
constexpr KindTool kViewOperations[] = {
    {kScroll, "TScrollDumy"}, {kBlockMove, "TTxOffsetTool"}, {kMirror, "TTxMirrorTool"},
    {kRotate, "TScalerDumy"}, {kZoom, "TZoomDumy"},          {kSheet, "TTxFoundSpace"}};

// The add tools of kinds with a single tool.
constexpr KindTool kSingleAddTools[] = {
    {kSystem, "TTxFoundZbx"},       {kOffsetAux, "TTxPzFzTool"}, {kTwoPointAux, "TTxLDFzTool"},
    {kPointAngleAux, "TTxDjFzTool"}, {kArcAux, "TTxHFzTool"},    {kCircleAux, "TTxYFzTool"},
    {kLocatingPoint, "TTxDefineDwd"}, {kBeam, "TWdbxLia"},       {kWall, "TWdbxQi"},
    {kNegativeBar, "TPjLineFj"},     {kBottomBar, "TPjLineDj"},  {kTopBar, "TPjLineMj"},
    {kBreakPoint, "TPjLineDjd"},     {kText, "TTxText"},         {kLine, "TTxLine"}};

// The add tools by outline shape (one-point rectangle .. polygon).
struct ShapeTools {
  int32_t kind;
  const char* names[5];
};
// Each row's names are indexed by the value of SlabShapeKind, so their order must match the enum:
// OnePointRect 0 through Polygon 4.
constexpr ShapeTools kShapeAddTools[] = {
    {kColumn, {"TWdbxRectZu", "TWdbxXRectZu", "TWdbxCirZu", "TWdbxCirpartZu", "TWdbxPolygonZu"}},
    {kSlab, {"TWdbxRectBan", "TWdbxXRectBan", "TWdbxCirBan", "TWdbxCirpartBan", "TWdbxPolygonBan"}},
    {kHole, {"TWdbxRectDon", "TWdbxXRectDon", "TWdbxCirDon", "TWdbxCirpartDon", "TWdbxPolygonDon"}},
    {kFigure, {"TTxFRectangle", "TTxXRect", "TTxCircle", "TTxCirpart", "TTxPolygon"}}};

// Tools for SelectByKind and MoveByKind; the five auxiliary-axis kinds share one name. kFigure and
// kLine have no row, so those kinds fall back to free selection in these modes.
constexpr KindTool kByKindTools[] = {
    {kSystem, "TSelTxFoundZbx"},       {kOffsetAux, "TSelFuZx"},     {kTwoPointAux, "TSelFuZx"},
    {kPointAngleAux, "TSelFuZx"},      {kArcAux, "TSelFuZx"},        {kCircleAux, "TSelFuZx"},
    {kLocatingPoint, "TSelTxDefineDwd"}, {kColumn, "TSelWDbxZu"},    {kBeam, "TSelWDbxLia"},
    {kWall, "TSelWDbxQi"},             {kSlab, "TSelWDbxBan"},       {kHole, "TSelWDbxDon"},
    {kNegativeBar, "TSelPjLineFj"},    {kBottomBar, "TSelPjLineDj"}, {kTopBar, "TSelPjLineMj"},
    {kBreakPoint, "TSelPjLineDjd"},    {kText, "TSelTxText"}};

// Linear search that returns the name of the first row with the kind, or nullptr when no row
// matches.
template <size_t N>
const char* Find(const KindTool (&table)[N], int32_t kind) {
  for (const KindTool& row : table) {
    if (row.kind == kind) return row.name;
  }
  return nullptr;
}

// Single-tool kinds are tried first, then the shaped kinds by shape; e.g. kSlab with Circle gives
// names[2], "TWdbxCirBan". Kinds in neither table get free selection.
const char* AddTool(int32_t kind, SlabShapeKind shape) {
  if (const char* name = Find(kSingleAddTools, kind)) return name;
  for (const ShapeTools& row : kShapeAddTools) {
    if (row.kind == kind) return row.names[static_cast<size_t>(shape)];
  }
  return kFreeSelect;
}

// Tool mode handed to the view: 2 while adding, 1 in either move mode, 0 in the select modes.
uint8_t ModeToolMode(SlabOperationMode mode) {
  switch (mode) {
    case SlabOperationMode::Add: return 2;
    case SlabOperationMode::MoveSeveral:
    case SlabOperationMode::MoveByKind: return 1;
    default: return 0;
  }
}

}  // namespace

SlabToolChoice ChooseSlabTool(SlabOperationMode mode, int32_t kind, SlabShapeKind shape) {
  // Clamps an out-of-range shape to Polygon so that names[shape] in AddTool stays within its five
  // entries.
  if (static_cast<size_t>(shape) > static_cast<size_t>(SlabShapeKind::Polygon)) shape = SlabShapeKind::Polygon;
  const uint8_t toolMode = ModeToolMode(mode);
  // View operations are checked before the mode, so they win in every mode. Block move and mirror
  // always take tool mode 2 and rotate takes 5, while scroll, zoom and sheet take the mode's tool
  // mode; e.g. kRotate in FreeSelect gives {"TScalerDumy", 5}.
  if (const char* name = Find(kViewOperations, kind)) {
    switch (kind) {
      case kBlockMove:
      case kMirror: return {name, 2};
      case kRotate: return {name, 5};
      default: return {name, toolMode};
    }
  }
  // FreeSelect and MoveSeveral reach the default branch and get the free selection tool with tool
  // mode 0 or 1.
  switch (mode) {
    case SlabOperationMode::Add: return {AddTool(kind, shape), toolMode};
    case SlabOperationMode::SelectByKind:
    case SlabOperationMode::MoveByKind: {
      const char* name = Find(kByKindTools, kind);
      return {name ? name : kFreeSelect, toolMode};
    }
    default: return {kFreeSelect, toolMode};
  }
}

// Only names from the two add tables count; view-operation and by-kind names return false.
bool IsSlabAddTool(const std::string& name) {
  for (const KindTool& row : kSingleAddTools) {
    if (name == row.name) return true;
  }
  for (const ShapeTools& row : kShapeAddTools) {
    for (const char* tool : row.names) {
      if (name == tool) return true;
    }
  }
  return false;
}

// The loop walks kPlacingOrder rather than pressed, so a later code in that order overwrites an
// earlier one, and pressed codes missing from the order are ignored. E.g. pressed {kFigure,
// kColumn} gives kFigure; an empty list returns current.
int32_t KindFromButtons(const std::vector<int32_t>& pressed, int32_t current) {
  for (int32_t kind : kPlacingOrder) {
    if (std::find(pressed.begin(), pressed.end(), kind) != pressed.end()) current = kind;
  }
  return current;
}

}  // namespace vornak
