// Registration of the system-data classes.
#include "project/project_classes.h"

#include "persist/object/class_registry.h"
#include "project/sys_bak_data.h"
#include "project/sys_head_data.h"
#include "project/sys_ini_data.h"

namespace vornak {

// Twelve RegisterClass calls, one per class; each entry class comes right before its table class
// (TCSBHEntry then TCsbhk, and so on), between TSysHeadData and TProjectDescription first and
// TSysIniData and TSysBakData last.
void RegisterSysDataClasses() {
  RegisterClass<TSysHeadData>();
  RegisterClass<TProjectDescription>();
  RegisterClass<TCSBHEntry>();
  RegisterClass<TCsbhk>();
  RegisterClass<TFXGCKEntry>();
  RegisterClass<TFxgck>();
  RegisterClass<TBzbEntry>();
  RegisterClass<TGjbzbk>();
  RegisterClass<TDjlxEntry>();
  RegisterClass<TDjlxk>();
  RegisterClass<TSysIniData>();
  RegisterClass<TSysBakData>();
}

}  // namespace vornak
