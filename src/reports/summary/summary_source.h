// Where a summary's project items get their projects: the results of a
// project file calculated (what the automation call CalcDoc answers) and its
// data (GetPrjData).  The program's automation facade is one source; the
// command line opens the files itself (LocalSummarySource).  Everything runs
// in this process.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/calc_context.h"

namespace vornak {

class CalcProgress;
class TGjProject;
class TGsDataItemPrj;

class SummarySource {
 public:
  virtual ~SummarySource() = default;
  // The project of file (absolute) calculated: a project item holding its
  // whole project's lists.  Throws Error with the reason it failed.
  virtual std::unique_ptr<TGsDataItemPrj> CalcDoc(const std::filesystem::path& file) = 0;
  // The project of file with the stored results of the last CalcDoc; valid
  // while the source lives.  Throws Error.
  virtual const TGjProject& GetPrjData(const std::filesystem::path& file) = 0;
};

// The whole project calculated in process, its root's lists copied into a
// new project item named after the file (Dh: its name, FileName: file);
// ZLJ and ZLSh in tonnes from the bar statistics.  The project keeps the
// results in its records.  The project's libraries and the system library
// must be loaded.  Alarms of the run go to alarms when given.  Throws Error
// when the calculation was cancelled.
std::unique_ptr<TGsDataItemPrj> CalculatedProjectItem(TGjProject& project, const std::filesystem::path& file,
                                                      std::vector<AlarmLine>* alarms = nullptr,
                                                      CalcProgress* progress = nullptr);

// A source over projects that an opener opens (and keeps open while the
// source lives); each file is opened once.
class LocalSummarySource : public SummarySource {
 public:
  // Opens the project of a file; throws Error naming why it did not open.
  using Opener = std::function<TGjProject&(const std::filesystem::path& file)>;
  explicit LocalSummarySource(Opener open) : open_(std::move(open)) {}

  std::unique_ptr<TGsDataItemPrj> CalcDoc(const std::filesystem::path& file) override;
  const TGjProject& GetPrjData(const std::filesystem::path& file) override;
  // The alarm lines of every calculation, each with its file.
  const std::vector<std::string>& Alarms() const { return alarms_; }

 private:
  TGjProject& Opened(const std::filesystem::path& file);

  Opener open_;
  std::map<std::filesystem::path, TGjProject*> opened_;
  std::vector<std::string> alarms_;
};

}  // namespace vornak
