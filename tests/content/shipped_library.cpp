// The shipped libraries, their catalogue, and figure runs.
#include "shipped_library.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "library/library_state.h"
#include "persist/containers/resources.h"
#include "persist/text/text_codec.h"
#include "project/system_library.h"
#include "script/builtins.h"
#include "script/dyna_vars.h"
#include "script/fun_list.h"
#include "script/hal_comp.h"
#include "script/out_vars.h"

namespace vornak::test {
namespace {

// "## " headings that open a part of the library.
const std::pair<const char*, LibraryPart> kSectionHeadings[] = {
    {"## Built-in templates", LibraryPart::BuiltIn}, {"## Rebar figures", LibraryPart::Figures},
    {"## Stirrup figures", LibraryPart::Stirrups},   {"## Component templates", LibraryPart::Templates},
    {"## Help templates", LibraryPart::Help}};

// rfind from position 0 can match only at the start, so this is a prefix test.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// The text between the first two backticks of s, from `from` on.
std::string Backticked(const std::string& s, size_t from = 0) {
  size_t open = s.find('`', from);
  // With no opening backtick, close stays npos and the throw below covers both a missing opening
  // and a missing closing backtick; "### `104` bar" gives "104".
  size_t close = open == std::string::npos ? open : s.find('`', open + 1);
  if (close == std::string::npos) throw std::runtime_error("no backticked text in: " + s);
  return s.substr(open + 1, close - open - 1);
}

std::string Trimmed(std::string_view s) { return std::string(TrimBlanks(s)); }

// "| `NAME` | meaning | unit | declared |" -> name, declared.
std::pair<std::string, std::string> ParameterRow(const std::string& line) {
  std::vector<std::string> cells;
  // Dropping the leading '|' makes the name the first cell; "| `_L` | length | mm | 3000 |" splits
  // into `_L`, length, mm, 3000 and gives {"_L", "3000"}.
  std::stringstream row(line.substr(1));
  for (std::string cell; std::getline(row, cell, '|');) cells.push_back(Trimmed(cell));
  if (cells.size() < 4) throw std::runtime_error("short parameter row: " + line);
  return {Backticked(cells[0]), cells[3]};
}

std::vector<CatalogueItem> ReadCatalogue() {
  std::ifstream page(std::string(VORNAK_SOURCE_DIR) + "/docs/library.md");
  if (!page) throw std::runtime_error("docs/library.md cannot be read");
  std::vector<CatalogueItem> items;
  // A heading not in kSectionHeadings turns this off, so items under other sections are skipped.
  bool inPart = false;  // below a heading of kSectionHeadings
  LibraryPart part = LibraryPart::BuiltIn;
  for (std::string line; std::getline(page, line);) {
    if (StartsWith(line, "## ")) {
      inPart = false;
      for (const auto& [heading, p] : kSectionHeadings) {
        if (StartsWith(line, heading)) inPart = true, part = p;
      }
    } else if (inPart && StartsWith(line, "### ")) {
      items.push_back({part, Backticked(line), {}, {}});
    } else if (inPart && !items.empty() && items.back().part == part && StartsWith(line, "| `")) {
      items.back().params.push_back(ParameterRow(line));
    } else if (inPart && !items.empty() && StartsWith(line, "Cut length: ")) {
      items.back().formula = Backticked(line);
    }
  }
  return items;
}

Variant HostValue(const NameValues& names, std::string_view gbkName) {
  for (const auto& [name, value] : names) {
    // Only the stored name is upper-cased, so the match ignores case only when the script's name
    // arrives in upper case; an unknown name reads as integer 0.
    if (UpperCaseAscii(name) == gbkName) return Variant(value);
  }
  return Variant(int32_t{0});
}

// Installs host hooks over names for a scope; writes go to `written`.
class HostNames {
 public:
  // Reads look in `written` first, so a value the script assigns shadows the input for later
  // reads; the hooks keep references, so both maps must outlive this object.
  HostNames(const NameValues& names, NameValues& written) {
    OutVars().SetHooks(
        [&names, &written](std::string_view name) {
          auto it = written.find(std::string(name));
          return it != written.end() ? Variant(it->second) : HostValue(names, name);
        },
        [&written](std::string_view name, const Variant& value) { written[std::string(name)] = value.ToReal(); });
  }
  // Clearing the hooks on scope exit leaves none that points at maps that no longer exist.
  ~HostNames() { OutVars().ClearHooks(); }
};

}  // namespace

const std::vector<CatalogueItem>& Catalogue() {
  // Parsed on first use; if reading throws, the next call tries again, because a static whose
  // initialiser throws is not yet initialised.
  static const std::vector<CatalogueItem> items = ReadCatalogue();
  return items;
}

ShippedLibrary::ShippedLibrary() {
  RegisterProjectClasses();
  UseCatalogueNotation();  // before any script of the library compiles
  LoadTemplateResource(kTemplateLibraryResource, builtIn_);
  SystemLibrarySource source;
  system_ = ReadSystemLibrary(std::nullopt, source);
  // Resource 103 must be where the system library came from, or the tests would check some other
  // library.
  if (!source.fromResource) throw std::runtime_error("the program has no resource 103");
  LoadHelpTemplates(help_);
}

const TCustomTkCollect& ShippedLibrary::Part(LibraryPart part) const {
  switch (part) {
    case LibraryPart::BuiltIn: return builtIn_;
    case LibraryPart::Figures: return system_->GjProject().Gjtk();
    case LibraryPart::Stirrups: return system_->GjProject().Ggtk();
    case LibraryPart::Templates: return system_->GjProject().Mbtk();
    case LibraryPart::Help: return help_;
  }
  // Reached only for a value outside the enumerators.
  throw std::logic_error("unknown library part");
}

const ShippedLibrary& Shipped() {
  static const ShippedLibrary library;
  return library;
}

double RunFigure(TCustomMbSpace& space, const NameValues& names) {
  NameValues written;
  HostNames hooks(names, written);
  // The script compiles on every run, so it uses the function table as it stands then.
  space.Host().Compile();
  space.Host().Run();
  auto dlcd = written.find("DLCD");
  // The result is the real that was written, not rounded; callers round when comparing with a
  // formula.
  if (dlcd == written.end()) throw std::runtime_error("the figure sets no Dlcd");
  return dlcd->second;
}

void UseCatalogueNotation() {
  static constexpr BuiltinEntry kNotation[] = {
      {"NZ", NativeKind::Function, "x",
       [](NativeCall& call) { call.result = Variant(int32_t{call.ArgReal(0) != 0}); }},
  };
  static const bool registered = (RegisterBuiltinTable(FunList(), kNotation), true);
  (void)registered;
}

double Evaluate(const std::string& expression, const NameValues& names) {
  UseCatalogueNotation();
  NameValues written;
  HostNames hooks(names, written);
  THalComp host;
  host.SetExpression(expression);
  host.Compile();
  host.Run();
  // The expression's value is read from InternalVar().Result() after the run; each call uses its
  // own THalComp.
  return InternalVar().Result().ToReal();
}

NameValues ParameterSet(const std::vector<std::string>& names, int set, double zj) {
  NameValues values{{"Zj", zj}};
  for (size_t i = 0; i < names.size(); ++i) {
    // For names {"_L", "_H", "_JD"}: set 0 gives 173, 384, 30; set 1 gives 173, 0, 45; set 2 gives
    // 0, 384, 60, because the angle rule comes last and overrides the others.
    double value = 173 + 211 * static_cast<double>(i);
    if (set == 1 && names[i].rfind("_H", 0) == 0) value = 0;
    if (set == 2 && i == 0) value = 0;
    if (names[i].find("JD") != std::string::npos) value = 30 + 15 * set;
    // A declared name "Zj" would overwrite the zj given.
    values[names[i]] = value;
  }
  return values;
}

std::vector<std::string> DeclaredNames(const TCustomMbSpace& space) {
  std::vector<std::string> names;
  // The name is the text before '='; a line without '=' is taken whole.
  for (const std::string& line : space.ParamList()) names.push_back(line.substr(0, line.find('=')));
  return names;
}

}  // namespace vornak::test
