// Every rebar figure of the shipped library calculated through the
// calculation: a component sets the figure's parameters, calls 计算钢筋图 and
// evaluates the catalogue's formula in the same environment, so the hook and
// bend routines are the calculation's own, by method and grade.  The saved
// row must carry the formula's length, rounded half up (none when that is
// not above 0).
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "library/tk_items.h"
#include "shipped_calc_fixture.h"
#include "shipped_library.h"

namespace vornak::test {
namespace {

class ShippedFigures : public ShippedCalcTest {
 protected:
  ShippedFigures() {
    SetCommonParameter("GjQzms=1");      // the figure's values as given
    SetCommonParameter("TCDJ=1000000");  // no stock-length joints
  }
};

std::string Number(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

TEST_F(ShippedFigures, GiveTheCatalogueCutLengthThroughTheCalculation) {
  const TCustomTkCollect& figures = Shipped().Part(LibraryPart::Figures);
  for (const CatalogueItem& entry : Catalogue()) {
    if (entry.part != LibraryPart::Figures) continue;
    const auto* figure = dynamic_cast<const TGjTkItem*>(figures.Find(entry.key));
    ASSERT_NE(figure, nullptr) << entry.key;
    const bool stirrup = figure->GjTYt() == "箍筋";
    for (int method : {0, 1}) {
      context_.settings.CalcType = method;
      for (const char* bar : {"1A8", "1C25"}) {
        for (int set = 0; set < 3; ++set) {
          Lines statements = {std::string("Gjlx:=") + (stirrup ? "True;" : "False;"), "Gjtbh:='" + entry.key + "';",
                              std::string("GsGhZjJjFbc:='") + bar + "';"};
          for (const auto& [name, value] : ParameterSet(DeclaredNames(figure->TxSpace()), set, 0)) {
            if (name != "Zj") statements.push_back(name + ":=" + Number(value) + ";");
          }
          statements.push_back("计算钢筋图(0);");
          statements.push_back("CatDlcd:=" + entry.formula + ";");
          node_.bars.clear();
          node_.stirrups.clear();
          TCustomGjsjElement& element = CalculateScript(statements);
          std::vector<GjylbRowValues> rows = node_.bars;  // 计算钢筋图 saves a stirrup as a bar row too
          rows.insert(rows.end(), node_.stirrups.begin(), node_.stirrups.end());
          const double expected = std::floor(element.GetParamVar("CatDlcd").ToReal() + 0.5);
          const std::string where = entry.key + " method " + std::to_string(method) + " " + bar + " set " +
                                    std::to_string(set);
          if (expected <= 0) {  // a bar of no length is not saved
            EXPECT_TRUE(rows.empty()) << where;
            continue;
          }
          ASSERT_EQ(rows.size(), 1u) << where;
          EXPECT_EQ(rows[0].Dlcd, expected) << where;
        }
      }
    }
  }
  EXPECT_EQ(AlarmTexts(), Lines{});
}

}  // namespace
}  // namespace vornak::test
