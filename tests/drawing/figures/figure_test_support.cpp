// The figure model's test documents and builders.
#include "figure_test_support.h"

#include <stdexcept>

#include "drawing/drawing_classes.h"
#include "drawing/figures/figure_classes.h"
#include "persist/object/class_registry.h"

namespace vornak::testing {

void RegisterFigureTestClasses() {
  RegisterDrawingClasses();
  RegisterFigureClasses();
  RegisterClass<TSheetDoc>();
  RegisterClass<TSetDoc>();
  RegisterClass<TBrokenFigure>();
}

const ClassInfo& TSheetDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TSheetDoc, TCustomFiguresDoc>("TSheetDoc");
  return info;
}

TSheetDoc::TSheetDoc(TRvPersistent* owner) : TCustomFiguresDoc(owner) { EnsureFigureSet(); }

std::unique_ptr<TDocItem> TSheetDoc::CreateFigureSet() { return std::make_unique<TTxFoundSpace>(); }

const ClassInfo& TSetDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TSetDoc, TCustomFiguresDoc>("TSetDoc");
  return info;
}

TSetDoc::TSetDoc(TRvPersistent* owner) : TCustomFiguresDoc(owner) { EnsureFigureSet(); }

std::unique_ptr<TDocItem> TSetDoc::CreateFigureSet() { return std::make_unique<TTxFigureSet>(); }

const ClassInfo& TBrokenFigure::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TBrokenFigure, TCustomFigure>("TBrokenFigure");
  return info;
}

void TBrokenFigure::Draw(PaintRecord&) { throw std::runtime_error("broken figure"); }

namespace {

void Fill(TTxCollectDefZz& list, const std::vector<AxisSpec>& axes) {
  for (const AxisSpec& axis : axes) list.Append(axis.name, axis.gap);
}

}  // namespace

std::unique_ptr<TTxFoundZbx> RectangularSystem(const std::string& name, std::vector<AxisSpec> shz,
                                               std::vector<AxisSpec> xhz, std::vector<AxisSpec> zvz,
                                               std::vector<AxisSpec> yvz) {
  auto system = std::make_unique<TTxFoundZbx>();
  {
    LockScope quiet(*system);
    system->SetCaption(name);
    TTxDefZjZbx& definition = *system->Rectangular();
    Fill(definition.SHZ(), shz);
    Fill(definition.XHZ(), xhz);
    Fill(definition.ZVZ(), zvz);
    Fill(definition.YVZ(), yvz);
  }
  system->BuildAxes();
  return system;
}

std::unique_ptr<TTxFoundZbx> FixtureSystem(const std::string& name) {
  return RectangularSystem(name, {{"A", 0}, {"B", 4500}}, {}, {{"1", 0}, {"2", 6000}, {"3", 6000}}, {});
}

std::unique_ptr<TTxFoundZbx> ArcSystem(const std::string& name, std::vector<AxisSpec> jxz,
                                       std::vector<AxisSpec> wxz) {
  auto system = std::make_unique<TTxFoundZbx>();
  {
    LockScope quiet(*system);
    system->SetCaption(name);
    system->SetLx(1);
    Fill(system->ArcDefinition()->JXZ(), jxz);
    Fill(system->ArcDefinition()->WXZ(), wxz);
  }
  system->BuildAxes();
  return system;
}

}  // namespace vornak::testing
