// The generic adapter: columns from published properties (nested objects as
// "a.b"), cell texts of each property kind both ways, refused cells, and
// rows inserted into and deleted from the list.
#include <gtest/gtest.h>

#include "grid/grid_plan.h"
#include "grid/plan_apply.h"
#include "grid/property_adapter.h"
#include "stream_test_classes.h"

namespace vornak::test {
namespace {

// Two TTestDoc items captioned "a" and "b" form the list, and the adapter takes its columns from
// TTestDoc's class info; the test classes are registered before any of this is built.
class PropertyAdapter : public ::testing::Test {
 protected:
  PropertyAdapter() {
    RegisterTestClasses();
    for (const char* caption : {"a", "b"}) {
      auto doc = std::make_unique<TTestDoc>();
      doc->SetCaption(caption);
      docs_.Add(std::move(doc));
    }
    grid_ = std::make_unique<PropertyGridAdapter>(docs_, TTestDoc::StaticClassInfo());
  }
  // The optional is dereferenced unchecked, so only fields known to have a column may be passed.
  int Column(const std::string& field) const { return *grid_->ColumnOf(field); }

  TTestFigures docs_;
  std::unique_ptr<PropertyGridAdapter> grid_;
};

TEST_F(PropertyAdapter, ColumnsFollowTheDeclaredPropertiesAndNestedObjects) {
  std::vector<std::string> fields;
  for (const DataColumn& column : grid_->Columns()) fields.push_back(column.field);
  // Only the first twelve fields are compared in order; the nested Origin shows up only as
  // Origin.x and Origin.y, never as a column of its own.
  const std::vector<std::string> leading(fields.begin(), fields.begin() + 12);
  EXPECT_EQ(leading, (std::vector<std::string>{"Caption", "Version", "Active", "Ratio", "Title", "Zero", "Note", "Kind",
                                               "Options", "Color", "Cursor", "Mark"}));
  EXPECT_TRUE(grid_->ColumnOf("Origin.x") && grid_->ColumnOf("Origin.y"));
  EXPECT_FALSE(grid_->ColumnOf("Origin"));
  EXPECT_EQ(grid_->Columns()[Column("Active")].type, ColumnType::Boolean);
  EXPECT_EQ(grid_->Columns()[Column("Kind")].type, ColumnType::Text);
  EXPECT_EQ(grid_->Columns()[Column("Kind")].size, 30);
  EXPECT_EQ(grid_->Columns()[Column("Mark")].type, ColumnType::SmallInteger);
  EXPECT_EQ(grid_->Columns()[Column("Note")].size, 240);
}

TEST_F(PropertyAdapter, CellTextsOfEachKindBothWays) {
  const struct {
    const char* field;
    const char* before;
    const char* text;
    bool refused;
    const char* after;
  } cases[] = {
      {"Version", "1", "7", false, "7"},          {"Version", "7", "x", true, "7"},
      {"Active", "True", "False", false, "False"}, {"Active", "False", "maybe", true, "False"},
      {"Kind", "tkPlain", "tkslab", false, "tkSlab"}, {"Kind", "tkSlab", "9", true, "tkSlab"},
      {"Options", "[]", "[opA, opC]", false, "[opA,opC]"}, {"Options", "[opA,opC]", "[opX]", true, "[opA,opC]"},
      {"Ratio", "1.5", "2.25", false, "2.25"},    {"Mark", "65", "300", true, "65"},
      {"Origin.x", "0", "12.5", false, "12.5"},   {"Title", "无标题", "梁", false, "梁"},
  };
  // Every case edits row 1 in turn, so a case's before is the previous after of that field:
  // Version becomes 7, then "x" is refused and 7 stays. Accepted texts come back in the adapter's
  // own form, as "tkslab" reads "tkSlab" and "[opA, opC]" reads "[opA,opC]".
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + "=" + c.text);
    EXPECT_EQ(grid_->CellText(1, Column(c.field)), c.before);
    grid_->SetCellText(1, Column(c.field), c.text);
    EXPECT_EQ(grid_->Post().size(), c.refused ? 1u : 0u);
    EXPECT_EQ(grid_->CellText(1, Column(c.field)), c.after);
  }
  // The text written to the nested column reaches the item's Origin.x itself.
  EXPECT_EQ(docs_.ItemAs<TTestDoc>(1)->Origin.x, 12.5);
  EXPECT_EQ(docs_.ItemAs<TTestDoc>(0)->Version, 1) << "the other row is untouched";
}

TEST_F(PropertyAdapter, PastedLinesBecomeItemsOfTheList) {
  const int caption = Column("Caption"), version = Column("Version");
  // The first two lines fill rows 0 and 1; "bad" in Version is the one refused cell, and the third
  // line, having no row, is inserted as a third item.
  const GridPlan plan = PlanPaste(*grid_, GridSelection::Columns({caption, version}), -1, "x\t5\r\ny\tbad\r\nz\t6");
  const ApplyResult result = ApplyPlan(*grid_, plan);  // headless: the surplus line is inserted
  EXPECT_EQ(result.refusedCells, 1);
  ASSERT_EQ(docs_.Count(), 3);
  EXPECT_EQ(docs_.ItemAs<TTestDoc>(2)->Caption(), "z");
  EXPECT_EQ(docs_.ItemAs<TTestDoc>(2)->Version, 6);
  // Deleting row 0 removes "x", so "y" moves to index 0.
  grid_->Delete(0);
  EXPECT_EQ(docs_.Count(), 2);
  EXPECT_EQ(docs_.ItemAs<TTestDoc>(0)->Caption(), "y");
}

}  // namespace
}  // namespace vornak::test
