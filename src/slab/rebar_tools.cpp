// The rebar-line tools and the slab sheet's other tools.
#include "slab/rebar_tools.h"

#include <cmath>
#include <string>

#include "drawing/doc_view.h"
#include "geometry/plane.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "persist/text/format_float.h"
#include "slab/element_tools.h"
#include "slab/gcl_figures_doc.h"
#include "slab/pj_rect_ban.h"
#include "slab/slab_texts.h"

namespace vornak {
namespace {

// Null when the view shows another kind of document; every tool here returns early in that case.
TCustomGclFiguresDoc* SlabDoc(const TDocView& view) {
  return dynamic_cast<TCustomGclFiguresDoc*>(view.Document());
}

// Counts from one: with three existing items the result is the word followed by "4".
std::string Numbered(const char* word, int count) { return word + std::to_string(count + 1); }

// Adds a new figure with the picked points after an undo snapshot and
// makes it the single selection.
TDocItem* AddPicked(TCustomGclFiguresDoc& doc, TDocView& view, std::unique_ptr<TCustomFigure> figure,
                    const std::vector<PickedPoint>& points) {
  // The undo snapshot comes before the item is added, so one undo removes the new figure; when
  // AddItem returns null the snapshot is still kept.
  doc.SaveUndo();
  TDocItem* added = doc.AddItem(std::move(figure), LogicalPoint{}, &view);
  if (!added) return nullptr;
  auto* stored = static_cast<TCustomFigure*>(added);
  // Points are applied after the item joins the document, then NotifyChanged reports the new
  // geometry.
  stored->SetPoints(points);
  stored->NotifyChanged();
  view.Select(added, false);
  return added;
}

}  // namespace

// ---- bar tools

TPjLineToolBase::TPjLineToolBase(const ClassInfo& itemClass) : TPosTwoPointTool(&itemClass) {
  // Bars need picks at least 100 apart, draw a rubber line of width 3, take one segment per
  // command and no arcs.
  SetMinLength(100);
  SetRubberWidth(3);
  SetContinuousAllowed(false);
  SetAllowArc(false);
}

void TPjLineToolBase::Activate(TDocView& view) {
  TPosTwoPointTool::Activate(view);
  // Captions are refilled on each activation so the dialog offers the slabs present now; a
  // non-slab document leaves the list empty.
  slabCaptions_.clear();
  if (TCustomGclFiguresDoc* doc = SlabDoc(view)) doc->Sheet().GetSlabCaptions(slabCaptions_);
}

void TPjLineToolBase::CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) {
  // Reset first so a refused dialog or number leaves no stale result.
  lastCreated_ = nullptr;
  TCustomGclFiguresDoc* doc = SlabDoc(view);
  if (!doc || points.size() < 2) return;
  std::unique_ptr<TCustomPjLineCom> bar = CreateBar(doc->Sheet());
  if (!bar) return;
  lastCreated_ = AddPicked(*doc, view, std::move(bar), points);
  // After a bar is placed the view switches to the "TDocItem" tool, but only when the document has
  // one.
  if (lastCreated_ && doc->FindTool("TDocItem")) view.SetTool("TDocItem");
}

TPjLineFjTool::TPjLineFjTool() : TPjLineToolBase(TPjLineFj::StaticClassInfo()) {}

