// THalComp: compile on demand, keep the program while the text is unchanged.
#include "script/hal_comp.h"

#include "persist/text/text_codec.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {
namespace {

// Sets a flag for the lifetime of a scope.
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
  // The flag is reset even when an exception leaves the scope.
  ~BusyScope() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

THalComp::THalComp() = default;

THalComp::~THalComp() {
  // The host is removed only if Loaded registered it as a provider.
  if (provider_) DynaVars().Remove(name_);
}

void THalComp::CheckNotBusy() const {
  if (busy_) throw EScriptRunError(script_texts::kReentered);
}

void THalComp::SetScript(std::vector<std::string> lines) {
  CheckNotBusy();
  script_ = std::move(lines);
  textChanged_ = true;
}

void THalComp::SetExpression(std::string_view expression) {
  CheckNotBusy();
  InternalVar().SetResult(Variant(int32_t{0}));
  expression_ = expression;
  // For example, "1+2" becomes "Result:=1+2;". A trailing ';' is not doubled, and an empty
  // expression becomes "0;".
  std::string text = expression.empty() ? std::string("0") : std::string(expression);
  if (text.back() != ';') text += ';';
  SetScript({"begin", "Result:=" + text, "end."});
}

void THalComp::SetBudget(RunBudget budget) {
  budget_ = std::move(budget);
  if (runner_) runner_->SetBudget(budget_);
}

void THalComp::Loaded() {
  // Loaded returns early when any of the three callbacks is missing, and also on a second call, so
  // the provider is added at most once.
  if (!varNameToId_ || !getVar_ || !setVar_ || provider_) return;
  DynaVars().Add(name_, true, this, varNameToId_, getVar_, setVar_);
  provider_ = true;
}

void THalComp::Compile(std::string_view senderName, void* sender) {
  // The busy check comes before BusyScope, so a Compile entered from the message hook throws
  // kReentered.
  CheckNotBusy();
  BusyScope busy(busy_);
  if (textChanged_) {
    textChanged_ = false;
    runner_.reset();
  }
  if (!runner_) {
    std::string text;
    // The lines are joined with CR LF and converted to GBK. The runner only compiles here, and if
    // that throws, runner_ is kept and the sender below is not recorded.
    for (size_t i = 0; i < script_.size(); ++i) text += (i ? "\r\n" : "") + script_[i];
    runner_ = std::make_unique<THalRuner>(Utf8ToGbk(text), this);
    runner_->SetMessageHook(messageHook_);
    runner_->SetBudget(budget_);
    runner_->SetCompileOnly(true);
    runner_->CompileAndRun();
  }
  senderName_ = senderName;
  sender_ = sender;
}

void THalComp::Run() {
  CheckNotBusy();
  if (!runner_) throw EScriptRunError(script_texts::kRunBeforeCompile);
  BusyScope busy(busy_);
  // Host objects are cleared on every run, and the sender from the last successful Compile is
  // added again.
  runner_->ClearObjects();
  if (sender_) runner_->AddObject(senderName_, "", sender_);
  runner_->SetCompileOnly(false);
  // The destructor copies the ancestor name even when the run throws.
  struct CopyAncestor {
    THalComp& host;
    ~CopyAncestor() { host.ancestor_ = host.runner_->AncestorName(); }
  } copyAncestor{*this};
  runner_->CompileAndRun();
}

}  // namespace vornak
