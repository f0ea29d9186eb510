// vornak-cli info FILE: a project's header (version, whether a password is
// set), caption, floors, classes and the number of records per floor.  What
// the reader had to skip is printed as warnings on stderr.
#include <cstdio>
#include <map>

#include "cli/commands.h"
#include "cli/project_files.h"
#include "persist/text/float_text.h"

namespace vornak::cli {

int CommandInfo(const std::string& path) {
  TSysHeadData head;
  TGjProjectFile file;
  PrintWarnings(ReadProjectFile(path, head, file));
  const TGjProject& project = file.GjProject();
  std::printf("Version: %s\n", head.DocVersion().c_str());
  std::printf("Password: %s\n", head.Password().empty() ? "none" : "set");
  std::printf("Project: %s\n", project.Caption().c_str());

  std::map<int32_t, int> recordsPerFloor;
  const TGjsjCollect& records = project.ZGjsjk().Records();
  for (int i = 0; i < records.Count(); ++i) {
    if (const TGjsjkItem* record = records.Record(i)) ++recordsPerFloor[record->Csh()];
  }
  const TCsbhk& floors = project.SysData().Csbhk();
  std::printf("Floors: %d\n", floors.Count());
  for (int i = 0; i < floors.Count(); ++i) {
    const TCSBHEntry* floor = floors.Entry(i);
    if (!floor) continue;
    std::printf("  %d %s\n", floor->Csh(), floor->Chsm().c_str());
  }
  const TFxgck& classes = project.SysData().Fxgck();
  std::printf("Classes: %d\n", classes.Count());
  for (int i = 0; i < classes.Count(); ++i) {
    const TFXGCKEntry* cls = classes.Entry(i);
    if (!cls) continue;
    std::printf("  %d %s\n", cls->Fxgcdh(), cls->Fxgcmc().c_str());
  }
  std::printf("Records: %d\n", records.Count());
  for (const auto& [csh, count] : recordsPerFloor) {
    std::printf("  %d %s: %d\n", csh, project.FloorText(csh).c_str(), count);
  }
  return 0;
}

}  // namespace vornak::cli