std::unique_ptr<TCustomPjLineCom> TPjLineFjTool::CreateBar(const TCustomGclSpace& sheet) {
  // Starts from the last accepted entries so the dialog reopens with them; the caption always
  // defaults to the next negative-bar number.
  NegativeBarValues values = values_;
  values.slabCaptions = slabCaptions_;
  values.barData = CommonBarData();
  values.Caption = Numbered(slab_texts::kNegativeBar, sheet.ListFj().Count());
  if (!CurrentSlabDialogs().EditNegativeBar(values)) return nullptr;
  // Stored as soon as the dialog is accepted, even if one of the typed numbers below is then
  // refused.
  values_ = values;
  std::optional<Extended> length = TypedNumber(slab_texts::kNegativeLength, values.GLength, true);
  // Each typed number may be refused, and any refusal creates no bar.
  if (!length) return nullptr;
  std::optional<Extended> left = TypedNumber(slab_texts::kLeftBend, values.WzZ, false);
  if (!left) return nullptr;
  std::optional<Extended> right = TypedNumber(slab_texts::kRightBend, values.WzY, false);
  if (!right) return nullptr;
  auto bar = std::make_unique<TPjLineFj>();
  bar->BBh = values.BBh;
  // An empty caption keeps the bar's own default caption.
  if (!values.Caption.empty()) bar->SetCaption(values.Caption);
  bar->SetFjGhZj(values.FjGhZj);
  bar->FbjGhZj = values.FbjGhZj;
  bar->SetGLength(*length);
  bar->WzZ = *left;
  bar->WzY = *right;
  return bar;
}

TPjLineZjTool::TPjLineZjTool(int32_t layer)
    : TPjLineToolBase(layer == kTopLayer ? TPjLineMj::StaticClassInfo() : TPjLineDj::StaticClassInfo()),
      layer_(layer) {}

std::unique_ptr<TCustomPjLineCom> TPjLineZjTool::CreateBar(const TCustomGclSpace& sheet) {
  const bool top = layer_ == kTopLayer;
  SlabBarValues values = values_;
  values.slabCaptions = slabCaptions_;
  values.barData = CommonBarData();
  values.Caption = top ? Numbered(slab_texts::kTopBar, sheet.ListMj().Count())
                       : Numbered(slab_texts::kBottomBar, sheet.ListDj().Count());
  if (!CurrentSlabDialogs().EditSlabBar(values)) return nullptr;
  values_ = values;
  std::unique_ptr<TCustomPjLineZj> bar;
  if (top) {
    bar = std::make_unique<TPjLineMj>();
  } else {
    bar = std::make_unique<TPjLineDj>();
  }
  bar->GhZj = values.GhZj;
  bar->BBh = values.BBh;
  if (!values.Caption.empty()) bar->SetCaption(values.Caption);
  // Any DPjLx value other than kEqualAngle is stored as kEqualSpacing.
  bar->SetDPjLx(values.DPjLx == kEqualAngle ? kEqualAngle : kEqualSpacing);
  return bar;
}

// ---- break points

TPjLineDjdTool::TPjLineDjdTool() : TOnePointTool(&TPjLineDjd::StaticClassInfo()) {}

void TPjLineDjdTool::MouseDown(TDocView& view, ShiftState shift, DevicePoint p) {
  TDocTool::MouseDown(view, shift, p);
  TCustomGclFiguresDoc* doc = SlabDoc(view);
  // Works only when exactly one item is selected and it is a TCustomPjLineZj bar.
  if (!doc || view.Selection().size() != 1) return;
  auto* bar = dynamic_cast<TCustomPjLineZj*>(view.Selection().front());
  if (!bar) return;
  // The press is stored as the document's mouse position so GetSnappedPick snaps from it.
  doc->SetMousePos(view.ViewToLogicalPoint(p));
  const ModelPoint at = doc->GetSnappedPick().point;
  // No position means the point is not on the bar, and the press is ignored without a message.
  std::optional<Extended> position = bar->PositionOf(at);
  if (!position) return;
  // Breaks closer than kMinBreakDistance, or refused by the bar, show an error instead.
  if (*position < kMinBreakDistance || !bar->CanPlaceBreak(*position)) {
    CurrentPrompt().ShowError(slab_texts::kBreakTooClose);
    return;
  }
  // Bottom bars always get kind 0; for top bars the first choice gives kind 1 and the second kind
  // 2, and a dismissed choice places nothing.
  int32_t kind = 0;
  if (bar->Layer() == kTopLayer) {
    std::optional<int> choice =
        CurrentPrompt().Choose(slab_texts::kBreakDialog, {slab_texts::kOddBars, slab_texts::kEvenBars}, 0);
    if (!choice) return;
    kind = *choice == 0 ? 1 : 2;
  }
  lastCreated_ = bar->PlaceBreak(at, kind);
}

