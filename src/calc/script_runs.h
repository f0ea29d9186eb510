// Running scripts inside a calculation: the template's script, the figure
// scripts it calls, and the project's common parameters, with the element's
// host name hooks installed.  A script that fails (does not compile, or
// stops with an error, its own or a routine's) ends the component with an
// ECalcScriptError naming the script where it failed; the element turns it
// into an alarm line and the run goes on with the next component.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "persist/text/errors.h"
#include "script/out_vars.h"

namespace vornak {

class TCustomGjsjElement;
class TCustomMbSpace;
class THalComp;

// A script of the calculation failed: which one, and the engine's message.
class ECalcScriptError : public Error {
 public:
  ECalcScriptError(std::string script, const std::string& message)
      : Error(message), script_(std::move(script)) {}
  const std::string& Script() const { return script_; }

 private:
  std::string script_;
};

// Compiles the host's script if needed and runs it within the calculation's
// budget (steps and memory of one run; the cancel request of the run).
// Throws ECalcScriptError for any failure (also a spent budget, and scripts
// nesting deeper than the calculation allows); a cancel is ECalcCancelled.
void RunCalcScript(THalComp& host, std::string_view script);
// The same for a template or figure space; the script is named by the key
// of the library item that holds the space.
void RunSpaceScript(TCustomMbSpace& space);

// Runs the common-parameter script (the project's Cysz as assignments); the
// compiled program is kept while the text stays the same.
void RunCommonParameters(const std::vector<std::string>& lines);

// Installs the element's GetParamVar and SetParamVar as the script engine's
// host name hooks for a scope; the previous hooks come back after.
class ParamHooksScope {
 public:
  explicit ParamHooksScope(TCustomGjsjElement& element);
  ~ParamHooksScope();
  ParamHooksScope(const ParamHooksScope&) = delete;
  ParamHooksScope& operator=(const ParamHooksScope&) = delete;

 private:
  TGetVarByName previousGet_;
  TSetVarByName previousSet_;
};

}  // namespace vornak
