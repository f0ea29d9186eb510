// Looking up templates and figures for the calculation.
#include "calc/figure_lookup.h"

#include "calc/calc_context.h"
#include "library/mb_space.h"
#include "persist/text/text_codec.h"
#include "project/project_library.h"

namespace vornak {
namespace {

using Kind = CalcContext::StandInKind;

// The running calculation's stand-in for key, when it is of that kind.
TCustomMbSpace* StandInFor(Kind kind, std::string_view key) {
  const CalcContext* context = CalcContext::Active();
  if (!context || !context->standIn.space || context->standIn.kind != kind) return nullptr;
  return SameText(context->standIn.key, key) ? context->standIn.space : nullptr;
}

// A run finds each key once; outside a run find asks the libraries.
template <class Find>
TCustomMbSpace* Remembered(const TGjCustomProject* project, RunMemo::SpaceKind kind, std::string_view key,
                           Find find) {
  // While a context remembers, find runs only on the first request for a project, kind and key.
  // Outside one, every call asks the libraries again.
  if (CalcContext* context = CalcContext::Remembering()) return context->memo.Space(project, kind, key, find);
  return find();
}

}  // namespace

TCustomMbSpace* FindFigureSpace(const TGjCustomProject* project, std::string_view key) {
  if (TCustomMbSpace* space = StandInFor(Kind::Figure, key)) return space;
  return Remembered(project, RunMemo::SpaceKind::Figure, key,
                    [&] { return ProjectLibraryLookup(project).FigureSpace(key); });
}

TCustomMbSpace* FindStirrupFigureSpace(const TGjCustomProject* project, std::string_view key) {
  if (TCustomMbSpace* space = StandInFor(Kind::StirrupFigure, key)) return space;
  return Remembered(project, RunMemo::SpaceKind::StirrupFigure, key,
                    [&] { return ProjectLibraryLookup(project).StirrupFigureSpace(key); });
}

TCustomMbSpace* FindTemplateSpace(const TGjCustomProject* project, std::string_view key) {
  if (TCustomMbSpace* space = StandInFor(Kind::Template, key)) return space;
  return Remembered(project, RunMemo::SpaceKind::Template, key,
                    [&] { return ProjectLibraryLookup(project).TemplateSpace(key); });
}

// Inside a run the lines come from the context and are read once per space. Otherwise they are the
// space's own list, so the reference must not be kept beyond either.
const std::vector<std::string>& DeclaredParameterLines(TCustomMbSpace& space) {
  if (CalcContext* context = CalcContext::Active()) return context->DeclaredParameters(space);
  return space.ParamList();
}

}  // namespace vornak
