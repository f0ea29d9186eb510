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

struct ProgramLimits {
  int seconds = 120;        // then the program is killed (SIGKILL)
  long long fileBytes = -1; // when >= 0, the largest file it may write; a
                            // write beyond raises SIGXFSZ, which the program
                            // must ignore to see the write fail (EFBIG)
};

// Runs program with the arguments (no shell), its standard input empty.  In
// environment, "NAME=VALUE" sets a variable for the program, a bare "NAME"
// removes it.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const ProgramLimits& limits = {}, const std::vector<std::string>& environment = {});

}  // namespace vornak::test
