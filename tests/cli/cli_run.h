// vornak-cli as the tests run it, and the files they run it on.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace vornak::test {

// A command that hangs is killed after 60 s and fails its test.
inline ProgramRun RunCli(const std::vector<std::string>& arguments) {
  return RunProgram(VORNAK_CLI, arguments, {.seconds = 60});
}

// The bundled example project and the small project of the model tests, in
// the text form.
inline const std::string kExampleProject = VORNAK_SOURCE_DIR "/examples/example.txt";
inline const std::string kSmallProject = VORNAK_SOURCE_DIR "/tests/project/model/data/small_project.txt";

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace vornak::test
