// THalRuner: compile on first use, then run; the compiler's links to the
// process-wide tables.
#include "script/hal_runner.h"

#include "persist/text/text_codec.h"
#include "script/dyna_vars.h"
#include "script/fun_list.h"
#include "script/gbk_case.h"
#include "script/hal_compiler.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {

THalRuner::THalRuner(std::string gbkSource, const void* owner) : source_(std::move(gbkSource)), owner_(owner) {}

void THalRuner::AddObject(std::string_view name, std::string_view className, void* object) {
  objects_.push_back({AnsiUpperCaseGbk(Utf8ToGbk(name)), AnsiUpperCaseGbk(Utf8ToGbk(className)), object});
}

void THalRuner::SetBudget(RunBudget budget) {
  budget_ = std::move(budget);
  if (program_) program_->SetBudget(budget_);
}

void THalRuner::CompileAndRun() {
  if (busy_) throw EScriptRunError(script_texts::kReentered);
  busy_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{busy_};
  if (!Compiled()) Compile();
  if (compileOnly_) return;
  std::vector<void*> objects;
  for (const HostObject& o : objects_) objects.push_back(o.object);
  program_->SetObjects(std::move(objects));
  program_->Run(0);
}

void THalRuner::Compile() {
  THalCompiler compiler(source_, Links());
  const std::string form = compiler.Compile();
  ancestor_ = compiler.AncestorName();
  if (keepIdents_) idents_ = compiler.Idents();
  std::vector<int32_t> variables;
  variables_.clear();
  for (const auto& [key, item] : compiler.Idents().Items()) {
    if (item.Kind != IdentKind::Variable) continue;
    variables.push_back(item.Slot);
    variables_.push_back({key, item.Slot});
  }
  program_ = std::make_unique<TBinProg>(form, std::move(variables));
  program_->SetBudget(budget_);
  program_->SetInstructionLines(compiler.InstructionLines());
}

CompileLinks THalRuner::Links() const {
  CompileLinks links;
  links.findNative = [](std::string_view name) { return FunList().Signature(name); };
  links.findDyna = [owner = owner_](std::string_view name) { return DynaVars().Find(name, owner); };
  links.findHostObject = [this](std::string_view name) -> std::optional<HostObjectRef> {
    for (size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i].name == name) return HostObjectRef{static_cast<int32_t>(i + 1), objects_[i].className};
    return std::nullopt;
  };
  links.processMessages = messageHook_;
  return links;
}

}  // namespace vornak
