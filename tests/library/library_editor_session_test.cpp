// The library editor without its window: the modes, opening and saving an
// item, what counts as an unsaved edit, the tool buttons and the template
// documents' tool lists.
#include <gtest/gtest.h>

#include "drawing/figures_view.h"
#include "event_script.h"
#include "library/figure_items/bar_line.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/library_editor_session.h"
#include "library/library_state.h"
#include "library/space_docs.h"
#include "library/tk_list_doc.h"
#include "library_fixture.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;

// Pointers into the space's figure list, valid only while the space keeps those figures.
std::vector<TCustomFigure*> FiguresOf(const TCustomMbSpace& space) {
  std::vector<TCustomFigure*> list;
  for (int i = 0; i < space.Figures().Count(); ++i) list.push_back(&space.Figures().Figure(i));
  return list;
}

class EditorView : public TTxFigureSetView {
 public:
  EditorView() {
    // Fixes the view's resolution and size, on which the pixel positions of the replayed clicks
    // depend.
    SetPixelsPerInch(254, 254);
    SetClientSize(800, 400);
  }
};

class Session : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterLibraryClasses(); }
  // The view shows the session's document, so tool presses and replayed clicks edit the open
  // item's copy, not the library item.
  Session() {
    test::FillDrawnFigures(figures_);
    session_.SetListDoc(&listDoc_);
    view_.SetDocument(&session_.Document());
  }
  // Detaches the view while the session's document still exists.
  ~Session() override { view_.SetDocument(nullptr); }
  TCustomTxSpaceItem& Item(const char* number) { return *figures_.Find(number); }
  template <class T>
  int Count() const {
    int n = 0;
    // Counts figures of type T in the open copy, not in the library item.
    for (TCustomFigure* figure : FiguresOf(session_.Space())) n += dynamic_cast<T*>(figure) ? 1 : 0;
    return n;
  }

  TGjtCollect figures_;
  // Declared after figures_, which it is built from; members are initialised in declaration order.
  TGjtListDoc listDoc_{figures_};
  LibraryEditorSession session_;
  EditorView view_;
};

TEST(LibraryEditorModes, EachModeHasItsDocumentFileAndTiles) {
  struct Case {
    int mode;
    const char* document;
    const char* space;
    const char* fileKind;
    int width, height;
    bool showBars;
  } cases[] = {
      {0, "TGjSpaceDoc", "TGjSpace", "GJK", 500, 150, false},
      {1, "TMbSpaceDoc", "TMbSpace", "MBK", 450, 300, true},
      {2, "TMbSpaceDoc", "TMbSpace", "MBK", 250, 200, true},
  };
  LibraryEditorSession session;
  for (const Case& c : cases) {
    ASSERT_TRUE(session.SetMode(c.mode));
    const LibraryEditorMode& info = session.ModeInfo();
    EXPECT_EQ(session.Document().ClassName(), c.document) << c.mode;
    EXPECT_EQ(session.Space().ClassName(), c.space) << c.mode;
    EXPECT_EQ(info.fileKind, c.fileKind) << c.mode;
    EXPECT_EQ(info.tileWidth, c.width) << c.mode;
    EXPECT_EQ(info.tileHeight, c.height) << c.mode;
    EXPECT_EQ(info.showBars, c.showBars) << c.mode;
  }
  // Out-of-range modes are refused and leave the last accepted mode, 2, selected.
  EXPECT_FALSE(session.SetMode(3));
  EXPECT_FALSE(session.SetMode(-1));
  EXPECT_EQ(session.Mode(), 2);
}

