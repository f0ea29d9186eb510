/*
 * Tests the view's tool handling and input routing against a document with two recording tools,
 * plus selection, clipboard keys, deletion and the document's view updates. ViewFixture registers
 * the tools under "Select" and "Draw", keeps raw pointers to them after handing ownership to the
 * document, and attaches a capturing view. Most tests pick a tool with SetTool, feed mouse or key
 * input to the view, then read the tool's call log, the view's current tool and selection, and the
 * prompts shown. A tool that throws is expected to be dropped and deactivated while the view keeps
 * working.
 */
#include "drawing/doc_view.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "drawing/doc_item.h"
#include "drawing/drawing_services.h"
#include "drawing/recording_canvas.h"
#include "persist/text/errors.h"
#include "persist/object/scripted_prompt.h"
#include "test_figures.h"
#include "test_tools.h"

namespace vornak {
namespace {

using test::TRecordingView;
using test::TTestFigure;
using test::TTestFiguresDoc;

// A tool that records what reached it and throws "broken <callback>" from
// the callback named in failIn (after the base behaviour of a press).
class TRecordingTool : public TDocTool {
 public:
  // Every overridden callback appends its name here in the order the view calls it.
  std::vector<std::string> calls;
  // Empty means nothing throws; set it to a callback name to make that callback fail.
  std::string failIn;
  void Reached(const std::string& callback) {
    calls.push_back(callback);
    // The name is recorded before throwing, so calls.back() names the failing callback.
    if (callback == failIn) throw std::runtime_error("broken " + callback);
  }
  void Activate(TDocView& v) override { Reached("Activate"); TDocTool::Activate(v); }
  void Deactivate(TDocView& v) override { Reached("Deactivate"); TDocTool::Deactivate(v); }
  void Finish(TDocView&) override { Reached("Finish"); }
  void MouseDown(TDocView& v, ShiftState s, DevicePoint p) override {
    // The base press runs first, so a failing press has already recorded the base state such as
    // start point and shift.
    TDocTool::MouseDown(v, s, p);
    Reached("MouseDown");
  }
  void MouseUp(TDocView& v, ShiftState s, DevicePoint p) override {
    // Here the call is recorded before the base release, so a failing release skips the base
    // behaviour.
    Reached("MouseUp");
    TDocTool::MouseUp(v, s, p);
  }
  void DoubleClick(TDocView&, ShiftState, DevicePoint) override { Reached("DoubleClick"); }
  void Paint(Canvas&, TDocView&, const DeviceRect&) override { Reached("Paint"); }
  void MouseMove(TDocView& v, ShiftState s, DevicePoint p) override {
    Reached("MouseMove");
    TDocTool::MouseMove(v, s, p);
  }
};

// A system clipboard that cannot be opened.
class TBrokenClipboard : public Clipboard {
 public:
  // Every use throws: SetData goes through Clear, and HasFormat claims every format so a paste
  // reaches GetData and fails there.
  void Clear() override { throw Error("剪贴板打不开"); }
  void SetData(std::string_view, std::string) override { Clear(); }
  bool HasFormat(std::string_view) const override { return true; }
  std::optional<std::string> GetData(std::string_view) const override {
    throw Error("剪贴板打不开");
  }
};

struct ViewFixture : ::testing::Test {
  void SetUp() override {
    test::RegisterTestClasses();
    // The pointers are taken before the tools move into the document, which owns them for the
    // fixture's lifetime; doc is declared before view, so the view is destroyed first.
    auto select = std::make_unique<TRecordingTool>();
    auto draw = std::make_unique<TRecordingTool>();
    selectTool = select.get();
    drawTool = draw.get();
    doc.RegisterTool("Select", "选择", std::move(select));
    doc.RegisterTool("Draw", "画", std::move(draw));
    view.SetDocument(&doc);
  }
  // Adds a 10 by 10 figure at (x,y) with the given index; the Tab and arrow keys walk items by
  // this index.
  TDocItem* Add(int32_t x, int32_t y, int32_t index) {
    auto figure = std::make_unique<TTestFigure>(x, y, 10, 10);
    figure->SetIndex(index);
    return doc.AddItem(std::move(figure), LogicalPoint{}, &view);
  }
  TTestFiguresDoc doc;
  test::TCaptureView<TRecordingView> view;
  TRecordingTool* selectTool = nullptr;
  TRecordingTool* drawTool = nullptr;
};

TEST_F(ViewFixture, SetToolSwitchesAndRemembersThePreviousName) {
  view.SetTool("Select");
  view.SetTool("Draw");
  EXPECT_EQ(view.CurrentTool(), drawTool);
  EXPECT_EQ(view.PreviousToolName(), "Select");
  EXPECT_FALSE(selectTool->Active());
  EXPECT_EQ(selectTool->View(), nullptr);
  EXPECT_TRUE(drawTool->Active());
  // The select tool saw one activation and one deactivation; switching away does not call Finish
  // on it.
  EXPECT_EQ(selectTool->calls, (std::vector<std::string>{"Activate", "Deactivate"}));
  view.RestorePreviousTool();
  EXPECT_EQ(view.CurrentTool(), selectTool);
}

TEST_F(ViewFixture, SetToolWithAnUnknownNameKeepsTheCurrentTool) {
  int changes = 0;
  view.OnToolChange = [&](TDocView&) { ++changes; };
  view.SetTool("Select");
  // An unregistered name is still recorded as current and counted as a change, but the active tool
  // stays in place.
  view.SetTool("Nothing");
  EXPECT_EQ(view.CurrentToolName(), "Nothing");
  EXPECT_EQ(view.PreviousToolName(), "Select");
  EXPECT_EQ(view.CurrentTool(), selectTool);
  EXPECT_TRUE(selectTool->Active());
  EXPECT_EQ(changes, 2);
  view.SetTool("Nothing");  // the same name again: nothing at all
  EXPECT_EQ(changes, 2);
}

TEST_F(ViewFixture, MouseReachesTheToolOnlyWhenToolsAreEnabled) {
  view.SetTool("Select");
  // With tools disabled the press stops at the view, so the last call is still the activation.
  view.SetToolsEnabled(false);
  view.MouseDown(MouseButton::Left, shift::kLeft, {5, 5});
  EXPECT_EQ(selectTool->calls.back(), "Activate");
  view.SetToolsEnabled(true);
  view.MouseDown(MouseButton::Left, shift::kShift, {5, 6});
  EXPECT_EQ(selectTool->calls.back(), "MouseDown");
  EXPECT_EQ(selectTool->DownShift(), shift::kShift);
  EXPECT_EQ(selectTool->StartPoint(), (DevicePoint{5, 6}));
  // A right press with no shift ends with the tool's Deactivate rather than its MouseDown.
  view.MouseDown(MouseButton::Right, 0, {5, 6});
  EXPECT_EQ(selectTool->calls.back(), "Deactivate");
}

TEST_F(ViewFixture, MouseMoveShowsTheStatusTextAndAFailingToolIsDropped) {
  view.SetTool("Select");
  view.MouseMove(0, {100, 200});
  // The move stores the logical mouse position in the document and shows the document's status
  // text as the view hint.
  EXPECT_EQ(doc.MousePos(), view.ViewToLogicalPoint({100, 200}));
  EXPECT_EQ(view.Hint(), doc.GetStatusText());
  selectTool->failIn = "MouseMove";
  view.MouseMove(0, {101, 200});
  // A throwing move drops the tool without the exception leaving MouseMove.
  EXPECT_EQ(view.CurrentTool(), nullptr);
}

TEST_F(ViewFixture, AFailingToolIsDroppedAndTheViewStaysUsable) {
  const DevicePoint at{5, 5};
  const struct {
    const char* failIn;
    // Performs the step that reaches the failing callback; for MouseDown the press at the start of
    // each loop already does.
    void (*input)(TRecordingView&, DevicePoint);
    bool shown;  // the error reaches the user; a failing move or paint is dropped silently
  } cases[] = {
      {"MouseDown", [](TRecordingView&, DevicePoint) {}, true},
      {"MouseUp", [](TRecordingView& v, DevicePoint p) { v.MouseUp(MouseButton::Left, 0, p); }, true},
      {"DoubleClick", [](TRecordingView& v, DevicePoint p) { v.DoubleClick(0, p); }, true},
      {"MouseMove", [](TRecordingView& v, DevicePoint p) { v.MouseMove(shift::kLeft, p); }, false},
      {"Deactivate", [](TRecordingView& v, DevicePoint) { v.KeyDown(ViewKey::Escape, 0); }, true},
      {"Finish", [](TRecordingView& v, DevicePoint) { v.FinishTool(); }, true},
      {"Paint",
       [](TRecordingView& v, DevicePoint) {
         RecordingCanvas canvas;
         v.PaintContent(canvas, {0, 0, 400, 300});
       },
       false},
  };
  for (const auto& c : cases) {
    // Cleared before SetTool so re-activation cannot throw because of the previous case.
    selectTool->failIn.clear();
    view.SetTool("Select");
    ASSERT_EQ(view.CurrentTool(), selectTool) << c.failIn;
    selectTool->failIn = c.failIn;
    int toolChanges = 0;
    view.OnToolChange = [&](TDocView&) { ++toolChanges; };
    ScriptedPrompt prompt;
    PromptScope scope(prompt);
    // Every case starts with a press, which takes the mouse capture.
    EXPECT_NO_THROW(view.MouseDown(MouseButton::Left, shift::kLeft, at)) << c.failIn;
    EXPECT_NO_THROW(c.input(view, at)) << c.failIn;

    // Whichever callback failed, the view ends with no tool and an empty name, the tool
    // deactivated and detached, capture released, and exactly one change notice.
    EXPECT_EQ(view.CurrentTool(), nullptr) << c.failIn;
    EXPECT_EQ(view.CurrentToolName(), "") << c.failIn;
    EXPECT_EQ(selectTool->calls.back(), "Deactivate") << c.failIn;
    EXPECT_FALSE(selectTool->Active()) << c.failIn;
    EXPECT_EQ(selectTool->View(), nullptr) << c.failIn;
    EXPECT_FALSE(view.captured) << c.failIn;
    EXPECT_EQ(toolChanges, 1) << c.failIn;
    // Failures in press, release, double click, escape and finish show their message; move and
    // paint failures show nothing.
    EXPECT_EQ(prompt.Shown(), c.shown ? std::vector<std::string>{std::string("broken ") + c.failIn}
                                      : std::vector<std::string>{})
        << c.failIn;
    view.OnToolChange = nullptr;

    // Picked again, the tool works.
    selectTool->failIn.clear();
    view.SetTool("Select");
    EXPECT_EQ(view.CurrentTool(), selectTool) << c.failIn;
    EXPECT_EQ(selectTool->calls.back(), "Activate") << c.failIn;
    // Switching away makes the next case's SetTool("Select") a real change; picking the current
    // name again would do nothing.
    view.SetTool("Draw");
  }
}

TEST_F(ViewFixture, AToolThatFailsToActivateIsNotCurrent) {
  view.SetTool("Select");
  drawTool->failIn = "Activate";
  ScriptedPrompt prompt;
  PromptScope scope(prompt);
  // Activation fails: the error is shown and nothing is current, while the old tool is already
  // deactivated and the previous name still points to it.
  EXPECT_NO_THROW(view.SetTool("Draw"));
  EXPECT_EQ(view.CurrentTool(), nullptr);
  EXPECT_EQ(view.CurrentToolName(), "");
  EXPECT_EQ(view.PreviousToolName(), "Select");
  EXPECT_FALSE(drawTool->Active());
  EXPECT_FALSE(selectTool->Active());
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{"broken Activate"}));
  view.RestorePreviousTool();
  EXPECT_EQ(view.CurrentTool(), selectTool);
}

