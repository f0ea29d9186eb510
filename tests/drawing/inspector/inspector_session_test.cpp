// The inspector over a slab sheet's document: edits reach every selected
// bar under one undo snapshot, untouched or refused cells write nothing,
// the slab's value lists, and a selection that follows its document and
// views.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "drawing/figures_view.h"
#include "drawing/inspector/inspector_session.h"
#include "persist/object/scripted_prompt.h"
#include "slab/gcl_figures_doc.h"
#include "slab/pj_break.h"
#include "../../slab/slab_test_support.h"

namespace vornak {
namespace {

using test::ElementRect;
using test::MakeBar;
using test::Put;

constexpr int32_t kSlab = 1100;

// Sets up a slab sheet document with undo enabled, two slab elements named B1 and B2, and two bars
// with different GhZj texts. Both bars are selected in the view and shown by the session.
struct InspectorSessionTest : ::testing::Test {
  void SetUp() override {
    test::RegisterSlabTestClasses();
    doc.UndoStack().SetEnabled(true);
    view.SetDocument(&doc);
    Put(doc.Sheet(), ElementRect(kSlab, 2000, 2000, 4000, 4000, "B1"));
    Put(doc.Sheet(), ElementRect(kSlab, 8000, 2000, 4000, 4000, "B2"));
    first = Put(doc.Sheet(), MakeBar<TPjLineDj>({0, 1000}, {4000, 1000}));
    second = Put(doc.Sheet(), MakeBar<TPjLineDj>({0, 3000}, {4000, 3000}));
    first->GhZj = "A8@200";
    second->GhZj = "A8@150";
    // Building the sheet leaves snapshots behind, and clearing them makes Snapshots() count only
    // the edits a test makes.
    doc.UndoStack().Clear();
    // Counts each time the session rebuilds its rows.
    session.OnRowsChanged = [this] { ++rebuilds; };
    SelectBoth();
  }
  void SelectBoth() {
    // Together the two calls leave both bars selected, and the session then takes its objects from
    // the view.
    view.Select(first, false);
    view.Select(second, true);
    session.ShowSelectionOf(view);
  }
  // Finds a row by its name path and records a test failure when the row is missing.
  const PropertyRow& Row(const std::vector<std::string>& path) {
    const PropertyRow* row = session.FindRow(path);
    EXPECT_NE(row, nullptr) << path.back();
    return *row;
  }
  size_t Snapshots() { return doc.UndoStack().UndoCount(); }