// ---- rectangular slabs

TPjRectBanTool::TPjRectBanTool() : TPosTwoPointTool(&TWdbxBanDumy::StaticClassInfo()) {
  // Unlike the bar tools, slabs may be placed one after another without leaving the tool.
  SetMinLength(100);
  SetRubberWidth(3);
  SetContinuousAllowed(true);
  SetAllowArc(false);
}

void TPjRectBanTool::CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) {
  lastCreated_ = nullptr;
  TCustomGclFiguresDoc* doc = SlabDoc(view);
  if (!doc || points.size() < 2) return;
  // Fresh values each time: the slab dialog does not reopen with the previous slab's entries.
  RectSlabValues values;
  values.barData = CommonBarData();
  if (!CurrentSlabDialogs().EditRectSlab(values)) return;
  if (std::optional<std::string> refusal = SlabNumberRefusal(doc->Sheet(), values.Caption)) {
    CurrentPrompt().ShowError(*refusal);
    return;
  }
  // NaN and infinities fail the first test and zero or negatives the second; for example -1.234 is
  // shown as "-1.23" and 0 as "0" in the error.
  if (!std::isfinite(static_cast<double>(values.BThick)) || !(values.BThick > 0)) {
    const std::string thickness = FormatFloat("0.##", values.BThick);
    CurrentPrompt().ShowError(Format(slab_texts::kNotPositive, {slab_texts::kSlabThickness, thickness}));
    return;
  }
  auto slab = std::make_unique<TPjRectBan>();
  slab->SetCaption(values.Caption);
  slab->BThick = values.BThick;
  slab->FbjGhZj = values.FbjGhZj;
  slab->X = values.X;
  slab->Y = values.Y;
  lastCreated_ = AddPicked(*doc, view, std::move(slab), points);
}

// ---- distance and areas

TTxTwoPointLongTool::TTxTwoPointLongTool() : TPosTwoPointTool(&TDocItem::StaticClassInfo()) {}

void TTxTwoPointLongTool::CreateFromPoints(TDocView&, const std::vector<PickedPoint>& points) {
  lastCreated_ = nullptr;
  if (points.size() < 2) return;
  // The distance is only reported, never stored: 1234.5 is shown as 1235, since llround rounds
  // halves away from zero.
  const Extended length = Distance(ToPoint(points[0].point), ToPoint(points[1].point));
  CurrentPrompt().ShowMessage(Format(slab_texts::kDistanceFormat, {static_cast<int64_t>(std::llround(length))}));
}

// The slab's edge within 5 pixels of the press, with a positive length.
std::optional<Extended> TCalcBanMjTool::EdgeLengthAt(TDocView& view, const TCustomWdbxFigure& slab,
                                                     DevicePoint p) const {
  TDocument& doc = *view.Document();
  const ModelPoint at = doc.LogicalToModel(view.ViewToLogicalPoint(p));
  // A point kEdgePixels to the right, converted to model units, gives the pick tolerance, so the
  // tolerance follows the zoom.
  const ModelPoint aside = doc.LogicalToModel(view.ViewToLogicalPoint({p.x + kEdgePixels, p.y}));
  const Extended tolerance = Distance(ToPoint(at), ToPoint(aside));
  std::optional<size_t> edge = slab.Outline().EdgeAtPoint(ToPoint(at), tolerance);
  if (!edge) return std::nullopt;
  const Extended length = slab.Outline().Edges()[*edge].Length();
  // Zero-length edges, and a NaN length, count as no edge.
  if (!(length > 0)) return std::nullopt;
  return length;
}

