// Where the calculation finds templates and figures: a key is looked up in
// the running calculation's stand-in (a template previewed while it is
// edited), then in the project's own library, then in the system library (once it is
// loaded).  Nothing is owned; a space found is valid until its library
// changes, so callers look up again instead of keeping it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class TCustomMbSpace;
class TGjCustomProject;

TCustomMbSpace* FindFigureSpace(const TGjCustomProject* project, std::string_view key);
TCustomMbSpace* FindStirrupFigureSpace(const TGjCustomProject* project, std::string_view key);
TCustomMbSpace* FindTemplateSpace(const TGjCustomProject* project, std::string_view key);

// The declared parameter lines of a space's text (name=value, or
// name=default when the value is empty): read once per run while a
// calculation runs, else the space's parameter list.
const std::vector<std::string>& DeclaredParameterLines(TCustomMbSpace& space);

}  // namespace vornak