  TGclFiguresDoc doc;
  TTxFigureSetView view;
  InspectorSession session;
  TPjLineDj* first = nullptr;
  TPjLineDj* second = nullptr;
  ScriptedPrompt prompt;
  int rebuilds = 0;
};

TEST_F(InspectorSessionTest, AnEditReachesEverySelectedBarAndOneUndoRestoresBoth) {
  // The two bars' GhZj values differ, so the cell starts empty.
  EXPECT_EQ(Row({"GhZj"}).Text(), "");
  EditOutcome outcome = session.SetText(Row({"GhZj"}), "A10@200");
  EXPECT_EQ(outcome.result, EditResult::Written);
  EXPECT_EQ(first->GhZj, "A10@200");
  EXPECT_EQ(second->GhZj, "A10@200");
  // One edit over two bars makes a single undo snapshot.
  EXPECT_EQ(Snapshots(), 1u);

  view.Undo();
  const auto& bars = doc.Sheet().ListDj();
  ASSERT_EQ(bars.Count(), 2);
  // The restored values are compared as a set, without relying on the order of the bars after
  // undo.
  std::set<std::string> restored{bars.At(0).GhZj, bars.At(1).GhZj};
  EXPECT_EQ(restored, (std::set<std::string>{"A8@200", "A8@150"}));
  EXPECT_TRUE(session.Objects().empty());  // the old bars are gone
  EXPECT_TRUE(session.Rows().empty());
}

TEST_F(InspectorSessionTest, UntouchedOrRefusedCellsWriteNothing) {
  first->XsCd = 1.123456789L;
  second->XsCd = 1.123456789L;
  // While the scope lives, refusal messages go to the scripted prompt, which records them.
  PromptScope scope(prompt);
  struct Case {
    std::vector<std::string> path;
    const char* text;
    EditResult result;
    const char* error;
  };
  const Case cases[] = {
      {{"GhZj"}, "", EditResult::Unchanged, ""},          // differing values, cell left empty
      {{"XsCd"}, "1.12346", EditResult::Unchanged, ""},   // the rounded text as shown
      {{"XsCd"}, "abc", EditResult::Refused, "XsCd不是有效的数值: abc"},
      {{"DPjLx"}, "等分", EditResult::Refused, "DPjLx不是有效的选项: 等分"},
      {{"ShowJsjg"}, "是", EditResult::Refused, "ShowJsjg不是有效的选项: 是"},
  };
  // XsCd shows as 1.12346, and submitting exactly that text counts as unchanged, which keeps the
  // full 1.123456789. Invalid numbers or choices are refused with a message that names the
  // property and the text.
  for (const Case& c : cases) {
    EditOutcome outcome = session.SetText(Row(c.path), c.text);
    EXPECT_EQ(outcome.result, c.result) << c.text;
    EXPECT_EQ(outcome.error, c.error) << c.text;
  }
  // Only refused edits show a prompt, and unchanged ones stay silent.
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{"XsCd不是有效的数值: abc", "DPjLx不是有效的选项: 等分",
                                                      "ShowJsjg不是有效的选项: 是"}));
  EXPECT_EQ(first->GhZj, "A8@200");
  EXPECT_EQ(second->GhZj, "A8@150");
  EXPECT_EQ(first->XsCd, 1.123456789L);
  EXPECT_EQ(first->DPjLx(), 0);
  // No case wrote anything, so no undo snapshot was taken.
  EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(InspectorSessionTest, TheSlabsValueListsAreOfferedAndMapped) {
  EXPECT_EQ(Row({"DPjLx"}).Text(), "等间距");
  EXPECT_TRUE(Row({"DPjLx"}).ChoicesOnly());
  // Choosing the second listed entry stores 1 in the selected bars.
  EXPECT_EQ(session.SetText(Row({"DPjLx"}), "等角度").result, EditResult::Written);
  EXPECT_EQ(first->DPjLx(), 1);
  EXPECT_EQ(second->LengthA(), 30);  // the setter's own rule ran

  const PropertyRow& slab = Row({"BBh"});
  // BBh offers the names of the slab elements on the sheet, yet it still accepts free text.
  std::set<std::string> numbers;
  for (const Choice& c : slab.Choices()) numbers.insert(c.text);
  EXPECT_EQ(numbers, (std::set<std::string>{"B1", "B2"}));
  EXPECT_FALSE(slab.ChoicesOnly());
  EXPECT_EQ(Row({"Caption"}).Choices(), (std::vector<Choice>{{"底筋", "底筋"}, {"底筋分部筋", "底筋分部筋"}}));
  // Caption lists two suggestions, yet it accepts a text outside them.
  EXPECT_EQ(session.SetText(Row({"Caption"}), "底筋7").result, EditResult::Written);
  EXPECT_EQ(second->Caption(), "底筋7");

  // The raw pointer is kept for the checks, while ownership passes to the bar through AddBreak.
  auto* brk = std::make_unique<TPjLineDjd>().release();
  first->AddBreak(std::unique_ptr<TPjLineDjd>(brk));
  // A selection can be set straight from a document, without a view.
  session.SetSelection(&doc, {brk});
  EXPECT_EQ(Row({"Lx"}).Text(), "全断点");
  EXPECT_EQ(session.SetText(Row({"Lx"}), "偶数断点").result, EditResult::Written);
  EXPECT_EQ(brk->Lx(), 2);
}

TEST_F(InspectorSessionTest, TheSelectionFollowsDeletionsAndViewsThatGoAway) {
  // Deleting a selected bar drops it from the session, and the rows are rebuilt from the bar that
  // remains.
  doc.DeleteItem(first, &view);
  EXPECT_EQ(session.Objects(), (std::vector<TPersistent*>{second}));
  EXPECT_EQ(Row({"GhZj"}).Text(), "A8@150");

  {
    TTxFigureSetView other;
    other.SetDocument(&doc);
    // A selection tied to another view becomes a second entry beside the first view's entry.
    session.SetSelection(&doc, {&doc.Sheet().ListBan().Element(0)}, &other);
    EXPECT_EQ(session.Selections().Size(), 2u);
    // Releasing the view drops its entry and keeps the first one.
    session.ReleaseView(&other);
    EXPECT_EQ(session.Objects(), (std::vector<TPersistent*>{second}));
    // The entry is set again, and its view is destroyed at the end of the block without being
    // released.
    session.SetSelection(&doc, {second}, &other);
  }
  doc.ItemChanged(second, nullptr);  // the next notification finds the view gone
  EXPECT_EQ(session.Selections().Size(), 1u);
  EXPECT_EQ(session.Objects(), (std::vector<TPersistent*>{second}));
}

TEST(InspectorSessionDocument, ADocumentThatGoesAwayTakesItsEntries) {
  test::RegisterSlabTestClasses();
  InspectorSession session;
  auto kept = std::make_unique<TGclFiguresDoc>();
  auto gone = std::make_unique<TGclFiguresDoc>();
  auto* keptBar = Put(kept->Sheet(), MakeBar<TPjLineMj>({0, 0}, {1000, 0}));
  auto* goneBar = Put(gone->Sheet(), MakeBar<TPjLineFj>({0, 0}, {1000, 0}));
  session.SetSelection(kept.get(), {keptBar});
  session.SetSelection(gone.get(), {goneBar});
  // While both documents' entries exist, the session offers FjGhZj.
  EXPECT_NE(session.FindRow({"FjGhZj"}), nullptr);
  // Destroying a document removes its entry, so only the kept bar remains, FjGhZj is no longer
  // offered, and GhZj still is.
  gone.reset();
  EXPECT_EQ(session.Objects(), (std::vector<TPersistent*>{keptBar}));
  EXPECT_EQ(session.FindRow({"FjGhZj"}), nullptr);
  EXPECT_NE(session.FindRow({"GhZj"}), nullptr);
}

}  // namespace
}  // namespace vornak
