// The calculation tests' small library.
#include "test_library.h"

#include "calc/calc_classes.h"
#include "persist/containers/rv_filer.h"
#include "project/default_sys_data.h"
#include "project/gj_project.h"

namespace vornak::test {

void UseTestLibrary(TGjProject& project) {
  TGjProjectFile library;
  LoadTextFile(VORNAK_SOURCE_DIR "/tests/calc/data/library.txt", library);
  project.SetGjtk(&library.GjProject().Gjtk());
  project.SetMbtk(&library.GjProject().Mbtk());
  project.SetGgtk(&library.GjProject().Ggtk());
}

void PrepareLibraryProject(TGjProject& project) {
  RegisterCalcClasses();
  FillBuiltInSysData(project.SysData());
  project.BuildGlobalsScript();
  UseTestLibrary(project);
}

}  // namespace vornak::test
