// The layout window's rules: the current layout, leaving it with the text
// or the figure, the list's notifications and the choice mode's answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/calc_classes.h"
#include "calc/gjsj_element.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/mb_space.h"
#include "library/tk_items.h"
#include "persist/object/node_item.h"
#include "persist/object/scripted_prompt.h"
#include "project/current_project.h"
#include "project/default_sys_data.h"
#include "project/gj_project.h"
#include "project/layout_list_docs.h"
#include "project/layout_nodes.h"
#include "project/lia_pj_collect.h"
#include "shell/layout_manager.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;

TCustomGjsjElement& ElementOf(TGjPjkItem& layout) { return dynamic_cast<TCustomGjsjElement&>(layout.PjData()); }

struct LayoutManagerTest : ::testing::Test {
  static void SetUpTestSuite() { RegisterCalcClasses(); }
  TGjProject project;
  std::unique_ptr<TGjPjListDoc> doc;
  TGjPjkItem* p1;
  TGjPjkItem* p2;
  LayoutManagerTest() {
    FillBuiltInSysData(project.SysData());
    p1 = &Add("P1", {"PjGj1=G2", "PjGj2="});
    p2 = &Add("P2", {"PjGj1=G4"});
    doc = std::make_unique<TGjPjListDoc>(project.GjPjk());
  }
  TGjPjkItem& Add(const std::string& pjbh, const Lines& lines) {
    auto& layout = dynamic_cast<TGjPjkItem&>(*project.GjPjk().AddNew());
    layout.SetPjBh(pjbh);
    ElementOf(layout).Data().AssignLines(lines);
    return layout;
  }
  // The tree the window shows and the node of a layout in it.
  std::unique_ptr<TCustomNodeList> tree = nullptr;
  TLayoutNode& NodeOf(const TGjPjkItem& layout) {
    tree = doc->BuildTree();
    TCustomNodeList& leaves = *tree->Nodes(0)->Children();
    for (int i = 0; i < leaves.Count(); ++i) {
      if (leaves.Nodes(i)->Data() == &layout) return dynamic_cast<TLayoutNode&>(*leaves.Nodes(i));
    }
    throw std::logic_error("no node");
  }
};

TEST_F(LayoutManagerTest, SelectingNodesShowsALayoutOrTheTiles) {
  LayoutManager window(*doc, LayoutWindowMode::Manage);
  EXPECT_EQ(window.StartLayout("p2"), p2);
  EXPECT_EQ(window.StartLayout("P9"), nullptr);
  EXPECT_EQ(window.StartLayout(""), nullptr);
  EXPECT_EQ(window.Layouts(), (std::vector<TGjPjkItem*>{p1, p2}));

  int boxesEnded = 0;
  window.EndBoxEditing = [&boxesEnded] { ++boxesEnded; };
  window.NodeSelected(&NodeOf(*p1));
  EXPECT_EQ(window.Current(), p1);
  EXPECT_TRUE(window.ShowsInput());
  EXPECT_EQ(window.FigureDoc().Shown(), nullptr) << "its template draws nothing";
  EXPECT_EQ(window.ParamText(), "PjGj1=G2\nPjGj2=\n");
  EXPECT_FALSE(window.TextModified());
  window.NodeSelected(tree->Nodes(0));  // the root
  EXPECT_EQ(window.Current(), nullptr);
  EXPECT_FALSE(window.ShowsInput());
  EXPECT_EQ(window.FigureDoc().Shown(), nullptr);
  EXPECT_EQ(window.ParamText(), "");
  EXPECT_EQ(boxesEnded, 2) << "every node change leaves the layout first";
}

TEST_F(LayoutManagerTest, ALayoutWithAFigureIsDrawn) {
  // A span template of the project with one box.
  auto& middle = dynamic_cast<TCustomTxSpaceItem&>(*project.Mbtk().AddNew());
  middle.SetNumber("中跨");
  auto box = std::make_unique<TGjCsEdit>();
  box->SetCaption("Ln");
  box->SetText("Ln");
  middle.TxSpace().AddFigure(std::move(box));
  middle.TxSpace().SetText({"构件参数", "Ln=6000;", "钢筋计算", "结束;"});
  CurrentProjectScope current(&project);
  TLiaPjCollect spans;
  TLiaPjListDoc beam(spans);
  beam.ChooseSpanTemplate = [] { return std::optional<std::string>("中跨"); };
  auto* span = dynamic_cast<TGjPjkItem*>(beam.CreateItem({}));
  ASSERT_NE(span, nullptr);
  EXPECT_TRUE(LayoutHasFigure(*span));
  EXPECT_FALSE(LayoutHasFigure(*p1));
  LayoutManager window(beam, LayoutWindowMode::Manage);
  std::unique_ptr<TCustomNodeList> spanTree = beam.BuildTree();
  window.NodeSelected(spanTree->Nodes(0)->Children()->Nodes(0));
  EXPECT_EQ(window.FigureDoc().Shown(), &ElementOf(*span));
  EXPECT_EQ(window.ParamText(), "Ln=\n");  // the names to fill, the script keeps its defaults
}