void TCalcBanMjTool::MouseUp(TDocView& view, ShiftState shift, DevicePoint p) {
  // The base select tool runs first so the selection already reflects this click.
  TSelectTool::MouseUp(view, shift, p);
  TCustomGclFiguresDoc* doc = SlabDoc(view);
  if (!doc || view.Selection().size() != 1) return;
  auto* slab = dynamic_cast<TCustomWdbxFigure*>(view.Selection().front());
  // Only a slab that belongs to the sheet's slab list is measured.
  if (!slab || doc->Sheet().ListBan().IndexOf(slab) < 0) return;
  try {
    SlabAreas a = doc->Sheet().GetSlabAreas(*slab);
    std::optional<Extended> edge = EdgeLengthAt(view, *slab, p);
    CurrentPrompt().ShowMessage(
        edge ? Format(slab_texts::kAreasWithEdgeFormat, {a.original, a.net, a.perimeter, *edge * 0.001L})
             : Format(slab_texts::kAreasFormat, {a.original, a.net, a.perimeter}));
  } catch (const std::exception& e) {
    // A failure while computing the areas is shown as an error rather than propagated.
    CurrentPrompt().ShowError(e.what());
  }
}

// ---- bottom/top conversion

std::optional<std::string> TGjSelectTool::ConversionCaption(const TDocView& view) {
  const std::vector<TDocItem*>& selection = view.Selection();
  if (selection.empty()) return std::nullopt;
  // Both flags start true and drop as soon as one item is of another class, so a mixed selection
  // gets no caption.
  bool allTop = true, allBottom = true;
  for (TDocItem* item : selection) {
    allTop = allTop && dynamic_cast<TPjLineMj*>(item);
    allBottom = allBottom && dynamic_cast<TPjLineDj*>(item);
  }
  if (allTop) return std::string(slab_texts::kToBottomBars);
  if (allBottom) return std::string(slab_texts::kToTopBars);
  return std::nullopt;
}

bool TGjSelectTool::ConvertSelection(TDocView& view) {
  TCustomGclFiguresDoc* doc = SlabDoc(view);
  std::optional<std::string> caption = ConversionCaption(view);
  if (!doc || !caption) return false;
  // The direction is recovered from the caption ConversionCaption chose.
  const bool toTop = *caption == slab_texts::kToTopBars;
  doc->SaveUndo();
  // A copy, because the selection is cleared before the old items are deleted.
  std::vector<TDocItem*> old = view.Selection();
  for (TDocItem* item : old) {
    // ConversionCaption required every item to be a TPjLineMj or TPjLineDj, and both are held here
    // as TCustomPjLineZj.
    auto& source = static_cast<TCustomPjLineZj&>(*item);
    std::unique_ptr<TCustomPjLineZj> bar;
    if (toTop) {
      bar = std::make_unique<TPjLineMj>(source.Owner());
    } else {
      bar = std::make_unique<TPjLineDj>(source.Owner());
    }
    // Copies the old bar into one of the other class with the same owner, then replaces its layer
    // and caption.
    bar->Assign(source);
    bar->SetLayer(toTop ? kTopLayer : kBottomLayer);
    // The new caption is the target layer's fixed distribution or plain caption, chosen by whether
    // the old caption contains kDistributionMark; numbered captions are not kept.
    const bool distribution = source.Caption().find(slab_texts::kDistributionMark) != std::string::npos;
    if (toTop) {
      bar->SetCaption(distribution ? slab_texts::kTopDistribution : slab_texts::kTopBar);
    } else {
      bar->SetCaption(distribution ? slab_texts::kBottomDistribution : slab_texts::kBottomBar);
    }
    doc->AddItem(std::move(bar), LogicalPoint{}, &view);
  }
  // New bars are added before the views drop the old ones and the old ones are deleted, all after
  // the single undo snapshot.
  doc->UpdateViews(ViewUpdate::DropItems, &old);
  view.ClearSelection();
  for (TDocItem* item : old) doc->DeleteItem(item, &view);
  return true;
}

}  // namespace vornak
