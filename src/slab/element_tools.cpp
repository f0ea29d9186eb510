// The element tools of the slab sheet.
#include "slab/element_tools.h"

#include <cmath>

#include "drawing/doc_view.h"
#include "drawing/shapes/band.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "persist/text/format_float.h"
#include "persist/text/number_parse.h"
#include "slab/gcl_figures_doc.h"
#include "slab/slab_texts.h"

namespace vornak {
namespace {

constexpr int32_t kBeamCode = 1070;
constexpr int32_t kWallCode = 1090;
constexpr int32_t kSlabCode = 1100;

TCustomGclFiguresDoc* SlabDoc(TDocView& view) { return dynamic_cast<TCustomGclFiguresDoc*>(view.Document()); }

}  // namespace

std::optional<Extended> TypedNumber(const char* what, const std::string& text, bool positive) {
  std::optional<Extended> value = ParseExtended(text);
  if (!value || !std::isfinite(static_cast<double>(*value))) {
    CurrentPrompt().ShowError(Format(slab_texts::kNotANumber, {what, text}));
    return std::nullopt;
  }
  if (positive && !(*value > 0)) {
    CurrentPrompt().ShowError(Format(slab_texts::kNotPositive, {what, text}));
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> SlabNumberRefusal(const TCustomGclSpace& sheet, const std::string& number) {
  if (number.find_first_of("[]") != std::string::npos) return std::string(slab_texts::kSlabNumberBrackets);
  if (sheet.FindSlab(kSlabCode, number)) return Format(slab_texts::kSlabNumberExists, {number});
  return std::nullopt;
}

// ---- the factory

bool ElementFactory::ConfirmOverlap(TCustomGclSpace& sheet, ModelPoint p) const {
  if (!sheet.FigureAt(p, &TCustomGclSpace::MarkerOf(code_), 0)) return true;
  return CurrentPrompt().Confirm(slab_texts::kOverlapQuestion);
}

std::optional<Extended> ElementFactory::AskWidth(const char* prompt) {
  std::optional<std::string> text = CurrentPrompt().InputText(slab_texts::kInputCaption, prompt, lastWidth_);
  if (!text) return std::nullopt;
  std::optional<Extended> width = TypedNumber(prompt, *text, true);
  if (width) lastWidth_ = *text;
  return width;
}

std::optional<std::string> ElementFactory::AskSlabNumber(const TCustomGclSpace& sheet) const {
  std::optional<std::string> number =
      CurrentPrompt().InputText(slab_texts::kInputCaption, slab_texts::kSlabNumberPrompt, "");
  if (!number) return std::nullopt;
  if (std::optional<std::string> refusal = SlabNumberRefusal(sheet, *number)) {
    CurrentPrompt().ShowError(*refusal);
    return std::nullopt;
  }
  return number;
}

std::unique_ptr<TCustomFigure> ElementFactory::CreateFigure(const TCustomGclSpace& sheet) {
  std::unique_ptr<TPersistent> made = shape_->Create(nullptr);
  auto* figure = dynamic_cast<TCustomFigure*>(made.get());
  if (!figure) return nullptr;
  made.release();
  std::unique_ptr<TCustomFigure> element(figure);
  element->SetFigureUsesType(code_);
  if (code_ == kBeamCode || code_ == kWallCode) {
    auto* band = dynamic_cast<TCustomRectArc*>(element.get());
    if (!band) return nullptr;
    if (lastWidth_.empty()) lastWidth_ = FormatFloat("0.##", band->Width());
    std::optional<Extended> width = AskWidth(code_ == kBeamCode ? slab_texts::kBeamWidthPrompt
                                                                : slab_texts::kWallWidthPrompt);
    if (!width) return nullptr;
    band->SetWidth(*width);
  } else if (code_ == kSlabCode) {
    std::optional<std::string> number = AskSlabNumber(sheet);
    if (!number) return nullptr;
    element->SetCaption(*number);
  }
  return element;
}

TDocItem* ElementFactory::AddFromPoints(TDocView& view, const std::vector<PickedPoint>& points) {
  TCustomGclFiguresDoc* doc = SlabDoc(view);
  if (!doc || points.empty()) return nullptr;
  TCustomGclSpace& sheet = doc->Sheet();
  if (!ConfirmOverlap(sheet, points.front().point)) return nullptr;
  std::unique_ptr<TCustomFigure> element = CreateFigure(sheet);
  if (!element) return nullptr;
  doc->SaveUndo();
  TDocItem* added = doc->AddItem(std::move(element), LogicalPoint{}, &view);
  if (!added) return nullptr;
  auto* figure = static_cast<TCustomFigure*>(added);
  figure->SetPoints(points);
  figure->NotifyChanged();
  view.Select(added, false);
  return added;
}

// ---- the tools

TWdbxOnePointTool::TWdbxOnePointTool(const ClassInfo& marker, int32_t code, const ClassInfo& shape)
    : TOnePointTool(&marker), factory_(code, shape) {}

void TWdbxOnePointTool::CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) {
  lastCreated_ = factory_.AddFromPoints(view, points);
}

TWdbxTwoPointTool::TWdbxTwoPointTool(const ClassInfo& marker, int32_t code, const ClassInfo& shape, Kind kind)
    : TPosTwoPointTool(&marker), factory_(code, shape) {
  SetMinLength(100);
  SetRubberWidth(3);
  SetContinuousAllowed(true);
  SetAllowArc(kind != Kind::Rectangle);
  if (kind == Kind::Bow) SetArcMode(true);
}

void TWdbxTwoPointTool::CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) {
  lastCreated_ = factory_.AddFromPoints(view, points);
}

TWdbxMltPointTool::TWdbxMltPointTool(const ClassInfo& marker, int32_t code, const ClassInfo& shape)
    : TPosMltPointTool(&marker), factory_(code, shape) {
  SetRubberWidth(3);
}

void TWdbxMltPointTool::CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) {
  lastCreated_ = factory_.AddFromPoints(view, points);
}

}  // namespace vornak
