// Chosen figures drawn into their boxes, once along a chain of boxes.
#include "library/figure_items/chosen_figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vornak {
namespace {

// The figures being drawn through boxes, outermost first, and the figures
// enclosing those boxes.  Painting runs on the user-interface thread only.
std::vector<const TRvPersistent*>& DrawingChain() {
  static std::vector<const TRvPersistent*> chain;
  return chain;
}
int& Nesting() {
  static int nesting = 0;
  return nesting;
}

// One more box deep for a scope; the chain and the depth come back on
// leaving, also when painting throws.
class ChainMark {
 public:
  ChainMark() : size_(DrawingChain().size()) { ++Nesting(); }
  ~ChainMark() {
    DrawingChain().resize(size_);
    --Nesting();
  }
  ChainMark(const ChainMark&) = delete;
  ChainMark& operator=(const ChainMark&) = delete;

 private:
  size_t size_;
};

bool Encloses(const TRvPersistent& outer, const TRvPersistent& inner) {
  for (const TRvPersistent* p = &inner; p; p = p->Owner()) {
    if (p == &outer) return true;
  }
  return false;
}

bool InChain(const TRvPersistent& figure) {
  const auto& chain = DrawingChain();
  return std::find(chain.begin(), chain.end(), &figure) != chain.end();
}

// One axis of MappingInto: logical `from` centred on `into` scaled by s.
void MapAxis(Extended& windowOrigin, Extended windowExtent, Extended& viewportExtent, Extended& viewportOrigin,
             Extended fromCentre, Extended intoCentre, Extended s) {
  const Extended perLogical = viewportExtent / windowExtent;
  viewportOrigin = (intoCentre - windowOrigin) * perLogical + viewportOrigin;
  windowOrigin = fromCentre;
  viewportExtent *= s;
}

}  // namespace

ViewMapping MappingInto(const ViewMapping& outer, const LogicalRect& from, const LogicalRect& into) {
  const LogicalRect f = from.Normalized(), t = into.Normalized();
  if (f.IsEmpty() || t.IsEmpty() || outer.windowExtentX == 0 || outer.windowExtentY == 0) return outer;
  const Extended s = std::min(static_cast<Extended>(t.Width()) / f.Width(),
                              static_cast<Extended>(t.Height()) / f.Height());
  ViewMapping m = outer;
  MapAxis(m.windowOriginX, m.windowExtentX, m.viewportExtentX, m.viewportOriginX, (f.left + f.right) / 2.0L,
          (t.left + t.right) / 2.0L, s);
  MapAxis(m.windowOriginY, m.windowExtentY, m.viewportExtentY, m.viewportOriginY, (f.top + f.bottom) / 2.0L,
          (t.top + t.bottom) / 2.0L, s);
  return m;
}

bool PaintChosenFigure(PaintRecord& record, TDocItem& chosen, const TRvPersistent& chooser, const LogicalRect& box) {
  if (Encloses(chosen, chooser) || InChain(chosen)) return false;
  if (Nesting() >= kMaxChosenNesting) return false;
  // A library's figure may not have been painted since it changed.
  chosen.UpdateBounds();
  const LogicalRect bounds = chosen.Bounds().Normalized();
  if (bounds.IsEmpty() || box.Normalized().IsEmpty()) return false;

  ChainMark mark;
  DrawingChain().push_back(&chosen);
  // The spaces enclosing the box count as drawn: a chain that returns to
  // them stops there.
  for (const TRvPersistent* p = chooser.Owner(); p; p = p->Owner()) DrawingChain().push_back(p);

  Canvas& canvas = record.canvas;
  CanvasStateSaver saver(canvas);
  const ViewMapping outer = canvas.State().mapping;
  DeviceRect clip = outer.ToDevice(box).Normalized();
  if (canvas.State().clip) {
    const DeviceRect old = outer.ToDevice(*canvas.State().clip).Normalized();
    clip = {std::max(clip.left, old.left), std::max(clip.top, old.top), std::min(clip.right, old.right),
            std::min(clip.bottom, old.bottom)};
    if (clip.IsEmpty()) return true;  // nothing of it shows
  }
  const ViewMapping inner = MappingInto(outer, bounds, box);
  canvas.SetMapping(inner);
  canvas.SetClipRect(inner.ToLogical(clip));
  if (auto* figure = dynamic_cast<TCustomFigure*>(&chosen)) {
    figure->PaintNormal(canvas, record.view, {}, record.purpose);
  } else {
    chosen.Paint(canvas, record.view, {});
  }
  return true;
}

}  // namespace vornak