TEST_F(ViewFixture, AKeyCommandThatFailsShowsItsErrorAndKeepsTheTool) {
  view.SetTool("Select");
  view.Select(Add(0, 0, 1), false);
  TBrokenClipboard clipboard;
  ClipboardScope clipboardScope(clipboard);
  ScriptedPrompt prompt;
  PromptScope promptScope(prompt);
  // Both keys count as handled even though the clipboard threw; each error is shown once and the
  // tool stays.
  EXPECT_TRUE(view.KeyDown(ViewKey::V, shift::kCtrl));
  EXPECT_TRUE(view.KeyDown(ViewKey::C, shift::kCtrl));
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{"剪贴板打不开", "剪贴板打不开"}));
  EXPECT_EQ(view.CurrentTool(), selectTool);
}

TEST_F(ViewFixture, AViewLeavingTheDocumentReleasesItsTool) {
  view.SetTool("Select");
  // Detaching the view deactivates and releases its tool.
  view.SetDocument(nullptr);
  EXPECT_FALSE(selectTool->Active());
  EXPECT_EQ(selectTool->View(), nullptr);
  EXPECT_EQ(view.CurrentTool(), nullptr);
}

TEST_F(ViewFixture, AddAndDeleteFireTheDocumentEvents) {
  std::vector<std::string> events;
  // The add event receives the view passed to AddItem; the delete here passes none.
  doc.OnAddItem = [&](TDocument&, TDocItem*, TDocView* v) { events.push_back(v ? "add/view" : "add"); };
  doc.OnDeleteItem = [&](TDocument&, TDocItem*, TDocView*) { events.push_back("delete"); };
  TDocItem* a = Add(0, 0, 1);
  doc.DeleteItem(a, nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"add/view", "delete"}));
}

