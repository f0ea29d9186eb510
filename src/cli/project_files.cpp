// Reading project files for the project commands.
#include "cli/project_files.h"

#include "calc/calc_classes.h"
#include "cli/object_files.h"
#include "persist/errors.h"
#include "persist/rv_filer.h"
#include "persist/tx_reader.h"

namespace vornak::cli {

void ReadProjectFile(const std::string& path, TSysHeadData& head, TGjProjectFile& file) {
  RegisterCalcClasses();
  std::string bytes = ReadObjectFile(path, "Data");
  TTxReader(bytes).ReadRoot(file);
  file.GjProject().SysHead().AssignTo(head);
  try {
    ReadInfo(path, head);
  } catch (const Error&) {
    // Not a compound file: the project's own header stands.
  }
}

}  // namespace vornak::cli