TEST_F(LayoutManagerTest, LeavingALayoutKeepsTheTextOnlyFromTheParameterPage) {
  const struct {
    const char* what;
    bool onParams;   // the page when the layout is left
    bool switchBack; // leave by switching to "图形界面" instead of a node change
    Lines expected;
    int undoSteps;
  } cases[] = {
      {"left on 参数表: the text applies", true, false, {"PjGj1=G3", "PjGj2=A"}, 1},
      {"left on 图形界面: the text is reloaded", false, false, {"PjGj1=G2", "PjGj2="}, 0},
      {"switching to 图形界面 applies it", true, true, {"PjGj1=G3", "PjGj2=A"}, 1},
  };
  for (const auto& c : cases) {
    ElementOf(*p1).Data().AssignLines({"PjGj1=G2", "PjGj2="});
    const int undoBefore = doc->UndoStack().UndoCount();
    LayoutManager window(*doc, LayoutWindowMode::Manage);
    window.NodeSelected(&NodeOf(*p1));
    if (c.onParams) window.SetPage(LayoutPage::Params);
    window.TextEdited("PjGj1=G3\r\n\n  PjGj2=A  \n");
    if (c.switchBack) window.SetPage(LayoutPage::Graphic);
    else window.NodeSelected(&NodeOf(*p2));
    EXPECT_EQ(ElementOf(*p1).Data().Lines(), c.expected) << c.what;
    EXPECT_EQ(doc->UndoStack().UndoCount() - undoBefore, c.undoSteps) << c.what;
    EXPECT_FALSE(window.TextModified()) << c.what;
  }
}

TEST_F(LayoutManagerTest, AnUneditedTextIsReloadedNotWritten) {
  LayoutManager window(*doc, LayoutWindowMode::Manage);
  window.NodeSelected(&NodeOf(*p1));
  window.SetPage(LayoutPage::Params);
  ElementOf(*p1).Data().AssignLines({"PjGj1=G8"});  // changed elsewhere
  window.LeaveLayout();  // "数据保存"
  EXPECT_EQ(window.ParamText(), "PjGj1=G8\n");
  EXPECT_EQ(doc->UndoStack().UndoCount(), 0);
}

TEST_F(LayoutManagerTest, TheListsNotificationsDropTheCurrentLayout) {
  LayoutManager window(*doc, LayoutWindowMode::Manage);
  window.NodeSelected(&NodeOf(*p1));
  doc->DeleteItem(p2, nullptr);
  EXPECT_EQ(window.Current(), p1) << "another layout went";
  doc->DeleteItem(p1, nullptr);
  EXPECT_EQ(window.Current(), nullptr);
  EXPECT_EQ(window.FigureDoc().Shown(), nullptr);

  p1 = &Add("P1", {});
  window.NodeSelected(&NodeOf(*p1));
  doc->Clear();
  EXPECT_EQ(window.Current(), nullptr);
  EXPECT_EQ(window.FigureDoc().Shown(), nullptr);
  EXPECT_EQ(window.ParamText(), "");
}

TEST_F(LayoutManagerTest, AddedAndRenumberedSpansAreSelectedAgain) {
  TLiaPjCollect spans;
  TLiaPjListDoc beam(spans);
  beam.ChooseSpanTemplate = [] { return std::optional<std::string>("中跨"); };
  LayoutManager window(beam, LayoutWindowMode::Manage);
  EXPECT_EQ(window.TakeAddedSpan(), nullptr);
  TDocItem* first = beam.CreateItem({"TLiaPjCollect"});
  TDocItem* second = beam.CreateItem({"TLiaPjCollect"});
  EXPECT_EQ(window.TakeAddedSpan(), second);
  EXPECT_EQ(window.TakeAddedSpan(), nullptr);

  std::unique_ptr<TCustomNodeList> spanTree = beam.BuildTree();
  auto& firstNode = dynamic_cast<TLayoutNode&>(*spanTree->Nodes(0)->Children()->Nodes(0));
  ASSERT_EQ(firstNode.Data(), first);
  EXPECT_EQ(window.RenameNode(firstNode, "3:中跨"), first);
  EXPECT_EQ(dynamic_cast<TLiaPjkItem*>(first)->PjBh(), "2:中跨");
  EXPECT_EQ(spans.Items(1), first);
  EXPECT_EQ(window.RenameNode(firstNode, ""), nullptr) << "an empty number is refused";

  // A stirrup layout's rename moves nothing.
  EXPECT_EQ(window.RenameNode(NodeOf(*p2), "P3"), nullptr);
  EXPECT_EQ(p2->PjBh(), "P3");
}