TEST_F(ViewFixture, SelectInRectFindsTheTouchedItems) {
  TDocItem* a = Add(0, 0, 1);
  TDocItem* b = Add(500, 500, 2);
  Add(900, 900, 3);
  view.Select(b, false);
  // Device rectangle of logical (0,0)-(50,50): y grows upwards on the device.
  DeviceRect r = view.LogicalToViewRect({0, 0, 50, 50});
  // With true the touched item a is appended after b; with false the selection is replaced by a
  // alone. Items at 500 and 900 lie outside the rectangle.
  view.SelectInRect(r, view.DefaultSelectMode(), true);
  EXPECT_EQ(view.Selection(), (std::vector<TDocItem*>{b, a}));
  view.SelectInRect(r, view.DefaultSelectMode(), false);
  EXPECT_EQ(view.Selection(), (std::vector<TDocItem*>{a}));
}

TEST_F(ViewFixture, ZoomTellsSelectedItemsAndTheDocument) {
  view.Select(Add(0, 0, 1), false);
  int before = doc.modifiedCount;
  // Zoom raises exactly one Modified, through the item's Deselected notice, while the item stays
  // selected.
  view.SetZoom(2);
  EXPECT_EQ(doc.modifiedCount, before + 1);  // Deselected: the document's Modified
  EXPECT_EQ(view.Selection().size(), 1u);
}

