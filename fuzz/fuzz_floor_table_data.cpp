// Feeds arbitrary bytes to the reader of SetCsbhk's data (a TSysIniData in
// the text form, sent by another program): it either fills the fresh object
// or refuses with an AutomationError, never anything else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "automation/automation_error.h"
#include "automation/vornak_app.h"
#include "calc/calc_classes.h"
#include "project/sys_ini_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (vornak::RegisterCalcClasses(), true);
  (void)registered;
  vornak::TSysIniData fresh;
  try {
    vornak::ReadFloorTableData(std::string(reinterpret_cast<const char*>(data), size), fresh);
  } catch (const vornak::AutomationError&) {
    // refused whole
  }
  return 0;
}
