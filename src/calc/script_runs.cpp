// Running the calculation's scripts.
#include "calc/script_runs.h"

#include <new>

#include "calc/calc_context.h"
#include "calc/calc_texts.h"
#include "calc/script_error_text.h"
#include "calc/gjsj_element.h"
#include "calc/row_trace.h"
#include "library/mb_space.h"
#include "library/tk_items.h"
#include "persist/text/text_codec.h"
#include "script/hal_comp.h"
#include "script/run_budget.h"
#include "script/script_errors.h"

namespace vornak {

namespace {

namespace t = calc_texts;

// Counts a script run inside another; Error past the depth allowed.
class DepthScope {
 public:
  explicit DepthScope(std::string_view script) : context_(CalcContext::Active()) {
    if (!context_) return;
    if (context_->scriptDepth >= CalcContext::kMaxScriptDepth) {
      throw ECalcScriptError(std::string(script), std::string(t::kNestedTooDeep));
    }
    ++context_->scriptDepth;
  }
  ~DepthScope() {
    if (context_) --context_->scriptDepth;
  }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;

 private:
  CalcContext* context_;
};

// What one run of a calculation script may spend: an endless loop ends
// with an alarm instead of hanging the program, and the run's cancel
// request is asked while it runs.
RunBudget CalcScriptBudget() {
  const CalcContext* active = CalcContext::Active();
  return RunBudget{.maxSteps = active ? active->maxScriptSteps : CalcContext::kDefaultScriptSteps,
                   .maxBytes = uint64_t{256} << 20,
                   .cancelled = [] {
                     const CalcContext* context = CalcContext::Active();
                     return context && context->cancelled && context->cancelled();
                   }};
}

bool IsAscii(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The engine hands over names in GBK; the parameter lists hold UTF-8.
template <class Use>
auto WithUtf8Name(std::string_view gbkName, Use use) {
  if (IsAscii(gbkName)) return use(gbkName);
  const std::string utf8 = GbkToUtf8(gbkName);
  return use(std::string_view(utf8));
}

// Tells an active trace which script runs.
class TraceScope {
 public:
  TraceScope(THalComp& host, const TCustomMbSpace* space, std::string_view script) : trace_(CalcTrace::Active()) {
    if (trace_) trace_->ScriptBegin(host, space, script);
  }
  ~TraceScope() {
    if (trace_) trace_->ScriptEnd();
  }
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;

 private:
  CalcTrace* trace_;
};

void RunScript(THalComp& host, const TCustomMbSpace* space, std::string_view script) {
  DepthScope depth(script);
  TraceScope traced(host, space, script);
  const RunBudget budget = CalcScriptBudget();
  // A host that holds some other budget (a template's own) gets the
  // calculation's, with its cancel request.
  if (host.Budget().maxSteps != budget.maxSteps || !host.Budget().cancelled) host.SetBudget(budget);
  try {
    host.Compile();
    host.Run();
  } catch (const ECalcCancelled&) {
    throw;
  } catch (const EScriptCancelled& e) {
    throw ECalcCancelled(e.what());
  } catch (const ECalcScriptError&) {
    throw;
  } catch (const ECalcLimit&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    const CalcContext* context = CalcContext::Active();
    throw ECalcScriptError(std::string(script),
                           context ? ScriptErrorText(e.what(), context->lastTextName, context->lastTextValue)
                                   : ScriptErrorText(e.what(), {}, {}));
  }
}

}  // namespace

void RunCalcScript(THalComp& host, std::string_view script) { RunScript(host, nullptr, script); }

void RunSpaceScript(TCustomMbSpace& space) {
  const auto* item = dynamic_cast<const TCustomTxSpaceItem*>(space.Owner());
  RunScript(space.Host(), &space, item ? item->Number() : space.Caption());
}

void RunCommonParameters(const std::vector<std::string>& lines) {
  static THalComp host;
  if (host.Script() != lines) host.SetScript(lines);
  RunCalcScript(host, t::kCommonParameters);
}

ParamHooksScope::ParamHooksScope(TCustomGjsjElement& element)
    : previousGet_(OutVars().GetHook()), previousSet_(OutVars().SetHook()) {
  OutVars().SetHooks(
      [&element](std::string_view name) {
        return WithUtf8Name(name, [&element](std::string_view n) { return element.GetParamVar(n); });
      },
      [&element](std::string_view name, const Variant& value) {
        WithUtf8Name(name, [&element, &value](std::string_view n) { element.SetParamVar(n, value); });
      });
}

ParamHooksScope::~ParamHooksScope() { OutVars().SetHooks(std::move(previousGet_), std::move(previousSet_)); }

}  // namespace vornak
