// The figure model's classes in the class registry.
#include "drawing/figures/figure_classes.h"

#include "drawing/figures/aux_axis_definitions.h"
#include "drawing/figures/found_space.h"
#include "drawing/figures/offset_definitions.h"
#include "persist/object/class_registry.h"

namespace vornak {

// Each RegisterClass<T> call hands one class to the registry, grouped as the comments below say. A
// streamable class added to the figure model that must be found by name needs its own line here.
void RegisterFigureClasses() {
  // Points and their definitions.
  RegisterClass<TTxPoint>();
  RegisterClass<TTxPointOff>();
  RegisterClass<TTxFoundPy>();
  RegisterClass<TTxDefPyzxpy>();
  RegisterClass<TTxDefPyJdpy>();
  RegisterClass<TTxDefPySlpy>();
  // Carriers and edges.
  RegisterClass<TTxFoundXd>();
  RegisterClass<TTxFoundLine>();
  RegisterClass<TTxFoundArc>();
  RegisterClass<TTxFoundCir>();
  RegisterClass<TTxPolygonBxdy>();
  RegisterClass<TTxCollectBxdy>();
  RegisterClass<TTxMltLineBxdy>();
  // Figures and sets.
  RegisterClass<TTxCollectFigure>();
  // TFigureSetGradsType and TFigureSetScaler are the parts that every TCustomFigureSet creates in
  // its constructor, as its GradsType and Stcaler.
  RegisterClass<TFigureSetGradsType>();
  RegisterClass<TFigureSetScaler>();
  // TCustomFigureSet is registered as well as TTxFigureSet and TFigureSetSpace, because their
  // ClassInfo names it as their parent.
  RegisterClass<TCustomFigureSet>();
  RegisterClass<TTxFigureSet>();
  RegisterClass<TFigureSetSpace>();
  RegisterClass<TTxMltLine>();
  RegisterClass<TTxLabelLine>();
  RegisterClass<TTxDefineDwd>();
  RegisterClass<TTxCollectFigureFound>();
  RegisterClass<TTxCollectDwd>();
  // Sheets, coordinate systems and axes.
  RegisterClass<TTxFoundSpace>();
  RegisterClass<TTxFoundZbx>();
  RegisterClass<TTxDefZxItem>();
  RegisterClass<TTxCollectDefZz>();
  RegisterClass<TTxCollectDefZzZd>();
  RegisterClass<TTxDefZjZbx>();
  RegisterClass<TTxDefHZbx>();
  RegisterClass<TTxFoundZx>();
  RegisterClass<TTxFoundFz>();
  RegisterClass<TTxDefFzPyZz>();
  RegisterClass<TTxDefFzDjxz>();
  RegisterClass<TTxDefFzLdxz>();
  RegisterClass<TTxDefFzHFz>();
  RegisterClass<TTxDefFzYFz>();
  RegisterClass<TTxCollectZbx>();
  RegisterClass<TTxCollectZz>();
  RegisterClass<TTxCollectZzLabel>();
  RegisterClass<TTxCollectFz>();
}

}  // namespace vornak