TEST_F(ViewFixture, UpdateViewsSkipsPrintingViewsAndTheListsOwnView) {
  TRecordingView other, printing;
  other.SetDocument(&doc);
  printing.SetDocument(&doc);
  // A printing view is skipped by both UpdateViews calls below.
  printing.SetPrinting(true);
  TDocItem* a = Add(0, 0, 1);
  view.Select(a, false);
  other.Select(a, false);
  printing.Select(a, false);
  int otherWhole = other.wholeRepaints, printingWhole = printing.wholeRepaints;
  doc.UpdateViews(ViewUpdate::Whole);
  EXPECT_EQ(other.wholeRepaints, otherWhole + 1);
  EXPECT_EQ(printing.wholeRepaints, printingWhole);
  // Dropping the items of a selection list clears them from other views but not from the view that
  // owns the list, nor from printing views.
  doc.UpdateViews(ViewUpdate::DropItems, &view.Selection());
  EXPECT_EQ(view.Selection().size(), 1u);  // the list's own view keeps it
  EXPECT_TRUE(other.Selection().empty());
  EXPECT_EQ(printing.Selection().size(), 1u);
  // RefreshViews repaints the non-printing views whole once more.
  doc.RefreshViews();
  EXPECT_EQ(other.wholeRepaints, otherWhole + 2);
}

TEST(DocTool, CursorFollowsTheDragState) {
  const struct {
    uint8_t dragState, mode;
    int selected;
    ToolCursor cursor;
  } cases[] = {
      {2, 0, 1, ToolCursor::Drag},          {2, 0, 2, ToolCursor::MultiDrag},
      {3, 0, 0, ToolCursor::Unchanged},     {10, 0, 0, ToolCursor::Application12},
      {11, 0, 0, ToolCursor::Application13}, {12, 0, 0, ToolCursor::Application14},
      {0, 2, 0, ToolCursor::Application11}, {0, 0, 0, ToolCursor::Arrow},
  };
  for (const auto& c : cases) {
    // A fresh tool per case, so drag state and mode do not carry over.
    TDocTool tool;
    tool.SetDragState(c.dragState);
    tool.SetMode(c.mode);
    // In drag state 2, one selected item gives Drag and two give MultiDrag.
    EXPECT_EQ(tool.Cursor(c.selected), c.cursor) << int(c.dragState) << "/" << int(c.mode);
  }
}

