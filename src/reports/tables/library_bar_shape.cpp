// A row's figure copied from the library, with the row's values applied.
#include "reports/tables/library_bar_shape.h"

#include <string>
#include <vector>

#include "calc/figure_lookup.h"
#include "calc/gjylb_entry.h"
#include "drawing/figures_view.h"
#include "library/mb_space.h"
#include "persist/object/class_registry.h"
#include "reports/tables/placed_canvas.h"

namespace vornak {
namespace {

class LibraryBarShape : public BarShape {
 public:
  explicit LibraryBarShape(std::unique_ptr<TCustomMbSpace> figure) : figure_(std::move(figure)) {}

  // The figure's logical rectangle, y up.
  ShapeBounds Bounds() const override {
    const LogicalRect box = figure_->CalcBounds().Normalized();
    return {Extended(box.left), Extended(box.top), Extended(box.right), Extended(box.bottom)};
  }

  void Paint(Canvas& canvas, const ShapePlacement& placement) const override {
    CanvasStateSaver saver(canvas);
    PlacedCanvas placed(canvas, placement);
    TTxFigureSetView view;
    view.SetPrinting(true);
    figure_->PaintNormal(placed, view, figure_->CalcBounds(), PaintPurpose::Printing);
  }

 private:
  std::unique_ptr<TCustomMbSpace> figure_;
};

// A copy of space with no owner, so that nothing done to it reaches the
// library.
std::unique_ptr<TCustomMbSpace> CopyOf(const TCustomMbSpace& space) {
  std::unique_ptr<TRvPersistent> made = CreatePersistent(space.GetClassInfo(), nullptr);
  auto* copy = dynamic_cast<TCustomMbSpace*>(made.get());
  if (!copy) return nullptr;
  made.release();
  std::unique_ptr<TCustomMbSpace> result(copy);
  result->Assign(space);
  return result;
}

}  // namespace

std::unique_ptr<BarShape> LibraryBarShapeSource::ShapeOf(const TGjCustomProject* project,
                                                         const TGjylbEntry& row) const {
  const TCustomMbSpace* space = FindFigureSpace(project, row.Gjtbh());
  if (!space) return nullptr;
  std::unique_ptr<TCustomMbSpace> figure = CopyOf(*space);
  if (!figure) return nullptr;
  // The row's own lines come first: a grade among them is the one applied.
  std::vector<std::string> values = row.TxCs();
  values.push_back("Gh=" + std::to_string(row.Gh()));
  figure->ApplyValues(values);
  return std::make_unique<LibraryBarShape>(std::move(figure));
}

}  // namespace vornak
