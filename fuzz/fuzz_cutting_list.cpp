// Reads arbitrary bytes as a cutting-list file (".GXW") the way the program
// opens one, on files held in memory; what opens is calculated (each figure
// script on a small budget), saved with a backup and must open again with
// the same rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/calc_classes.h"
#include "calc/cutting_list_calc.h"
#include "calc/cutting_list_file.h"
#include "persist/text/errors.h"
#include "project/file_layer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vornak;
  static bool registered = (RegisterCalcClasses(), true);
  (void)registered;
  MemoryFiles files;
  files.Files()["/mem/a.GXW"] = std::string(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<TXLdProject> list;
  try {
    list = LoadCuttingList(files, "/mem/a.GXW");
  } catch (const Error&) {
    return 0;
  }
  CalculateCuttingList(*list, 20'000);
  SaveCuttingList(files, "/mem/a.GXW", *list, true);
  std::unique_ptr<TXLdProject> again = LoadCuttingList(files, "/mem/a.GXW");
  if (again->Gjylb().Count() != list->Gjylb().Count() || !files.IsFile("/mem/a.~XW")) std::abort();
  return 0;
}
