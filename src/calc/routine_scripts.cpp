// The routines that save the current bar and run other scripts in the
// current environment: a rebar figure (then its bar is saved), a stirrup
// figure, a component template, a stirrup layout of the project.  A key
// that names nothing gives the component an alarm line (an empty one does
// nothing) and the calculation goes on.
#include "calc/calc_texts.h"
#include "calc/figure_lookup.h"
#include "calc/routine_support.h"
#include "calc/script_runs.h"
#include "library/mb_space.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"

namespace vornak::routines {

namespace {

namespace t = calc_texts;

// An alarm line of the component being calculated; an empty key chose
// nothing and says nothing.
void Missing(TCustomGjsjElement& e, std::string_view text, const std::string& key) {
  if (!key.empty()) CalcContext::Active()->AddAlarm(e.Record(), Format(text, {key}));
}

// A key argument (texts reach the routines in GBK).
std::string KeyArg(const NativeCall& call, int i) { return GbkToUtf8(call.ArgText(i)); }

}  // namespace

void SaveBarRoutine(NativeCall&) {
  if (TCustomGjsjElement* e = Current()) e->SaveBar({});
}

void SaveStirrupRoutine(NativeCall&) {
  if (TCustomGjsjElement* e = Current()) e->SaveStirrup();
}

// 计算钢筋图(flag): the figure Gjtbh computes the bar, which is then saved;
// flag "1" also counts one joint per bar.
void BarFigure(NativeCall& call) {
  if (TCustomGjsjElement* e = Current()) RunBarFigure(*e, call.ArgText(0));
}

void RunBarFigure(TCustomGjsjElement& e, std::string_view flag) {
  const TGjCustomProject* project = e.GetProject();
  if (!project) return;
  const std::string key = e.GetParamVar("Gjtbh").ToUtf8();
  TCustomMbSpace* figure = FindFigureSpace(project, key);
  if (!figure) return Missing(e, t::kFigureMissing, key);
  e.ClampFigureValues();
  RunSpaceScript(*figure);
  e.SaveBar(flag);
}

// 计算箍筋图(key, W, N, L): the stirrup figure computes and saves its bars
// from the bar-data texts of the outer stirrup, inner stirrup and tie.
void StirrupFigure(NativeCall& call) {
  TCustomGjsjElement* e = Current();
  if (!e) return;
  const TGjCustomProject* project = e->GetProject();
  if (!project) return;
  const std::string key = KeyArg(call, 0);
  TCustomMbSpace* figure = FindStirrupFigureSpace(project, key);
  if (!figure) return Missing(*e, t::kStirrupFigureMissing, key);
  e->SetParamVar("GjGhZjW", call.Arg(1));
  e->SetParamVar("GjGhZjN", call.Arg(2));
  e->SetParamVar("GjGhZjL", call.Arg(3));
  RunSpaceScript(*figure);
}

// 计算组件图(key): another template computes and saves its bars.
void ComponentTemplate(NativeCall& call) {
  TCustomGjsjElement* e = Current();
  if (!e || !e->Record()) return;
  const TGjCustomProject* project = e->GetProject();
  if (!project) return;
  const std::string key = KeyArg(call, 0);
  TCustomMbSpace* space = FindTemplateSpace(project, key);
  if (!space) return Missing(*e, t::kTemplateMissing, key);
  RunSpaceScript(*space);
}

// 计算箍筋配筋(key): the project's stirrup layout of that number writes its
// values into the environment and runs its template.
void StirrupLayout(NativeCall& call) {
  TCustomGjsjElement* e = Current();
  if (!e || !e->Record()) return;
  const TGjCustomProject* project = e->GetProject();
  if (!project) return;
  const std::string key = KeyArg(call, 0);
  const TGjPjkItem* item = project->GjPjk().Find(key);
  auto* layout = item ? dynamic_cast<TCustomGjsjElement*>(&item->PjData()) : nullptr;
  if (!layout) return Missing(*e, t::kLayoutMissing, key);
  for (const std::string& line : layout->Data().Lines()) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    e->SetParamVar(TrimBlanks(std::string_view(line).substr(0, eq)), Variant::FromUtf8(line.substr(eq + 1)));
  }
  layout->Calculate(e->GetCalcNode());
}

}  // namespace vornak::routines
