// The tools that draw rebar lines on the slab sheet, the break-point tool,
// the rectangular-slab tool, the distance and area tools and the sheet's
// selection tool with its bottom/top bar conversion.  Dialogs go through
// CurrentSlabDialogs (slab_dialogs.h), questions and messages through
// CurrentPrompt.  A cancelled dialog adds nothing and leaves no undo
// snapshot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/tools/point_tools.h"
#include "drawing/tools/select_tool.h"
#include "slab/pj_line.h"
#include "slab/slab_dialogs.h"

namespace vornak {

class TCustomGclSpace;
class TCustomWdbxFigure;

// The negative, bottom and top bar tools: two points, then the dialog;
// on OK the bar runs from the first point to the second, is added after an
// undo snapshot, becomes the single selection and the view returns to
// "TDocItem".
class TPjLineToolBase : public TPosTwoPointTool {
 public:
  explicit TPjLineToolBase(const ClassInfo& itemClass);
  // Reads the slab numbers the dialog offers.
  void Activate(TDocView& view) override;
  void CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) override;
  const std::vector<std::string>& SlabCaptions() const { return slabCaptions_; }

 protected:
  // The bar the dialog describes, or null when cancelled or refused.
  virtual std::unique_ptr<TCustomPjLineCom> CreateBar(const TCustomGclSpace& sheet) = 0;

  std::vector<std::string> slabCaptions_;
};

// "定义负筋参数": the fields keep the previous use's values but for the
// caption, preset to "负筋" and the count of negative bars + 1.  Lengths
// must be numbers (GLength above 0), else the error names the field.
class TPjLineFjTool : public TPjLineToolBase {
 public:
  TPjLineFjTool();
  const NegativeBarValues& Values() const { return values_; }

 protected:
  std::unique_ptr<TCustomPjLineCom> CreateBar(const TCustomGclSpace& sheet) override;

 private:
  NegativeBarValues values_;
};

// "定义板筋参数" of bottom (layer 0) or top (layer 1) bars; the caption
// is preset to "底筋"/"面筋" and the count of that kind + 1.
class TPjLineZjTool : public TPjLineToolBase {
 public:
  explicit TPjLineZjTool(int32_t layer);
  const SlabBarValues& Values() const { return values_; }

 protected:
  std::unique_ptr<TCustomPjLineCom> CreateBar(const TCustomGclSpace& sheet) override;

 private:
  int32_t layer_;
  SlabBarValues values_;
};

class TPjLineDjTool : public TPjLineZjTool {
 public:
  TPjLineDjTool() : TPjLineZjTool(kBottomLayer) {}
};

class TPjLineMjTool : public TPjLineZjTool {
 public:
  TPjLineMjTool() : TPjLineZjTool(kTopLayer) {}
};

// A click with exactly one bottom or top bar selected puts a break point
// there: refused with "断点距离不能太近！" within 500 of another (or of the
// bar's start); a top bar asks "奇数断点" or "偶数断点" (Cancel adds none).
class TPjLineDjdTool : public TOnePointTool {
 public:
  TPjLineDjdTool();
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override;
};

// A rectangular slab of two points with its reinforcement ("定义板筋参数");
// its number is checked as "构件编号" is.
class TPjRectBanTool : public TPosTwoPointTool {
 public:
  TPjRectBanTool();
  void CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) override;
};

// "两点距离": shows "长度=%1d(mm)" for the two points.
class TTxTwoPointLongTool : public TPosTwoPointTool {
 public:
  TTxTwoPointLongTool();
  void CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) override;
};

// "计算板面积": a click that leaves one slab selected shows its areas, with
// the length of the outline edge under the pointer when there is one.
class TCalcBanMjTool : public TSelectTool {
 public:
  using TSelectTool::TSelectTool;
  void MouseUp(TDocView& view, ShiftState shift, DevicePoint p) override;

  // How near the pointer an edge counts as under it, in device pixels.
  static constexpr int kEdgePixels = 5;

 private:
  std::optional<Extended> EdgeLengthAt(TDocView& view, const TCustomWdbxFigure& slab, DevicePoint p) const;
};

// The sheet's selection tool: its pop-up menu adds "pI_DjMjChange".
class TGjSelectTool : public TSelectTool {
 public:
  using TSelectTool::TSelectTool;
  // The caption of "pI_DjMjChange" for the view's selection: "变为底筋" when
  // it holds only top bars, "变为面筋" when only bottom bars, else nothing
  // (the item is hidden).
  static std::optional<std::string> ConversionCaption(const TDocView& view);
  // Replaces every selected bar by one of the other kind (after one undo
  // snapshot); false when the item is hidden.
  static bool ConvertSelection(TDocView& view);
};

// The selection tool of one kind of item.
class TGjElementSelectTool : public TSelectTool {
 public:
  using TSelectTool::TSelectTool;
};

}  // namespace vornak
