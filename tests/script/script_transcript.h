// Runs a script on TBinProg's fast loop or on its stepwise reference and
// writes down all that the run shows: the outcome, every variable, the
// host's reads and writes (host names, dyna-variables DYA and DYB, the host
// object OBJ of class TEqObj), so that two runs can be compared line by line.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "script/variant.h"

namespace vornak::test {

// The host's values by name (upper case), host names and dyna-variables alike.
using HostValues = std::map<std::string, Variant>;

// A value exactly: integers and booleans by value, reals by their bits (any
// NaN alike), texts by length, leading bytes and a hash of all of them,
// arrays element by element.
std::string DescribeExactly(const Variant& v);

// A compiled script and its variable slots, as THalRuner::Compile lists them.
struct CompiledScript {
  std::string form;
  std::vector<int32_t> variables;
  std::map<int32_t, std::string> names;  // of each variable slot (UTF-8)
};

// Compiles UTF-8 script text against the built-ins, the dyna-variables and
// the host object.  Throws ECompilerError.
CompiledScript CompileScript(const std::string& utf8);

enum class Loop { Fast, Stepwise };  // TBinProg::Run, TBinProg::RunStepwise

// Three runs in a row of a fresh program on one loop: each run's outcome,
// the host traffic, and the variables after it.  The third run's budget
// allows a few steps only.
std::vector<std::string> Transcript(const CompiledScript& script, Loop loop, const HostValues& hostValues);

struct Comparison {
  ::testing::AssertionResult agree = ::testing::AssertionSuccess();
  std::string firstOutcome;  // of the first stepwise run
};

// Compiles the script and compares the two loops' transcripts; a failure
// shows the first line that differs, the host values and the script.
Comparison CompareLoops(const std::string& utf8, const HostValues& hostValues);

}  // namespace vornak::test
