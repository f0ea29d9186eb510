// Helpers of the library tests: project values for templates, small
// libraries and items.
#pragma once

#include <string>
#include <vector>

#include "drawing/figures/custom_figure.h"
#include "library/template_defaults.h"
#include "library/tk_collections.h"

namespace vornak::test {

// Fixed project values.
class FixedProjectValues : public TemplateProjectValues {
 public:
  FixedProjectValues() = default;
  FixedProjectValues(int32_t pflIni, int32_t jskIni, int32_t fpdjIni, std::vector<std::string> table)
      : pfl(pflIni), jsk(jskIni), fpdj(fpdjIni), gjbhDyb(std::move(table)) {}

  int32_t pfl = 0;
  int32_t jsk = 0;
  int32_t fpdj = 0;
  std::vector<std::string> gjbhDyb;
  int32_t PFLIniType() const override { return pfl; }
  int32_t JSKIniType() const override { return jsk; }
  int32_t FpDjIniType() const override { return fpdj; }
  std::vector<std::string> GjbhDyb() const override { return gjbhDyb; }
};

// Adds an item numbered number (and typed type, for templates) with the text.
TCustomTxSpaceItem& AddItem(TCustomTkCollect& list, const std::string& number, const std::string& type = {},
                            const std::vector<std::string>& text = {});

// Libraries whose templates hold drawings.  Figures: "201" (a bent bar: a
// bar line of three labelled segments with hooks, a parameter box, a bar
// data box, a choice box, a memo and a stirrup selector) and "202" (a
// straight bar line).  Templates: "KZ1" of type 柱 (a parameter box, both
// selectors and a nested rebar figure with its own bar line).
void FillDrawnFigures(TGjtCollect& list);
void FillDrawnTemplates(TMbtCollect& list);

// What a figure paints for the purpose, as the lines of a recording canvas
// (which must end with its state as it began).
std::string PaintedText(TCustomFigure& figure, PaintPurpose purpose = PaintPurpose::Normal);
// How often `what` occurs in `text`.
int Occurrences(const std::string& text, const std::string& what);

// The numbers of the items, in list order.
std::vector<std::string> Numbers(const TCustomTkCollect& list);

}  // namespace vornak::test