TEST(LibraryEditorModes, TheTemplateDocumentsListTheirToolsInOrder) {
  const Lines common = {"TScrollDumy", "TZoomDumy", "TScalerDumy", "TMirrorDumy", "TDocItem", "TTxFigureSet",
                        "TTxFRectangle", "TTxCircle", "TTxCirpart", "TTxMltLine", "TTxPolygon", "TTxLine",
                        "TTxArrowLine", "TTxLabel", "TGjLine", "TGjCsEdit", "TGjGhZjEdit", "TGjRadio",
                        "TGjSelectEdit", "TPjSelectEdit", "TCustomMbSpace"};
  TGjSpaceDoc rebar;
  TMbSpaceDoc component;
  // Both document classes must give the same tool names in the same order; only the last entry's
  // caption differs.
  for (TCustomMbSpaceDoc* doc : {static_cast<TCustomMbSpaceDoc*>(&rebar), static_cast<TCustomMbSpaceDoc*>(&component)}) {
    Lines names;
    for (const ToolEntry& entry : doc->Tools()) {
      if (entry.name != "TTxMLtRectangle") names.push_back(entry.name);  // only once its class is registered
    }
    EXPECT_EQ(names, common) << doc->ClassName();
  }
  EXPECT_EQ(rebar.Tools().back().caption, "钢筋图");
  EXPECT_EQ(component.Tools().back().caption, "模板图");
}

TEST_F(Session, OpeningCopiesTheTemplateWithItsDefaultsAndLeavesTheItemAlone) {
  TCustomTxSpaceItem& bent = Item("201");
  const std::string before = bent.TxSpace().ClassName();
  // Open works on a copy: the session's space is a different object from the item's.
  ASSERT_TRUE(session_.Open(&bent));
  EXPECT_EQ(session_.Current(), &bent);
  EXPECT_NE(&session_.Space(), &bent.TxSpace());
  EXPECT_EQ(session_.Text(), bent.TxSpace().Text());
  EXPECT_EQ(Count<TGjLine>(), 1);
  // The box filled with 3600 in the library shows its default (none: its caption).
  for (TCustomFigure* figure : FiguresOf(session_.Space())) {
    if (auto* box = dynamic_cast<TGjCsEdit*>(figure)) {
      EXPECT_EQ(box->Text(), "L");
    }
  }
  // Just after opening, nothing counts as unsaved.
  EXPECT_FALSE(session_.Dirty());
  // Editing and closing without saving: the library keeps its figure.
  const int boxes = bent.TxSpace().Figures().Count();
  session_.Space().AddFigure(std::make_unique<TGjCsEdit>());
  session_.SetText({"构件参数", "钢筋计算", "结束;"});
  session_.CloseItem();
  // CloseItem drops the copy's edits, so the item's figure count and text are unchanged.
  EXPECT_EQ(bent.TxSpace().Figures().Count(), boxes);
  EXPECT_NE(bent.TxSpace().Text(), (Lines{"构件参数", "钢筋计算", "结束;"}));
  EXPECT_EQ(before, bent.TxSpace().ClassName());
}

TEST_F(Session, DrawingAndTextEditsAreUnsavedUntilSaved) {
  TCustomTxSpaceItem& straight = Item("202");
  session_.Open(&straight);
  EXPECT_FALSE(session_.Open(&straight));  // already current: nothing happens
  session_.Press(view_, "参数框");
  test::Replay(view_, "click 100 20");
  ASSERT_EQ(Count<TGjCsEdit>(), 1);
  EXPECT_TRUE(session_.Dirty());
  // Undoing the only drawing edit brings Dirty back to false, so it follows the drawing's state
  // rather than whether any edit happened.
  view_.Undo();
  EXPECT_EQ(Count<TGjCsEdit>(), 0);
  EXPECT_FALSE(session_.Dirty());
  Lines text = session_.Text();
  // Inserting at index 2, after 构件参数 and L=6000;, puts N=2 in the parameter section, which
  // ParamList then reports.
  text.insert(text.begin() + 2, "N=2;");
  session_.SetText(text);
  EXPECT_TRUE(session_.Dirty());
  ASSERT_TRUE(session_.Save());
  EXPECT_FALSE(session_.Dirty());
  EXPECT_EQ(straight.TxSpace().ParamList(), (Lines{"L=6000", "N=2"}));
}

