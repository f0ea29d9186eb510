// The libraries the program ships (resources 102, 103, 104), their
// catalogue docs/library.md read as data, and a figure's script run with
// set parameter values, for the tests of the library's content.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "library/tk_collections.h"
#include "project/gj_project.h"

namespace vornak::test {

// The parts of the library, as the catalogue's sections name them.
enum class LibraryPart { BuiltIn, Figures, Stirrups, Templates, Help };

// One item of the catalogue: "### `KEY` caption", its parameter table
// ("| `NAME` | meaning | unit | declared |") and, for a rebar figure, its
// "Cut length: `FORMULA`".
struct CatalogueItem {
  LibraryPart part;
  std::string key;
  std::vector<std::pair<std::string, std::string>> params;  // name, declared
  std::string formula;
};

// The items of docs/library.md in page order.
const std::vector<CatalogueItem>& Catalogue();

class ShippedLibrary {
 public:
  ShippedLibrary();
  const TCustomTkCollect& Part(LibraryPart part) const;
  // The default system library (resource 103) as the program loads it.
  TGjProjectFile& System() const { return *system_; }
  // Every part, in catalogue order.
  static constexpr LibraryPart kParts[] = {LibraryPart::BuiltIn, LibraryPart::Figures, LibraryPart::Stirrups,
                                           LibraryPart::Templates, LibraryPart::Help};

 private:
  TMbtCollect builtIn_;
  std::unique_ptr<TGjProjectFile> system_;
  TMbtCollect help_;
};

// Loaded once per program.
const ShippedLibrary& Shipped();

// Parameter values by name (ASCII, any case).
using NameValues = std::map<std::string, double>;

// Runs the script of a figure space with the names as the host's values and
// returns the Dlcd it sets (the routines are the stand-ins of
// routine_stubs.h).
double RunFigure(TCustomMbSpace& space, const NameValues& names);
// The value of an expression of the script language over the names, in
// the catalogue's notation.
double Evaluate(const std::string& expression, const NameValues& names);
// Registers the catalogue's notation beside the script language's functions
// (once per program, before scripts compile: a change of the function table
// makes compiled scripts stale): NZ(x) is 1 when x is not 0, else 0.
void UseCatalogueNotation();

// Parameter set `set` (0 to 2) of a figure with the declared names: 0 every
// parameter a different non-zero value, 1 the same with the legs (names
// beginning "_H") 0, 2 with the first parameter 0.  Angles (names holding
// "JD") take 30, 45, 60 degrees.  "Zj" is zj.
NameValues ParameterSet(const std::vector<std::string>& names, int set, double zj);

// The names declared by a space's parameter section, in order.
std::vector<std::string> DeclaredNames(const TCustomMbSpace& space);

}  // namespace vornak::test