TEST_F(ViewFixture, TabWithTwoSelectedDoesNothing) {
  TDocItem* a = Add(0, 0, 1);
  TDocItem* b = Add(20, 0, 2);
  Add(40, 0, 3);
  view.Select(a, false);
  view.Select(b, true);
  // Tab counts as handled but does nothing while more than one item is selected.
  EXPECT_TRUE(view.KeyDown(ViewKey::Tab, 0));
  EXPECT_EQ(view.Selection(), (std::vector<TDocItem*>{a, b}));
}

TEST_F(ViewFixture, TabAndUpWalkTheIndexesAndWrap) {
  TDocItem* a = Add(0, 0, 1);
  TDocItem* b = Add(20, 0, 3);
  TDocItem* c = Add(40, 0, 5);
  view.Select(a, false);
  const struct {
    ViewKey key;
    TDocItem* expected;
  } steps[] = {{ViewKey::Tab, b}, {ViewKey::Down, c}, {ViewKey::Tab, a}, {ViewKey::Up, c}};
  for (const auto& s : steps) {
    view.KeyDown(s.key, 0);
    ASSERT_EQ(view.Selection().size(), 1u);
    EXPECT_EQ(view.Selection().front(), s.expected);
  }
}

TEST_F(ViewFixture, TabWithOneSelectedAndNoNextItemKeepsTheSelection) {
  TDocItem* only = Add(0, 0, 1);
  view.Select(only, false);
  // With no other item to move to, Tab keeps the only one selected.
  view.KeyDown(ViewKey::Tab, 0);
  EXPECT_EQ(view.Selection(), (std::vector<TDocItem*>{only}));
}

TEST_F(ViewFixture, DeleteAsksWithTheCountAndCancelKeepsEverything) {
  for (int i = 0; i < 3; ++i) view.Select(Add(i * 20, 0, i), true);
  // The first answer, false, cancels the Delete key; the second, true, confirms DeleteSelection.
  ScriptedPrompt prompt({false, true});
  PromptScope scope(prompt);
  view.KeyDown(ViewKey::Delete, 0);
  // The question carries the number of selected figures, here 3.
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{"真的要删除这3个图形?"}));
  EXPECT_EQ(doc.Set().FigureCount(), 3);
  EXPECT_EQ(view.Selection().size(), 3u);
  view.DeleteSelection();
  EXPECT_EQ(doc.Set().FigureCount(), 0);
  EXPECT_TRUE(view.Selection().empty());
}

TEST_F(ViewFixture, OtherViewsDropDeletedItemsFromTheirSelection) {
  TRecordingView other;
  other.SetDocument(&doc);
  TDocItem* a = Add(0, 0, 1);
  TDocItem* b = Add(20, 0, 2);
  other.Select(a, false);
  other.Select(b, true);
  view.Select(a, false);
  ScriptedPrompt prompt({true});
  PromptScope scope(prompt);
  view.DeleteSelection();
  // Deleting through one view removes the item from every other view's selection and keeps the
  // rest.
  EXPECT_EQ(other.Selection(), (std::vector<TDocItem*>{b}));
}

TEST_F(ViewFixture, SelectNotifiesAndDeselects) {
  TDocItem* a = Add(0, 0, 1);
  TDocItem* b = Add(20, 0, 2);
  std::vector<TDocItem*> selected;
  view.OnSelect = [&](TDocView&, TDocItem* item) { selected.push_back(item); };
  view.Select(a, false);
  view.Select(a, true);  // already selected: no second notice
  int modifiedBefore = doc.modifiedCount;
  view.Select(b, false);  // a is told Deselected: the document's Modified
  // OnSelect fires once per newly selected item.
  EXPECT_EQ(selected, (std::vector<TDocItem*>{a, b}));
  EXPECT_EQ(doc.modifiedCount, modifiedBefore + 1);
  EXPECT_EQ(view.Selection(), (std::vector<TDocItem*>{b}));
}

}  // namespace
}  // namespace vornak
