// TVornakApp: the five operations other programs call on the running
// program, in their interface order.  Each names a project file; the
// project is found among the open ones by its canonical path, or opened
// (after the checks of project_file_check.h).  Texts go in and out as UTF-8;
// the answers are the object-stream text form, lines joined by CR LF.
// Every failure is an AutomationError and changes nothing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>

namespace vornak {

class ProjectWorkspace;
class TGjProject;
class TPersistent;

class TVornakApp {
 public:
  static constexpr size_t kMaxDataBytes = size_t{4} << 20;     // SetCsbhk's data
  static constexpr size_t kMaxResultBytes = size_t{64} << 20;  // an answer
  static constexpr size_t kMaxOpenedProjects = 32;             // windows opened by calls and still open

  explicit TVornakApp(ProjectWorkspace& workspace) : workspace_(workspace) {}

  // Calculates the whole project and answers a "TGsDataItemPrj" with its
  // four result lists; its FileName is fileName as given.
  std::string CalcDoc(const std::string& fileName);
  // Opens the project (or finds its window) and brings it to the user.
  void OpenDoc(const std::string& fileName);
  // The project's system data, a "TSysIniData".
  std::string GetSysData(const std::string& fileName);
  // The floor table of data (the text of a "TSysIniData", at most
  // kMaxDataBytes) replaces the project's, as "工程参数" does: the results
  // need calculation and the project has unsaved changes.  Refused whole
  // when the root is another class, the reader skipped anything or a floor
  // number repeats.
  void SetCsbhk(const std::string& fileName, const std::string& data);
  // The whole project, a "TGjProject", its password blanked.
  std::string GetPrjData(const std::string& fileName);

 private:
  TGjProject& FindOrOpen(const std::string& fileName);
  // The text form of obj for a caller; ResultTooLarge beyond the limit.
  std::string Answer(const TPersistent& obj) const;

  ProjectWorkspace& workspace_;
  std::set<std::filesystem::path> opened_;  // the files calls opened
};

// The TSysIniData of data, read into a fresh object: an AutomationError
// when it is too long, not an object text, of another root class, read
// incompletely, or when floor numbers repeat.
class TSysIniData;
void ReadFloorTableData(const std::string& data, TSysIniData& fresh);

}  // namespace vornak
