// Settings locations and case-insensitive file names.
#include "project/settings_paths.h"

#include <cstdlib>

#include "persist/text/text_codec.h"

namespace vornak {

namespace fs = std::filesystem;

std::optional<fs::path> FindFileNoCase(const fs::path& dir, std::string_view name) {
  std::error_code ec;
  // An exact name is tried first with one check, before any directory scan. Otherwise the first
  // case-insensitive match in directory iteration order wins.
  if (fs::is_regular_file(dir / name, ec)) return dir / name;
  fs::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  for (const fs::directory_entry& entry : it) {
    if (SameText(entry.path().filename().string(), name)) return entry.path();
  }
  return std::nullopt;
}

fs::path ProgramDirectory() {
  std::error_code ec;
  // Reads the Linux /proc link. On failure the path is empty, which makes ShippedDataDirectories
  // skip the program-relative folders.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

std::vector<fs::path> ShippedDataDirectories() {
  std::vector<fs::path> dirs;
  fs::path program = ProgramDirectory();
  if (!program.empty()) {
    dirs.push_back(program);
    dirs.push_back(program / "data");
    // lexically_normal folds the "..", so /opt/vornak/bin/../share/vornak becomes
    // /opt/vornak/share/vornak.
    dirs.push_back((program / ".." / "share" / "vornak").lexically_normal());
  }
#ifdef VORNAK_DATA_DIR
  // The build-time data folder is searched last.
  dirs.emplace_back(VORNAK_DATA_DIR);
#endif
  return dirs;
}

fs::path UserConfigDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // XDG_CONFIG_HOME is used only when it is non-empty and absolute. Without HOME, the fallback is
  // relative to the working directory (".").
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "vornak";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".config" / "vornak";
}

std::optional<fs::path> FindShippedFile(std::string_view name) {
  for (const fs::path& dir : ShippedDataDirectories()) {
    if (std::optional<fs::path> found = FindFileNoCase(dir, name)) return found;
  }
  return std::nullopt;
}

std::optional<fs::path> FindSettingsFile(std::string_view name) {
  // The user's copy shadows the shipped one.
  if (std::optional<fs::path> user = FindFileNoCase(UserConfigDirectory(), name)) return user;
  return FindShippedFile(name);
}

fs::path WritableSettingsFile(std::string_view name) {
  fs::path dir = UserConfigDirectory();
  std::error_code ec;
  // A failure to create the folder is ignored here. Reusing an existing name under another letter
  // case avoids writing a second file beside it.
  fs::create_directories(dir, ec);
  if (std::optional<fs::path> existing = FindFileNoCase(dir, name)) return *existing;
  return dir / name;
}

}  // namespace vornak
