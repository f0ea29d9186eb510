// Documents, a view and builders for the figure model's tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing/figures/coord_system.h"
#include "drawing/figures/found_space.h"
#include "drawing/figures_doc.h"
#include "drawing/figures_view.h"

namespace vornak::testing {

// Registers the drawing framework's, the figure model's and the tests'
// classes (once).
void RegisterFigureTestClasses();

// A figures document whose content is a drawing sheet.
class TSheetDoc : public TCustomFiguresDoc {
  VORNAK_CLASS(TSheetDoc)
 public:
  explicit TSheetDoc(TRvPersistent* owner = nullptr);
  std::unique_ptr<TDocItem> CreateFigureSet() override;
  TTxFoundSpace& Sheet() const { return static_cast<TTxFoundSpace&>(*FigureSetItem()); }
};

// A figures document whose content is a plain figure set of logical units.
class TSetDoc : public TCustomFiguresDoc {
  VORNAK_CLASS(TSetDoc)
 public:
  explicit TSetDoc(TRvPersistent* owner = nullptr);
  std::unique_ptr<TDocItem> CreateFigureSet() override;
  TTxFigureSet& Set() const { return static_cast<TTxFigureSet&>(*FigureSetItem()); }
};

// A figure whose painting fails.
class TBrokenFigure : public TCustomFigure {
  VORNAK_CLASS(TBrokenFigure)
 public:
  using TCustomFigure::TCustomFigure;
  void Draw(PaintRecord&) override;
  void DrawOutline(PaintRecord&) override {}
};

// A figures view at one pixel per 0.1 mm that keeps nothing of its window.
class TPlainView : public TTxFigureSetView {
 public:
  TPlainView() {
    SetPixelsPerInch(254, 254);
    SetClientSize(400, 300);
  }
};

struct AxisSpec {
  std::string name;
  Extended gap;
};

// A rectangular system with the axes of each list (SHZ, XHZ, ZVZ, YVZ).
std::unique_ptr<TTxFoundZbx> RectangularSystem(const std::string& name, std::vector<AxisSpec> shz,
                                               std::vector<AxisSpec> xhz, std::vector<AxisSpec> zvz,
                                               std::vector<AxisSpec> yvz);
// The fixture of the grid tests: vertical axes 1, 2, 3 at gaps 0, 6000,
// 6000 (ZVZ) and horizontal axes A, B at gaps 0, 4500 (SHZ).
std::unique_ptr<TTxFoundZbx> FixtureSystem(const std::string& name = "Z1");
// An arc system: radial axes (JXZ, gaps in degrees) and arcs (WXZ).
std::unique_ptr<TTxFoundZbx> ArcSystem(const std::string& name, std::vector<AxisSpec> jxz,
                                       std::vector<AxisSpec> wxz);

// Adds a figure to the document's set and returns it as its class.
template <class T>
T* AddTo(TCustomFiguresDoc& doc, std::unique_ptr<T> figure) {
  return static_cast<T*>(doc.AddItem(std::move(figure), LogicalPoint{}, nullptr));
}

}  // namespace vornak::testing