TEST_F(LayoutManagerTest, ChoiceModeAnswersTheClickedOrSelectedLayout) {
  const struct {
    const char* what;
    LayoutWindowMode mode;
    TGjPjkItem* clicked;
    TGjPjkItem* selectedTile;
    bool ok;
    bool closesOnClick;
    TGjPjkItem* result;
    TGjPjkItem* current;
  } cases[] = {
      {"choice: a click answers and closes", LayoutWindowMode::Choose, p2, p1, true, true, p2, nullptr},
      {"choice: OK without a click takes the selected tile", LayoutWindowMode::Choose, nullptr, p1, true, false, p1,
       nullptr},
      {"choice: OK with no tile selected answers nothing", LayoutWindowMode::Choose, nullptr, nullptr, true, false,
       nullptr, nullptr},
      {"choice: Cancel answers nothing", LayoutWindowMode::Choose, nullptr, p1, false, false, nullptr, nullptr},
      {"management: a click makes the layout current", LayoutWindowMode::Manage, p2, p1, true, false, nullptr, p2},
  };
  for (const auto& c : cases) {
    LayoutManager window(*doc, c.mode);
    EXPECT_EQ(window.TileClicked(c.clicked), c.closesOnClick) << c.what;
    EXPECT_EQ(window.Current(), c.current) << c.what;
    window.Close(c.ok, c.selectedTile);
    EXPECT_TRUE(window.Closed()) << c.what;
    EXPECT_EQ(window.Result(), c.result) << c.what;
    EXPECT_EQ(window.Current(), nullptr) << c.what;
    EXPECT_EQ(window.FigureDoc().Shown(), nullptr) << c.what;
  }
  // Opened on a layout, "确定" keeps it.
  LayoutManager opened(*doc, LayoutWindowMode::Choose);
  opened.NodeSelected(&NodeOf(*opened.StartLayout("P2")));
  opened.Close(true, nullptr);
  EXPECT_EQ(opened.Result(), p2);
}

}  // namespace
}  // namespace vornak

namespace vornak {
namespace {

TEST_F(LayoutManagerTest, CopiedParametersReachEveryLayoutOfTheTemplate) {
  LayoutManager window(*doc, LayoutWindowMode::Manage);
  EXPECT_EQ(window.CopyParameters({"PjGj1=G6"}), 0) << "no current layout";
  window.NodeSelected(&NodeOf(*p1));
  EXPECT_EQ(window.CopyParameters({"PjGj1=G6", "Xx=1"}), 2);
  EXPECT_EQ(ElementOf(*p1).Data().Lines(), (Lines{"PjGj1=G6", "PjGj2="}));
  EXPECT_EQ(ElementOf(*p2).Data().Lines(), (Lines{"PjGj1=G6"})) << "names it lacks stay out";
  EXPECT_EQ(window.ParamText(), "PjGj1=G6\nPjGj2=\n");
  EXPECT_EQ(window.CopyParameters({"PjGj1=G6"}), 0) << "nothing left to change";
  doc->Undo(nullptr);
  EXPECT_EQ(window.Current(), nullptr) << "undo replaced the layouts";
}

TEST_F(LayoutManagerTest, TheIndexOrderTakesOnlyFieldsOfTheLayouts) {
  LayoutManager window(*doc, LayoutWindowMode::Manage);
  EXPECT_EQ(window.IndexOrder(), "Pjbh");
  ScriptedPrompt prompt;
  PromptScope scope(prompt);
  EXPECT_FALSE(window.SetIndexOrder(" pjbh "));
  EXPECT_EQ(prompt.Shown(), Lines{}) << "unchanged, nothing to say";
  EXPECT_FALSE(window.SetIndexOrder("Pjbh,Csh"));
  EXPECT_FALSE(window.SetIndexOrder(" , "));
  EXPECT_EQ(prompt.Shown(), (Lines{"检索次序只能由Index,PjBh组成", "检索次序只能由Index,PjBh组成"}));
  EXPECT_EQ(window.IndexOrder(), "Pjbh");
}

}  // namespace
}  // namespace vornak
