// Calculate: one component from its template's script into a result node.
#include <functional>
#include <optional>

#include "calc/calc_context.h"
#include "calc/calc_texts.h"
#include "calc/gjsj_element.h"
#include "calc/script_runs.h"
#include "calc/through_bar_saving.h"
#include "library/mb_space.h"
#include "persist/text/format.h"
#include "project/gj_project.h"

namespace vornak {

namespace {

namespace t = calc_texts;

// Makes the element the current one of the context, with its node, for a
// scope; the previous ones come back after.
class CurrentElementScope {
 public:
  CurrentElementScope(CalcContext& context, TCustomGjsjElement& element, CalcNode*& node, CalcNode* value)
      : context_(context), previous_(context.currentElement), node_(node), previousNode_(node) {
    context.currentElement = &element;
    node = value;
  }
  ~CurrentElementScope() {
    context_.currentElement = previous_;
    node_ = previousNode_;
  }
  CurrentElementScope(const CurrentElementScope&) = delete;
  CurrentElementScope& operator=(const CurrentElementScope&) = delete;

 private:
  CalcContext& context_;
  TCustomGjsjElement* previous_;
  CalcNode*& node_;
  CalcNode* previousNode_;
};

// Gives a variable a value for a scope; the previous one comes back after.
template <class T>
class ValueScope {
 public:
  ValueScope(T& variable, T value) : variable_(variable), previous_(variable) { variable = value; }
  ~ValueScope() { variable_ = previous_; }
  ValueScope(const ValueScope&) = delete;
  ValueScope& operator=(const ValueScope&) = delete;

 private:
  T& variable_;
  T previous_;
};

// The value of a name as a real; fallback when it does not read as one.
Extended ReadReal(TCustomGjsjElement& element, std::string_view name, Extended fallback) {
  try {
    return element.GetParamVar(name).ToReal();
  } catch (const Error&) {
    return fallback;
  }
}

}  // namespace

void TCustomGjsjElement::Calculate(CalcNode* node) {
  RunCalculation(node, [this](CalcContext& context) {
    TCustomMbSpace* space = FindTemplate();
    if (!space) {
      context.AddAlarm(Record(), MissingTemplateText());
      return false;
    }
    return true;
  }, [this] {
    RunTemplateScript(*Template());
    // Through bars its script left pending are saved as its own rows.
    SaveThroughBars(*this);
  });
}

void TCustomGjsjElement::RunCalculation(CalcNode* node, const std::function<bool(CalcContext&)>& ready,
                                        const std::function<void()>& body) {
  // A calculation outside a run gets a context of its own.
  std::optional<CalcContext> ownContext;
  std::optional<CalcRunScope> ownScope;
  CalcContext* context = CalcContext::Active();
  if (!context) {
    context = &ownContext.emplace(GetProject());
    ownScope.emplace(*context);
  }
  if (!ready(*context)) return;
  CurrentElementScope current(*context, *this, CalcNode_, node);
  TGjCustomProject* const project = GetProject();
  const ValueScope<TGjCustomProject*> projectFound(calcProject_, project);
  TakeEnvironment();
  InitParams();
  ParamHooksScope hooks(*this);
  try {
    if (project) {
      RunCommonParameters(project->GlobalsScript());
      Environment().WorkCs.PutLines(project->SysData().GjbhDyb().Lines());
    }
    const Extended threshold = ReadReal(*this, "WSJWXS", 0.1L);
    context->carryThreshold = threshold < 0 || threshold > 1 ? 0.1L : threshold;
    const Extended modulus = ReadReal(*this, "GjQzms", 1);
    const Extended least = MinimumRoundModulus();
    RoundModulus_ = modulus < least ? least : modulus;
    body();
  } catch (const ECalcScriptError& e) {
    context->AddAlarm(Record(), Format(t::kScriptFailed, {e.Script(), std::string(e.what())}));
    DiscardThroughBars();
  } catch (const ECalcLimit& e) {
    DiscardThroughBars();
    // Inside a run the component ends there without its half results; a
    // calculation of its own keeps the alarm.
    if (!ownContext) throw;
    context->AddAlarm(Record(), std::string(" ") + e.what());
  }
}

void TCustomGjsjElement::RunTemplateScript(TCustomMbSpace& space) { RunSpaceScript(space); }

}  // namespace vornak
