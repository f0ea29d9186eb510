// The template documents and their tool list.
#include "library/space_docs.h"

#include <string>
#include <utility>

#include "drawing/doc_item.h"
#include "drawing/figures/figure_set.h"
#include "drawing/shapes/circle.h"
#include "drawing/shapes/labels.h"
#include "drawing/shapes/polygon.h"
#include "drawing/shapes/rectangle.h"
#include "drawing/shapes/tx_line.h"
#include "drawing/figures/mlt_line.h"
#include "drawing/tools/block_tools.h"
#include "drawing/tools/point_tools.h"
#include "drawing/tools/scaler_tool.h"
#include "drawing/tools/select_tool.h"
#include "drawing/tools/view_tools.h"
#include "library/figure_items/bar_line.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/figure_items/select_edits.h"
#include "library/mb_space.h"
#include "persist/object/class_registry.h"

namespace vornak {

const ClassInfo& TCustomMbSpaceDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomMbSpaceDoc, TCustomFiguresDoc>("TCustomMbSpaceDoc");
  return info;
}

const ClassInfo& TMbSpaceDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TMbSpaceDoc, TCustomMbSpaceDoc>("TMbSpaceDoc");
  return info;
}

const ClassInfo& TGjSpaceDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjSpaceDoc, TCustomMbSpaceDoc>("TGjSpaceDoc");
  return info;
}

// The tool list is registered while the document is being built, so every template document starts
// with the same tools; only the space's own tool caption differs.
TCustomMbSpaceDoc::TCustomMbSpaceDoc(TRvPersistent* owner, std::string_view spaceCaption)
    : TCustomFiguresDoc(owner) {
  RegisterTemplateTools(*this, spaceCaption);
}

// The cast relies on the figure set being the one the subclass's CreateFigureSet made, and the
// figure set item must not be null.
TCustomMbSpace& TCustomMbSpaceDoc::Space() const { return static_cast<TCustomMbSpace&>(*FigureSetItem()); }

// EnsureFigureSet is called here rather than in the base constructor. During base construction a
// virtual call would not reach this class's CreateFigureSet override.
TMbSpaceDoc::TMbSpaceDoc(TRvPersistent* owner) : TCustomMbSpaceDoc(owner, "模板图") { EnsureFigureSet(); }

std::unique_ptr<TDocItem> TMbSpaceDoc::CreateFigureSet() { return std::make_unique<TMbSpace>(); }

TGjSpaceDoc::TGjSpaceDoc(TRvPersistent* owner) : TCustomMbSpaceDoc(owner, "钢筋图") { EnsureFigureSet(); }

std::unique_ptr<TDocItem> TGjSpaceDoc::CreateFigureSet() { return std::make_unique<TGjSpace>(); }

namespace {

// This caption is given to the four view tools registered first.
constexpr const char* kNone = "None";

// Builds a tool of type Tool for the class cls, passing cls by address, and registers it under
// name with caption.
template <class Tool>
void Add(TDocument& doc, const char* name, std::string caption, const ClassInfo& cls) {
  doc.RegisterTool(name, std::move(caption), std::make_unique<Tool>(&cls));
}

}  // namespace

// Tools are registered in the order listed: the view tools captioned kNone, the two selection
// tools, the shapes, the template items, and last the space's own selection tool.
void RegisterTemplateTools(TDocument& doc, std::string_view spaceCaption) {
  doc.RegisterTool("TScrollDumy", kNone, std::make_unique<TScrollTool>());
  doc.RegisterTool("TZoomDumy", kNone, std::make_unique<TZoomTool>());
  doc.RegisterTool("TScalerDumy", kNone, std::make_unique<TScalerTool>());
  doc.RegisterTool("TMirrorDumy", kNone, std::make_unique<TTxMirrorCopyTool>());
  Add<TSelectTool>(doc, "TDocItem", "图形单元", TDocItem::StaticClassInfo());
  Add<TSelectTool>(doc, "TTxFigureSet", "图形框", TTxFigureSet::StaticClassInfo());
  Add<TOnePointTool>(doc, "TTxFRectangle", "自由矩形", TTxFRectangle::StaticClassInfo());
  // The square rectangle's class may be registered by its own shape module;
  // its tool is there only when the class is.
  if (const ClassInfo* square = FindClass("TTxMLtRectangle")) Add<TOnePointTool>(doc, "TTxMLtRectangle", "正矩形", *square);
  Add<TOnePointTool>(doc, "TTxCircle", "圆", TTxCircle::StaticClassInfo());
  Add<TPosTwoPointTool>(doc, "TTxCirpart", "弓形", TTxCirpart::StaticClassInfo());
  Add<TPosMltPointTool>(doc, "TTxMltLine", "折线", TTxMltLine::StaticClassInfo());
  Add<TPosMltPointTool>(doc, "TTxPolygon", "多边形", TTxPolygon::StaticClassInfo());
  Add<TPosTwoPointTool>(doc, "TTxLine", "线段", TTxLine::StaticClassInfo());
  Add<TPosTwoPointTool>(doc, "TTxArrowLine", "区间符", TTxArrowLine::StaticClassInfo());
  Add<TOnePointTool>(doc, "TTxLabel", "文字框", TTxLabel::StaticClassInfo());
  Add<TPosMltPointTool>(doc, "TGjLine", "钢筋", TGjLine::StaticClassInfo());
  Add<TOnePointTool>(doc, "TGjCsEdit", "参数框", TGjCsEdit::StaticClassInfo());
  Add<TOnePointTool>(doc, "TGjGhZjEdit", "钢筋数据框", TGjGhZjEdit::StaticClassInfo());
  Add<TOnePointTool>(doc, "TGjRadio", "选择框", TGjRadio::StaticClassInfo());
  Add<TOnePointTool>(doc, "TGjSelectEdit", "箍筋选择框", TGjSelectEdit::StaticClassInfo());
  Add<TOnePointTool>(doc, "TPjSelectEdit", "箍筋配筋框", TPjSelectEdit::StaticClassInfo());
  // Only this caption varies between the two documents, for example "模板图" for TMbSpaceDoc.
  Add<TSelectTool>(doc, "TCustomMbSpace", std::string(spaceCaption), TCustomMbSpace::StaticClassInfo());
}

}  // namespace vornak
