// The document that shows figures it does not own: its two tools, its
// extent over what it shows, and showing nothing.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "drawing/doc_item.h"
#include "drawing/doc_tool.h"
#include "drawing/tools/view_tools.h"
#include "shell/record_figure_doc.h"

namespace vornak {
namespace {

class Box : public TDocItem {
 public:
  explicit Box(LogicalRect bounds) : bounds_(bounds) { UpdateBounds(); }
  LogicalRect CalcBounds() const override { return bounds_; }

 private:
  LogicalRect bounds_;
};

TEST(ShowFiguresDoc, ItsToolsAreTheZoomAndAPointer) {
  TShowFiguresDoc doc;
  std::vector<std::string> entries;
  for (const ToolEntry& entry : doc.Tools()) entries.push_back(entry.name + "=" + entry.caption);
  EXPECT_EQ(entries, (std::vector<std::string>{"TZoomDumy=None", "TDocItem=图形单元"}));
  EXPECT_NE(dynamic_cast<TZoomTool*>(doc.FindTool("TZoomDumy")), nullptr);
  // Not a selection tool: the figures shown are not the document's to move.
  EXPECT_EQ(typeid(*doc.FindTool("TDocItem")), typeid(TDocTool));
}

TEST(ShowFiguresDoc, TheExtentIsTheUnionOfTheFiguresShown) {
  Box a({10, 20, 110, 70});
  Box b({-50, 0, 30, 200});
  struct Case {
    const char* what;
    std::vector<TDocItem*> figures;
    LogicalRect expected;
  } cases[] = {
      {"nothing", {}, {0, 0, 500, 500}},
      {"only nulls", {nullptr}, {0, 0, 500, 500}},
      {"one", {&a}, {10, 20, 110, 70}},
      {"two", {&a, nullptr, &b}, {-50, 0, 110, 200}},
  };
  TShowFiguresDoc doc;
  for (const Case& c : cases) {
    doc.ShowFigures(c.figures);
    const ExtentSize extent = doc.GetExtent(nullptr);
    EXPECT_EQ(extent.cx, c.expected.Width()) << c.what;
    EXPECT_EQ(extent.cy, c.expected.bottom - c.expected.top) << c.what;
    EXPECT_EQ(doc.GetOrigin(), (LogicalPoint{c.expected.left, c.expected.top})) << c.what;
  }
  doc.Show(nullptr);
  EXPECT_TRUE(doc.Figures().empty());
  EXPECT_EQ(doc.GetExtent(nullptr).cx, 500);
}

}  // namespace
}  // namespace vornak