TEST_F(Session, SavingStoresTheDrawingAndTheText) {
  TCustomTxSpaceItem& straight = Item("202");
  session_.Open(&straight);
  session_.Press(view_, "参数框");
  test::Replay(view_, "click 100 20");
  session_.SetText({"构件参数", "L=6000;", "钢筋计算", "Dlcd=L*2;", "结束;"});
  ASSERT_TRUE(session_.Save());
  // Saving keeps the item's space class.
  EXPECT_EQ(straight.TxSpace().ClassName(), "TGjSpace");
  int boxes = 0;
  for (TCustomFigure* figure : FiguresOf(straight.TxSpace())) boxes += dynamic_cast<TGjCsEdit*>(figure) ? 1 : 0;
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(straight.TxSpace().ScriptLines().back(), "结束;");
  // The stored calculation line, index 2, has its = rewritten to :=.
  EXPECT_EQ(straight.TxSpace().ScriptLines()[2], "Dlcd:=L*2;");
}

TEST_F(Session, DeletingTheCurrentItemLeavesNothingToSave) {
  TCustomTxSpaceItem& bent = Item("201");
  session_.Open(&bent);
  session_.SetText({"构件参数", "钢筋计算", "结束;"});
  // Deleting another item leaves the open one current.
  session_.ItemDeleted(&Item("202"));
  EXPECT_EQ(session_.Current(), &bent);
  session_.ItemDeleted(&bent);
  // Deleting the current item drops it with its unsaved text, so Save has nothing to write and
  // returns false.
  EXPECT_EQ(session_.Current(), nullptr);
  EXPECT_FALSE(session_.Dirty());
  EXPECT_FALSE(session_.Save());
}

TEST_F(Session, ClearingEmptiesTheDrawingAndCanBeUndone) {
  session_.Open(&Item("201"));
  session_.Clear();
  EXPECT_EQ(session_.Space().Figures().Count(), 0);
  // Clearing counts as an unsaved edit and, as a normal edit, goes onto the view's undo list.
  EXPECT_TRUE(session_.Dirty());
  view_.Undo();
  EXPECT_EQ(Count<TGjLine>(), 1);
}

TEST_F(Session, ToolButtonsSelectTheirToolsAndModes) {
  struct Case {
    const char* hint;
    const char* tool;
    uint8_t mode;
  } cases[] = {
      {"选择", "TDocItem", 2},        {"画钢筋", "TGjLine", 2},      {"参数框", "TGjCsEdit", 2},
      {"钢筋数据框", "TGjGhZjEdit", 2}, {"单选框", "TGjRadio", 2},     {"配筋选择框", "TPjSelectEdit", 2},
      {"箍筋选择框", "TGjSelectEdit", 2}, {"区间符", "TTxArrowLine", 2}, {"弓形", "TTxCirpart", 2},
      {"图纸属性", "TCustomMbSpace", 2}, {"缩放", "TScalerDumy", 4},   {"旋转", "TScalerDumy", 5},
      {"镜像", "TMirrorDumy", 2},     {"选择框放大", "TZoomDumy", 2},
  };
  // Each press must select the tool class and its mode; 缩放 and 旋转 share TScalerDumy and differ
  // only by mode 4 and 5.
  for (const Case& c : cases) {
    ASSERT_TRUE(session_.Press(view_, c.hint)) << c.hint;
    EXPECT_EQ(view_.CurrentToolName(), c.tool) << c.hint;
    ASSERT_NE(view_.CurrentTool(), nullptr) << c.hint;
    EXPECT_EQ(view_.CurrentTool()->Mode(), c.mode) << c.hint;
  }
  // 移动 is checked only for its mode, 1.
  ASSERT_TRUE(session_.Press(view_, "移动"));
  EXPECT_EQ(view_.CurrentTool()->Mode(), 1);
  EXPECT_FALSE(session_.Press(view_, "打印"));  // the window's
  EXPECT_FALSE(session_.Press(view_, "没有的按钮"));
  // Every button of the table is found by its hint.
  for (const EditorToolButton& button : EditorToolButtons()) EXPECT_EQ(FindEditorToolButton(button.hint), &button);
}

