// Running a program of the build (vornak-cli) or an outside tool from a
// test, with its standard output, standard error and exit status apart.
#pragma once

#include <string>
#include <vector>

namespace vornak::test {

struct ProgramRun {
  std::string out;   // standard output
  std::string err;   // standard error
  int exitCode = -1; // the exit status; -1 when a signal ended the program
  int signal = 0;    // the signal that ended it (a crash, or the time limit)
};

// Runs program with the arguments (no shell), its standard input empty.  A
// program still running after timeoutSeconds is killed (signal SIGKILL).
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      int timeoutSeconds = 120);

}  // namespace vornak::test
