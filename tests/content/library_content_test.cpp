// The shipped library's content: its resources read back whole, every
// script compiles against the calculation's routines, the catalogue
// docs/library.md lists exactly the shipped items with their parameters, and
// every rebar figure computes the cut length the catalogue gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "library/tk_collections.h"
#include "persist/containers/resources.h"
#include "persist/object/loading.h"
#include "persist/object/tx_reader.h"
#include "routine_stubs.h"
#include "script/hal_comp.h"
#include "shipped_library.h"

namespace vornak::test {
namespace {

TEST(LibraryContent, ResourcesReadBackWhole) {
  Shipped();  // registers the classes
  for (int id : {kTemplateLibraryResource, kSystemProjectResource, kTemplateLibrary2Resource}) {
    const std::string bytes = LoadResourceBytes(id);
    LoadingScope loading;
    TTxReader reader(bytes);
    reader.ReadRoot();
    EXPECT_EQ(reader.DroppedErrors(), std::vector<std::string>{}) << "resource " << id;
  }
}

TEST(LibraryContent, EveryScriptCompiles) {
  UseRoutineValues({});
  for (LibraryPart part : ShippedLibrary::kParts) {
    const TCustomTkCollect& list = Shipped().Part(part);
    for (int i = 0; i < list.Count(); ++i) {
      TCustomTxSpaceItem* item = list.Item(i);
      try {
        item->TxSpace().Host().Compile();
      } catch (const std::exception& error) {
        ADD_FAILURE() << item->Number() << ": " << error.what();
      }
    }
  }
}

std::vector<std::string> Keys(const TCustomTkCollect& list) {
  std::vector<std::string> keys;
  for (int i = 0; i < list.Count(); ++i) keys.push_back(list.Item(i)->Number());
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST(LibraryContent, CatalogueListsEveryItemWithItsDeclaredParameters) {
  for (LibraryPart part : ShippedLibrary::kParts) {
    const TCustomTkCollect& list = Shipped().Part(part);
    std::vector<std::string> listed;
    for (const CatalogueItem& entry : Catalogue()) {
      if (entry.part != part) continue;
      listed.push_back(entry.key);
      const TCustomTxSpaceItem* item = list.Find(entry.key);
      ASSERT_NE(item, nullptr) << entry.key;
      std::vector<std::string> declared;
      for (const auto& [name, value] : entry.params) declared.push_back(name + "=" + value);
      EXPECT_EQ(declared, item->TxSpace().ParamList()) << entry.key;
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, Keys(list)) << "part " << static_cast<int>(part);
  }
}

// A new record starts from the defaults ("{缺省值:...}"), not from the
// declared values: each item's defaults must be what the catalogue lists.
TEST(LibraryContent, NewRecordsStartFromTheDeclaredValues) {
  for (LibraryPart part : ShippedLibrary::kParts) {
    const TCustomTkCollect& list = Shipped().Part(part);
    for (int i = 0; i < list.Count(); ++i) {
      const TCustomTxSpaceItem* item = list.Item(i);
      EXPECT_EQ(item->TxSpace().Defaults(nullptr), item->TxSpace().ParamList()) << item->Number();
    }
  }
}

// The routines' values of the two calculation methods with the shipped
// common parameters, for a ribbed and a plain bar.
const RoutineValues kMethods[] = {
    {.WGCD = 0, .WGCDA = 6.25, .GJWGCD = 20},
    {.WGCD = 6.25, .WGCDA = 6.25, .GJWGCD = 20},
    {.WGCD = 0, .WGCDA = 11.5, .GJWGCD = 18, .WZTZ45 = 0.55, .WZTZ90 = 2.29, .WZTZ135 = -0.07},
    {.WGCD = 6.25, .WGCDA = 6.25, .GJWGCD = 16, .WZTZ45 = 0.55, .WZTZ90 = 1.75, .WZTZ135 = 0.38},
};

TEST(LibraryContent, FiguresGiveTheCatalogueCutLength) {
  const TCustomTkCollect& figures = Shipped().Part(LibraryPart::Figures);
  for (const CatalogueItem& entry : Catalogue()) {
    if (entry.part != LibraryPart::Figures) continue;
    ASSERT_FALSE(entry.formula.empty()) << entry.key;
    TCustomMbSpace& space = figures.Find(entry.key)->TxSpace();
    for (const RoutineValues& method : kMethods) {
      UseRoutineValues(method);
      for (int set = 0; set < 3; ++set) {
        for (double zj : {8.0, 25.0}) {
          NameValues values = ParameterSet(DeclaredNames(space), set, zj);
          double expected = std::floor(Evaluate(entry.formula, values) + 0.5);
          EXPECT_EQ(RunFigure(space, values), expected)
              << entry.key << " set " << set << " d " << zj << " WZTZ90 " << method.WZTZ90;
        }
      }
    }
  }
}

// What the formulas leave to words: a spiral without a dense pitch takes its
// pitch there and has no length without a pitch; a bent-up bar's angle
// outside 1 to 89 degrees counts as 45.
TEST(LibraryContent, FiguresHandleTheValuesTheirFormulaExcludes) {
  UseRoutineValues(kMethods[0]);
  const TCustomTkCollect& figures = Shipped().Part(LibraryPart::Figures);
  TCustomMbSpace& spiral = figures.Find("460")->TxSpace();
  NameValues turns{{"Zj", 10}, {"_D", 560}, {"_H", 3600}, {"_P", 200}, {"_HJ", 1200}, {"_PJ", 200}};
  const double same = RunFigure(spiral, turns);
  turns["_PJ"] = 0;
  EXPECT_EQ(RunFigure(spiral, turns), same);
  turns["_P"] = 0;
  EXPECT_EQ(RunFigure(spiral, turns), 0);

  TCustomMbSpace& bentUp = figures.Find("104")->TxSpace();
  NameValues bar{{"Zj", 20}, {"_L1", 400}, {"_L", 3000}, {"_L2", 400}, {"_H", 500}, {"_JD", 45}};
  const double at45 = RunFigure(bentUp, bar);
  EXPECT_EQ(at45, std::floor(3800 + 2 * 500 * std::sqrt(2.0) + 0.5));
  for (double angle : {0.0, 90.0, 120.0}) {
    bar["_JD"] = angle;
    EXPECT_EQ(RunFigure(bentUp, bar), at45) << angle;
  }
}

}  // namespace
}  // namespace vornak::test
