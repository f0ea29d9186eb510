// The slab sheet's queries and sheet-wide commands: finding slabs, their
// areas, numbering the bars, replacing coefficients, display flags.
#include <algorithm>
#include <string>

#include "calc/replace_word.h"
#include "drawing/document.h"
#include "geometry/contour_clip.h"
#include "persist/text/text_codec.h"
#include "slab/gcl_space.h"
#include "slab/slab_texts.h"

namespace vornak {
namespace {

// Whether the boxes share an area: a shape that only touches the slab
// (a beam ending at its corner) takes nothing from it and is not clipped.
bool BoxesOverlap(const Box& a, const Box& b) {
  // The overlap along each axis is the smaller right (top) minus the larger left (bottom), and
  // both must exceed kGeomEpsilon. Boxes that share only an edge or a corner give 0 and fail: a
  // slab spanning 0..6000 in x and a beam spanning 6000..6300 give 6000 − 6000 = 0.
  return std::min(a.right, b.right) - std::max(a.left, b.left) > kGeomEpsilon &&
         std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > kGeomEpsilon;
}

}  // namespace

// Any other code gives null without a search, even another element code such as 1060. Among slabs
// whose captions match (case ignored), the first in list order wins.
TCustomWdbxFigure* TCustomGclSpace::FindSlab(int32_t code, const std::string& caption) const {
  if (code != figure_use::kSlab) return nullptr;
  for (int i = 0; i < slabs_->Count(); ++i) {
    if (CompareText(slabs_->Element(i).Caption(), caption) == 0) return &slabs_->Element(i);
  }
  return nullptr;
}

// Appends without clearing, so captions already in the vector stay in front.
void TCustomGclSpace::GetSlabCaptions(std::vector<std::string>& captions) const {
  for (int i = 0; i < slabs_->Count(); ++i) captions.push_back(slabs_->Element(i).Caption());
}

SlabAreas TCustomGclSpace::GetSlabAreas(const TCustomWdbxFigure& slab) const {
  // work starts as the slab's own polygon and is cut in place by AddSignedIntersections, so the
  // original area must be read before that call.
  AreaPolygon work = slab.ModelPolygon();
  SlabAreas areas;
  // Model units are millimetres, so mm² × 1e-6 gives m² and mm × 0.001 gives m. A 6000 × 4000 slab
  // gives an original area of 24 and a perimeter of 20.
  areas.original = work.Area() * 1e-6L;
  areas.perimeter = slab.Outline().Perimeter() * 0.001L;
  // The exact model box of the slab, used in the second and finer overlap test below.
  Box box = work.Bounds();
  // The cached logical bounds sort out the far elements cheaply.
  LogicalRect near = slab.Bounds().Normalized();
  std::vector<AreaPolygon> cutters;
  for (const TWdbxCollectFigure* list :
       std::initializer_list<const TWdbxCollectFigure*>{columns_.get(), holes_.get(), beams_.get()}) {
    for (int i = 0; i < list->Count(); ++i) {
      LogicalRect bounds = list->Element(i).Bounds().Normalized();
      // An empty bounds on either side cannot be compared, so that element is not skipped here and
      // goes on to the model-box test.
      if (!near.IsEmpty() && !bounds.IsEmpty() && !bounds.Touches(near)) continue;
      AreaPolygon cutter = list->Element(i).ModelPolygon();
      // Only cutters whose box shares area with the slab's box are kept; an empty polygon is never
      // added.
      if (!cutter.IsEmpty() && BoxesOverlap(cutter.Bounds(), box)) cutters.push_back(std::move(cutter));
    }
  }
  AddSignedIntersections(work, cutters);
  // work now holds what is left of the slab after the cutters, and the net area is read from it.
  areas.net = work.Area() * 1e-6L;
  return areas;
}

void TCustomGclSpace::AutoNumberBars() {
  // The snapshot is taken before any caption changes, so one undo restores them all. Without a
  // document the numbering still runs.
  if (Document()) Document()->SaveUndo();
  // One counter runs across all three lists. With 2 bottom, 1 top and 2 negative bars the captions
  // are 底筋1, 底筋2, 面筋3, 负筋4, 负筋5.
  int counter = 0;
  auto number = [&counter](TCustomFigure& bar, const char* prefix) {
    bar.SetCaption(prefix + std::to_string(++counter));
  };
  for (int i = 0; i < bottomBars_->Count(); ++i) number(bottomBars_->At(i), slab_texts::kBottomBar);
  for (int i = 0; i < topBars_->Count(); ++i) number(topBars_->At(i), slab_texts::kTopBar);
  for (int i = 0; i < negativeBars_->Count(); ++i) number(negativeBars_->At(i), slab_texts::kNegativeBar);
  Changed();
}

void TCustomGclSpace::ReplaceDistributionFactor(Extended oldValue, Extended newValue) {
  for (int i = 0; i < negativeBars_->Count(); ++i) {
    // Negative bars are read through their own class. Bottom and top bars are cast to
    // TCustomPjLineZj, which holds XsFb and XsCd for both.
    if (negativeBars_->At(i).XsFb == oldValue) negativeBars_->At(i).XsFb = newValue;
  }
  for (auto* list : std::initializer_list<TRvUndoSavePersistentList*>{bottomBars_.get(), topBars_.get()}) {
    for (int i = 0; i < list->Count(); ++i) {
      auto& bar = static_cast<TCustomPjLineZj&>(*list->Items(i));
      if (bar.XsFb == oldValue) bar.XsFb = newValue;
    }
  }
  // Changed is raised even when no bar matched.
  Changed();
}

void TCustomGclSpace::ReplaceLengthFactor(Extended oldValue, Extended newValue) {
  // Negative bars are not visited for the length factor.
  for (auto* list : std::initializer_list<TRvUndoSavePersistentList*>{bottomBars_.get(), topBars_.get()}) {
    for (int i = 0; i < list->Count(); ++i) {
      auto& bar = static_cast<TCustomPjLineZj&>(*list->Items(i));
      if (bar.XsCd == oldValue) bar.XsCd = newValue;
    }
  }
  Changed();
}

void TCustomGclSpace::RenameInTexts(std::string_view oldWord, std::string_view newWord) {
  // changed gathers every replacement, so Changed fires once and only when some text really
  // changed.
  bool changed = false;
  for (int i = 0; i < negativeBars_->Count(); ++i) {
    TPjLineFj& bar = negativeBars_->At(i);
    // FjGhZj is edited on a copy and written back through its setter only when the word was
    // replaced.
    std::string fj = bar.FjGhZj();
    if (ReplaceWordIn(fj, oldWord, newWord)) {
      bar.SetFjGhZj(fj);
      changed = true;
    }
    // ReplaceWordIn stays on the left of ||, so it always runs. With changed first,
    // short-circuiting would skip every replacement after the first one.
    changed = ReplaceWordIn(bar.FbjGhZj, oldWord, newWord) || changed;
  }
  for (auto* list : std::initializer_list<TRvUndoSavePersistentList*>{bottomBars_.get(), topBars_.get()}) {
    for (int i = 0; i < list->Count(); ++i) {
      auto& bar = static_cast<TCustomPjLineZj&>(*list->Items(i));
      changed = ReplaceWordIn(bar.GhZj, oldWord, newWord) || changed;
      changed = ReplaceWordIn(bar.Remark, oldWord, newWord) || changed;
    }
  }
  if (changed) Changed();
}

void TCustomGclSpace::SetShowResults(bool on) {
  for (auto* list : std::initializer_list<TRvUndoSavePersistentList*>{bottomBars_.get(), topBars_.get()}) {
    for (int i = 0; i < list->Count(); ++i) static_cast<TCustomPjLineZj&>(*list->Items(i)).SetShowJsjg(on);
  }
}

void TCustomGclSpace::SetShowRange(bool on) {
  // ForEachBar visits negative, then bottom, then top bars, so all three kinds take the flag
  // together.
  ForEachBar([on](TCustomPjLineCom& bar) { bar.SetShowRange(on); });
}

void TCustomGclSpace::SetShowText(bool on) {
  ForEachBar([on](TCustomPjLineCom& bar) { bar.SetShowText(on); });
}

}  // namespace vornak
