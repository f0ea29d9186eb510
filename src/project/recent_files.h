// The recent-file list: at most five project names, the most recent first,
// kept in "sysdata.ini" under "最近的文件" as "文件1" to "文件5".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vornak {

class IniFile;

class RecentFiles {
 public:
  static constexpr size_t kMaxCount = 5;

  // Puts name first: a name already in the list moves to the front, a new
  // one drops the fifth.  Names compare exactly.
  void Add(const std::string& name);
  const std::vector<std::string>& Names() const { return names_; }

  // Reads the list (empty values are skipped) / writes all five keys.
  void Load(const IniFile& ini);
  void Save(IniFile& ini) const;

 private:
  std::vector<std::string> names_;
};

}  // namespace vornak
