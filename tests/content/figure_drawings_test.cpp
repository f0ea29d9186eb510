// The drawings of the shipped rebar figures and stirrup layouts: each holds
// a bar line inside its sheet, whose segment labels name parameters the
// figure declares, so that a cutting list's shape cell shows the row's
// lengths on the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/figure_items/bar_line.h"
#include "library/mb_space.h"
#include "persist/text/text_codec.h"
#include "shipped_library.h"

namespace vornak::test {
namespace {

std::vector<const TCustomGjLine*> BarLines(const TCustomMbSpace& space) {
  std::vector<const TCustomGjLine*> lines;
  for (int i = 0; i < space.Figures().Count(); ++i) {
    if (auto* line = dynamic_cast<const TCustomGjLine*>(&space.Figures().Figure(i))) lines.push_back(line);
  }
  return lines;
}

bool Inside(const LogicalRect& inner, const LogicalRect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

TEST(FigureDrawings, EveryFigureDrawsABarLineLabelledWithItsOwnParameters) {
  for (LibraryPart part : {LibraryPart::Figures, LibraryPart::Stirrups}) {
    const TCustomTkCollect& list = Shipped().Part(part);
    ASSERT_GT(list.Count(), 0);
    for (int i = 0; i < list.Count(); ++i) {
      // A copy, as the cutting list paints it: bar lines read from a stream
      // build their edges when they next change.
      TGjSpace space;
      space.Assign(list.Item(i)->TxSpace());
      const std::string key = list.Item(i)->Number();
      const std::vector<std::string> declared = DeclaredNames(space);
      const LogicalRect sheet = space.CalcBounds().Normalized();
      const std::vector<const TCustomGjLine*> lines = BarLines(space);
      EXPECT_FALSE(lines.empty()) << key;
      int labels = 0;
      for (const TCustomGjLine* line : lines) {
        const LogicalRect bounds = line->CalcBounds().Normalized();
        EXPECT_FALSE(bounds.IsEmpty()) << key;
        // The hooks included: nothing is clipped by the sheet.
        EXPECT_TRUE(Inside(bounds, sheet)) << key;
        // Every segment's label but the last vertex's, which starts none.
        for (int v = 0; v + 1 < line->DDList().Count(); ++v) {
          const TTxGjBxdy* label = line->Label(v);
          ASSERT_TRUE(label) << key;
          if (label->Caption().empty()) continue;
          ++labels;
          EXPECT_TRUE(std::ranges::any_of(declared, [&](const std::string& name) {
            return SameText(name, label->Caption());
          })) << key << ": " << label->Caption();
        }
      }
      EXPECT_GT(labels, 0) << key << " shows no length";
    }
  }
}

}  // namespace
}  // namespace vornak::test
