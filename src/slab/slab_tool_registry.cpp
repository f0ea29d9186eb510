// The slab document's tool registry: every command of the slab editor, in
// the order the editor lists them, under the names it selects them by.
#include "slab/slab_tool_registry.h"

#include <memory>

#include "drawing/document.h"
#include "drawing/figures/axes.h"
#include "drawing/figures/coord_system.h"
#include "drawing/figures/locating_point.h"
#include "drawing/shapes/band.h"
#include "drawing/shapes/circle.h"
#include "drawing/shapes/polygon.h"
#include "drawing/shapes/rectangle.h"
#include "drawing/shapes/text_boxes.h"
#include "drawing/shapes/tx_line.h"
#include "drawing/tools/axis_tools.h"
#include "drawing/tools/block_tools.h"
#include "drawing/tools/scaler_tool.h"
#include "drawing/tools/view_tools.h"
#include "slab/element_tools.h"
#include "slab/gcl_space.h"
#include "slab/rebar_tools.h"

namespace vornak {
namespace {

// The caption given to the view and copy tools, which make no element.
constexpr const char* kNone = "None";

// Outline tools make the element variant of a shape, not the plain figure.
template <class Shape>
const ClassInfo& ElementShape() {
  return Shape::VariantClassInfo(ShapeVariant::Element);
}

// An element kind whose tools make every outline shape.
struct KindTools {
  // Appended to each shape prefix to form the tool name.
  const char* suffix;  // "Zu", "Ban", "Don"
  const char* caption;
  // Handed to every tool of the kind and used to look up its marker class.
  int32_t code;
};

// Its rectangle, two-point rectangle (for slabs the rectangular slab with
// its reinforcement), circle, bow and polygon tools.
void RegisterShapeTools(TDocument& doc, const KindTools& kind, bool rectIsPjRectBan) {
  // The marker class is looked up once and shared by all five tools of the kind.
  const ClassInfo& marker = TCustomGclSpace::MarkerOf(kind.code);
  // Names join a shape prefix and the suffix; for example, "TWdbxRect" with "Ban" gives
  // "TWdbxRectBan".
  const std::string s = kind.suffix;
  using Two = TWdbxTwoPointTool;
  doc.RegisterTool("TWdbxRect" + s, kind.caption,
                   std::make_unique<TWdbxOnePointTool>(marker, kind.code, ElementShape<TTxFRectangle>()));
  // Only the slab kind passes true; its "TWdbxXRectBan" goes to TPjRectBanTool instead of the
  // generic two-point rectangle.
  if (rectIsPjRectBan) {
    doc.RegisterTool("TWdbxXRect" + s, kind.caption, std::make_unique<TPjRectBanTool>());
  } else {
    doc.RegisterTool("TWdbxXRect" + s, kind.caption,
                     std::make_unique<Two>(marker, kind.code, ElementShape<TTxXRect>(), Two::Kind::Rectangle));
  }
  doc.RegisterTool("TWdbxCir" + s, kind.caption,
                   std::make_unique<TWdbxOnePointTool>(marker, kind.code, ElementShape<TTxCircle>()));
  doc.RegisterTool("TWdbxCirpart" + s, kind.caption,
                   std::make_unique<Two>(marker, kind.code, ElementShape<TTxCirpart>(), Two::Kind::Bow));
  doc.RegisterTool("TWdbxPolygon" + s, kind.caption,
                   std::make_unique<TWdbxMltPointTool>(marker, kind.code, ElementShape<TTxPolygon>()));
}

template <class Tool>
void Select(TDocument& doc, const char* name, const char* caption, const ClassInfo& cls) {
  // Each selecting or placing tool is built from the address of the class it works on.
  doc.RegisterTool(name, caption, std::make_unique<Tool>(&cls));
}

}  // namespace

void RegisterSlabTools(TDocument& doc) {
  // The TDocItem class is used twice, for the general selection tool and for the area tool.
  const ClassInfo& item = TDocItem::StaticClassInfo();
  // The sheet's selection tool is registered first.
  Select<TSelectTool>(doc, "TTxFoundSpace", "图纸", TGclSpace::StaticClassInfo());
  // The view and copy tools carry the "None" caption.
  doc.RegisterTool("TScrollDumy", kNone, std::make_unique<TScrollTool>());
  doc.RegisterTool("TZoomDumy", kNone, std::make_unique<TZoomTool>());
  doc.RegisterTool("TScalerDumy", kNone, std::make_unique<TScalerTool>());
  doc.RegisterTool("TTxMirrorTool", kNone, std::make_unique<TTxMirrorCopyTool>());
  doc.RegisterTool("TTxOffsetTool", kNone, std::make_unique<TTxOffsetCopyTool>());
  // "TDocItem" selects any document item through TGjSelectTool.
  Select<TGjSelectTool>(doc, "TDocItem", "图形单元", item);
  doc.RegisterTool("TTxFoundZbx", "坐标系", std::make_unique<TTxFoundZbxTool>());
  Select<TGjElementSelectTool>(doc, "TSelTxFoundZbx", "坐标系", TTxFoundZbx::StaticClassInfo());
  doc.RegisterTool("TTxZbxPjTool", "坐标系拼接", std::make_unique<TTxOffsetOnlyTool>());
  doc.RegisterTool("TTxPzFzTool", "偏主辅轴", std::make_unique<TTxPzFzTool>());
  doc.RegisterTool("TTxLDFzTool", "两点辅轴", std::make_unique<TTxLDFzTool>());
  doc.RegisterTool("TTxDjFzTool", "点角辅轴", std::make_unique<TTxDjFzTool>());
  doc.RegisterTool("TTxHFzTool", "弧辅轴", std::make_unique<TTxHFzTool>());
  doc.RegisterTool("TTxYFzTool", "圆辅轴", std::make_unique<TTxYFzTool>());
  doc.RegisterTool("TTxCutFzTool", "剪切辅轴", std::make_unique<TTxCutFzTool>());
  Select<TGjElementSelectTool>(doc, "TSelFuZx", "辅轴", TTxFoundFz::StaticClassInfo());
  Select<TGjElementSelectTool>(doc, "TSelTxDefineDwd", "定位点", TTxDefineDwd::StaticClassInfo());
  Select<TOnePointTool>(doc, "TTxDefineDwd", "定位点", TTxDefineDwd::StaticClassInfo());

  // The column kind gets all five outline tools with the generic two-point rectangle.
  RegisterShapeTools(doc, {"Zu", "柱", 1060}, false);
  // Column selection uses TSelectTool, while the other element kinds use TGjElementSelectTool.
  Select<TSelectTool>(doc, "TSelWDbxZu", "柱", TWdbxZuDumy::StaticClassInfo());
  // Beams and walls have only a band tool. It takes the class directly rather than going through
  // MarkerOf, and uses the element rectangle-arc shape.
  doc.RegisterTool("TWdbxLia", "梁",
                   std::make_unique<TWdbxTwoPointTool>(TWdbxLiaDumy::StaticClassInfo(), 1070,
                                                       ElementShape<TTxRectArc>(), TWdbxTwoPointTool::Kind::Band));
  Select<TGjElementSelectTool>(doc, "TSelWDbxLia", "梁", TWdbxLiaDumy::StaticClassInfo());
  doc.RegisterTool("TWdbxQi", "墙",
                   std::make_unique<TWdbxTwoPointTool>(TWdbxQiDumy::StaticClassInfo(), 1090,
                                                       ElementShape<TTxRectArc>(), TWdbxTwoPointTool::Kind::Band));
  Select<TGjElementSelectTool>(doc, "TSelWDbxQi", "墙", TWdbxQiDumy::StaticClassInfo());
  // Slabs get the rectangular slab tool in place of the two-point rectangle.
  RegisterShapeTools(doc, {"Ban", "板", 1100}, true);
  Select<TGjElementSelectTool>(doc, "TSelWDbxBan", "板", TWdbxBanDumy::StaticClassInfo());
  RegisterShapeTools(doc, {"Don", "洞", 1120}, false);
  Select<TGjElementSelectTool>(doc, "TSelWDbxDon", "洞", TWdbxDonDumy::StaticClassInfo());

  // Each bar tool is followed by its selection tool; bottom and top bars are selected with
  // TGjSelectTool.
  doc.RegisterTool("TPjLineFj", "负筋", std::make_unique<TPjLineFjTool>());
  Select<TGjElementSelectTool>(doc, "TSelPjLineFj", "负筋", TPjLineFj::StaticClassInfo());
  doc.RegisterTool("TPjLineDj", "底筋", std::make_unique<TPjLineDjTool>());
  Select<TGjSelectTool>(doc, "TSelPjLineDj", "底筋", TPjLineDj::StaticClassInfo());
  doc.RegisterTool("TPjLineMj", "面筋", std::make_unique<TPjLineMjTool>());
  Select<TGjSelectTool>(doc, "TSelPjLineMj", "面筋", TPjLineMj::StaticClassInfo());
  doc.RegisterTool("TPjLineDjd", "钢筋断点", std::make_unique<TPjLineDjdTool>());
  Select<TGjElementSelectTool>(doc, "TSelPjLineDjd", "钢筋断点", TPjLineDjd::StaticClassInfo());

  // These plain shape tools use each class's own class info, not the element variant, so they
  // place ordinary figures.
  Select<TOnePointTool>(doc, "TTxFRectangle", "自由矩形", TTxFRectangle::StaticClassInfo());
  Select<TPosTwoPointTool>(doc, "TTxXRect", "两点矩形", TTxXRect::StaticClassInfo());
  Select<TOnePointTool>(doc, "TTxCircle", "圆", TTxCircle::StaticClassInfo());
  Select<TPosTwoPointTool>(doc, "TTxCirpart", "弓形", TTxCirpart::StaticClassInfo());
  Select<TPosMltPointTool>(doc, "TTxPolygon", "多边形", TTxPolygon::StaticClassInfo());
  Select<TPosTwoPointTool>(doc, "TTxLine", "线段", TTxLine::StaticClassInfo());
  Select<TOnePointTool>(doc, "TTxText", "文字框", TTxText::StaticClassInfo());
  Select<TGjElementSelectTool>(doc, "TSelTxText", "文字框", TTxText::StaticClassInfo());
  doc.RegisterTool("TTxTwoPointLongTool", "两点距离", std::make_unique<TTxTwoPointLongTool>());
  // The slab-area tool is a selection tool over any document item.
  Select<TCalcBanMjTool>(doc, "TCalcBanMjTool", "计算板面积", item);
  // These tools add and remove polygon vertices.
  doc.RegisterTool("TPolyAddPoint", "增加点", std::make_unique<TTxMltAddPointTool>());
  doc.RegisterTool("TPolyDelPoint", "删除点", std::make_unique<TTxMltDelPointTool>());
}

}  // namespace vornak
