// The recent-file list.
#include "project/recent_files.h"

#include <algorithm>

#include "persist/containers/ini_file.h"
#include "project/project_file_texts.h"

namespace vornak {
namespace {

namespace file_texts = project_file_texts;

// Indexes start at zero and keys at one: Key(0) gives the key name followed by "1".
std::string Key(size_t index) { return std::string(file_texts::kKeyRecentFile) + std::to_string(index + 1); }

}  // namespace

void RecentFiles::Add(const std::string& name) {
  auto found = std::find(names_.begin(), names_.end(), name);
  if (found != names_.end()) {
    // rotate brings the found name to the front and keeps the others' order: adding "c" to [a,b,c]
    // gives [c,a,b].
    std::rotate(names_.begin(), found, found + 1);
    return;
  }
  if (names_.size() == kMaxCount) names_.pop_back();
  names_.insert(names_.begin(), name);
}

void RecentFiles::Load(const IniFile& ini) {
  names_.clear();
  for (size_t i = 0; i < kMaxCount; ++i) {
    std::string name = ini.ReadString(file_texts::kSectionRecentFiles, Key(i), "");
    if (!name.empty()) names_.push_back(name);
  }
}

void RecentFiles::Save(IniFile& ini) const {
  for (size_t i = 0; i < kMaxCount; ++i) {
    // Unused keys are written empty, so entries left over from a longer list are cleared and
    // skipped by the next Load.
    ini.WriteString(file_texts::kSectionRecentFiles, Key(i), i < names_.size() ? names_[i] : "");
  }
}

}  // namespace vornak
