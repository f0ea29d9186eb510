// The calculation's start-up.
#include "calc/calc_classes.h"

#include "calc/beam_element.h"
#include "calc/calc_routines.h"
#include "calc/element_kinds.h"
#include "calc/gj_node.h"
#include "calc/gj_function_library.h"
#include "calc/pile_list.h"
#include "calc/xld_project.h"
#include "persist/object/class_registry.h"
#include "project/gj_project.h"
#include "script/fun_list.h"

namespace vornak {

namespace {

void RegisterStreamedClasses() {
  RegisterClass<TCustomGjInputData>();
  RegisterClass<TGjInputData>();
  RegisterClass<TGjylbEntry>();
  RegisterClass<TGjylbList>();
  RegisterClass<TGjtjbEntry>();
  RegisterClass<TGjtjbList>();
  RegisterClass<TDjtjbEntry>();
  RegisterClass<TDjtjbList>();
  RegisterClass<TGjTdeEntry>();
  RegisterClass<TGjTdebList>();
  RegisterClass<TGj2DbEntry>();
  RegisterClass<TGj2DbList>();
  RegisterClass<TCustomGjNodeItem>();
  RegisterClass<TCustomGjsjElement>();
  RegisterClass<TGjsjElement_ZjLr>();
  RegisterClass<TGjsjElement_GjLr>();
  RegisterClass<TGjsjElement_MbLr>();
  RegisterClass<TGjsjElement_GjPj>();
  RegisterClass<TGjsjElement_LiaPj>();
  RegisterClass<TGjsjElement_LiaLr>();
  RegisterClass<TGjsjElement_LLia>();
  RegisterClass<TGjsjElement_YLia>();
  RegisterClass<TGjsjElement_Zu>();
  RegisterClass<TGjsjElement_Qi>();
  RegisterClass<TGjsjElement_Ban>();
  RegisterClass<TGjsjElement_Jc>();
  RegisterClass<TGjsjElement_Zg>();
  RegisterClass<TGjsjElement_Lt>();
  RegisterClass<TGjsjElement_Sc>();
  RegisterClass<TGjsjElement_QL>();
  RegisterClass<TGjsjElement_Jsk>();
  RegisterClass<TGjsjElement_Error>();
  RegisterClass<TZgLrkEntry>();
  RegisterClass<TZgLrk>();
}

std::unique_ptr<TRecordElement> CreateElement(ElementRole role, int32_t lx) {
  if (role == ElementRole::StirrupLayout) return std::make_unique<TGjsjElement_GjPj>();
  if (role == ElementRole::BeamSpan) return std::make_unique<TGjsjElement_LiaPj>();
  return GjFunctionLibrary().CreateElement(lx);
}

}  // namespace

void RegisterCalcClasses() {
  static const bool registered = [] {
    RegisterProjectClasses();
    RegisterStreamedClasses();
    RegisterCuttingListClasses();
    RegisterElementKinds(GjFunctionLibrary());
    SetRecordElementFactory(CreateElement);
    RegisterCalcRoutines(FunList());
    return true;
  }();
  (void)registered;
}

}  // namespace vornak
