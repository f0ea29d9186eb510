// A row's figure copied from the library, with the row's values applied.
#include "reports/tables/library_bar_shape.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/figure_lookup.h"
#include "calc/gjylb_entry.h"
#include "drawing/figures/custom_figure.h"
#include "drawing/figures_view.h"
#include "library/mb_space.h"
#include "persist/object/class_registry.h"
#include "persist/text/rounding.h"
#include "reports/report_texts.h"
#include "reports/tables/placed_canvas.h"

namespace vornak {
namespace {

// The segment lengths are written at this share of the figure's height: a
// figure is fitted into a cell one row high, so the canvas's default font
// (12 units, a twelfth of a bar figure's 150) would print about a millimetre
// high.
constexpr Extended kLengthTextShare = 0.2L;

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
    const ShapeBounds bounds = Bounds();
    const auto height = static_cast<int32_t>(Round(std::abs(bounds.Height()) * kLengthTextShare));
    placed.SetFont(LogicalFont(report_texts::kFontName, std::max(height, 1), kBlack));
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
