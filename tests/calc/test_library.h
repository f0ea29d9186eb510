// The small library of the calculation tests (tests/calc/data/library.txt:
// the rebar figures 201 and 700, the stirrup figure G2 and the column
// template KZ-A), shared by the tests, the fuzz target and the benchmark.
#pragma once

namespace vornak {

class TGjProject;

namespace test {

// Makes the library's figures, stirrup figures and templates the project's
// own.  Throws when the file cannot be read.
void UseTestLibrary(TGjProject& project);

// A project with the built-in system data, its common parameters compiled,
// and the library.
void PrepareLibraryProject(TGjProject& project);

}  // namespace test
}  // namespace vornak