TEST_F(Session, SnappingIsSwitchedOnAgainOnlyWhenTheGridChanged) {
  session_.Open(&Item("201"));
  TCustomMbSpaceDoc& doc = session_.Document();
  // The first refresh after opening sees a new grid, switches snapping on (mode 1) and returns
  // true.
  EXPECT_TRUE(session_.RefreshGridSnap());
  EXPECT_EQ(doc.SnapMode(), 1);
  doc.SetSnapMode(0);
  session_.Press(view_, "画钢筋");
  EXPECT_EQ(doc.SnapMode(), 0);  // the grid is as last seen: the user's choice stays
  // Doubling the grid gap counts as a change, so the next press switches snapping on again.
  session_.Space().SetAbsGap(session_.Space().AbsGap() * 2);
  session_.Press(view_, "画钢筋");
  EXPECT_EQ(doc.SnapMode(), 1);
  doc.SetSnapMode(0);
  // Toggling the grid's visibility also counts as a change.
  session_.Space().SetGradsShow(!session_.Space().GradsShow());
  EXPECT_TRUE(session_.RefreshGridSnap());
  EXPECT_EQ(doc.SnapMode(), 1);
}

TEST_F(Session, TheBarToolDrawsABarLineThroughTheClickedPoints) {
  session_.Open(&Item("202"));
  session_.Press(view_, "画钢筋");
  // Empties the document so the bar line counted below is only the one drawn here.
  view_.Document()->Clear();
  test::Replay(view_, "click 20 120\nclick 20 40\nclick 480 40\nclick 480 120");
  // The multi-point figure is finished by its button; the four clicks become four handles.
  session_.Press(view_, "结束多点图");
  ASSERT_EQ(Count<TGjLine>(), 1);
  for (TCustomFigure* figure : FiguresOf(session_.Space())) {
    if (auto* bar = dynamic_cast<TGjLine*>(figure)) {
      EXPECT_EQ(bar->GetHandleCount(), 4);
    }
  }
}

}  // namespace
}  // namespace vornak

namespace vornak {
namespace {

TEST(TemplateScriptCheck, AnErrorIsPlacedOnTheTextsLineAndCharacter) {
  struct Case {
    const char* what;
    int mode;
    std::vector<std::string> text;
    int line, column;  // 0: compiles
  } cases[] = {
      {"compiles", 1, {"构件参数", "L=1;", "钢筋计算", "Dlcd:=L;", "结束;"}, 0, 0},
      {"after the parameter section", 1, {"构件参数", "L=1;", "钢筋计算", "Dlcd:=(;", "结束;"}, 4, 8},
      {"past a rewritten assignment", 0, {"构件参数", "钢筋计算", "Gs=2 +;", "结束;"}, 3, 7},
      {"after Chinese characters", 1, {"构件参数", "钢筋计算", "甲:=1 乙:=2;", "结束;"}, 3, 6},
  };
  for (const Case& c : cases) {
    // Line and column are 1-based in the text as given, counting characters: in "Dlcd:=(;" the ;
    // is column 8, and in "甲:=1 乙:=2;" 乙 is column 6, each Chinese character counting once. In
    // mode 0 the column refers to the text before Gs= becomes Gs:=.
    const std::optional<TemplateScriptProblem> problem = CheckTemplateScript(c.mode, c.text);
    if (c.line == 0) {
      EXPECT_FALSE(problem) << c.what;
      continue;
    }
    ASSERT_TRUE(problem) << c.what;
    EXPECT_EQ(problem->line, c.line) << c.what;
    EXPECT_EQ(problem->column, c.column) << c.what;
    EXPECT_FALSE(problem->message.empty()) << c.what;
  }
}

}  // namespace
}  // namespace vornak
