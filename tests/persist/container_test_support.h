// Helpers of the container tests: scratch folders, test data, and running
// the independent compound-file readers (gsf, python3 olefile).
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "support/scratch_dir.h"

namespace vornak::test {

// Deterministic bytes that compress a little but not to nothing.
inline std::string PatternBytes(size_t size, uint32_t seed = 1) {
  std::string bytes(size, '\0');
  std::mt19937 random(seed);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 7 == 0 ? random() : 'a' + i % 13);
  return bytes;
}

// Runs a shell command; its standard output, or nothing when it failed.
inline std::optional<std::string> RunCommand(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
  int status = ::pclose(pipe);
  if (status != 0) return std::nullopt;
  return out;
}

inline bool HaveGsf() { return RunCommand("command -v gsf >/dev/null 2>&1").has_value(); }

// A Python that can import olefile: the system's first (a user-installed
// python3 earlier on PATH may lack the Debian module).
inline std::optional<std::string> PythonWithOlefile() {
  for (const char* python : {"/usr/bin/python3", "python3"}) {
    std::string probe = std::string(python) + " -c 'import olefile' >/dev/null 2>&1";
    if (RunCommand(probe)) return std::string(python);
  }
  return std::nullopt;
}

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace vornak::test
