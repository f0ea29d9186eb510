// The cursor the select tool and the scaler tool report for handles: the
// handle's own cursor while it is dragged and, without a drag, the cursor of
// the single selected item's handle under the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "drawing/shapes/polygon.h"
#include "drawing/shapes/shape_classes.h"
#include "drawing/shapes/tx_line.h"
#include "drawing/tools/scaler_tool.h"
#include "drawing/tools/select_tool.h"
#include "drawing/tools/tool_texts.h"
#include "event_script.h"
#include "figure_test_support.h"

namespace vornak {
namespace {

// Records the last cursor a tool set. It starts as Unchanged.
struct TCursorView : testing::TPlainView {
  void SetCursor(ToolCursor c) override { cursor = c; }
  ToolCursor cursor = ToolCursor::Unchanged;
};

struct HandleCursorTest : ::testing::Test {
  void SetUp() override {
    testing::RegisterFigureTestClasses();
    RegisterShapeClasses();
    doc.RegisterTool(tool_texts::kSelectToolName, "选择", std::make_unique<TSelectTool>());
    doc.RegisterTool(tool_texts::kScalerToolName, "None", std::make_unique<TScalerTool>());
    view.SetDocument(&doc);
    auto l = std::make_unique<TTxLine>();
    l->SetLine({1000, 2000}, {3000, 2000});
    line = testing::AddTo(doc, std::move(l));
    auto p = std::make_unique<TTxPolygon>();
    for (ModelPoint v : {ModelPoint{0, 0}, ModelPoint{1000, 0}, ModelPoint{1000, 1000}, ModelPoint{0, 1000}}) {
      p->AddVertex(v);
    }
    polygon = testing::AddTo(doc, std::move(p));
    view.SetTool(tool_texts::kSelectToolName);
  }

  testing::TSetDoc doc;
  TCursorView view;
  TTxLine* line = nullptr;
  TTxPolygon* polygon = nullptr;
};

// Each case selects the line, plus the polygon when polygonToo is set, replays its events and
// checks the last cursor set. "click 500 0" presses on the polygon's bottom edge between (0,0) and
// (1000,0). With two items selected, no handle cursor applies.
TEST_F(HandleCursorTest, TheSelectToolShowsTheCursorOfTheHandleUnderThePointerAndWhileDragged) {
  struct Case {
    const char* what;
    bool polygonToo;  // both items selected
    const char* events;
    ToolCursor cursor;
  } cases[] = {
      {"over a line's end", false, "move 3000 2000", ToolCursor::UpArrow},
      {"dragging a line's end", false, "down 1000 2000\nmove 1000 2400", ToolCursor::UpArrow},
      {"past a line's ends", false, "move 2000 2000", ToolCursor::Arrow},
      {"over a polygon's first vertex", false, "click 500 0\nmove 0 0", ToolCursor::SizeNWSE},
      {"dragging a polygon's third vertex", false, "click 500 0\ndown 1000 1000\nmove 1200 1300",
       ToolCursor::SizeNESW},
      {"two items selected", true, "move 3000 2000", ToolCursor::Arrow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view.Select(line, false);
    if (c.polygonToo) view.Select(polygon, true);
    test::Replay(view, c.events);
    EXPECT_EQ(view.cursor, c.cursor);
    // Releases any drag a "down" left open, then clears the selection, so the next case starts
    // from the same state.
    test::Replay(view, "up 0 0");
    view.ClearSelection();
  }
}

// The two clicks set the centre at (0,0) and the handle at (1000,0). The press on the handle and
// the move after it must both show UpArrow.
TEST_F(HandleCursorTest, TheScalerToolShowsTheGuideHandleCursorWhileDragged) {
  view.SetTool(tool_texts::kScalerToolName);
  view.SetToolMode(TScalerTool::kScaleMode);
  test::Replay(view, "click 0 0\nclick 1000 0\ndown 1000 0");
  EXPECT_EQ(view.cursor, ToolCursor::UpArrow);
  test::Replay(view, "move 1500 0");
  EXPECT_EQ(view.cursor, ToolCursor::UpArrow);
}

}  // namespace
}  // namespace vornak
