// A tool for the framework's tests that holds an item, as a drag does, a
// view that shows whether it holds the mouse capture, and the check that
// replacing a document's content lets such a tool go in time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "drawing/doc_tool.h"
#include "drawing/doc_view.h"
#include "drawing/document.h"
#include "persist/object/snapshot.h"

namespace vornak::test {

// Takes hold of the view's single selected item on a press and lets go when
// deactivated, noting whether the item was still in the document then.
class THoldingTool : public TDocTool {
 public:
  void MouseDown(TDocView& view, ShiftState shift, DevicePoint p) override {
    TDocTool::MouseDown(view, shift, p);
    held = view.Selection().size() == 1 ? view.Selection().front() : nullptr;
  }
  void Deactivate(TDocView& view) override {
    if (held) {
      std::vector<TDocItem*> items;
      view.Document()->GetAllItems(items);
      heldInDocumentWhenReleased = std::find(items.begin(), items.end(), held) != items.end();
      held = nullptr;
    }
    TDocTool::Deactivate(view);
  }
  TDocItem* held = nullptr;
  bool heldInDocumentWhenReleased = false;
};

// Any view class with the capture recorded.
template <class View>
class TCaptureView : public View {
 public:
  void SetMouseCapture(bool on) override { captured = on; }
  bool captured = false;
};

// Replaces the content of a document of class Doc in every way (undo, redo,
// clear, a snapshot read, a copy of another document) while a view's
// holding tool holds an item, and checks that the tool let go while the item
// still existed, that the view reset once, and that OnUndoRedo fired only
// after that.  View counts its resets in `resets`.  prepare (doc, view)
// saves an undo and a redo point of empty content and returns a new item.
template <class Doc, class View>
void ExpectReplacingContentReleasesToolsFirst(TDocItem* (*prepare)(Doc&, TDocView&)) {
  const struct {
    const char* name;
    void (*replace)(Doc& doc, TDocView& view);
    bool undoRedo;  // OnUndoRedo fires
  } cases[] = {
      {"undo", [](Doc&, TDocView& view) { view.Undo(); }, true},
      {"redo", [](Doc&, TDocView& view) { view.Redo(); }, true},
      {"clear", [](Doc& doc, TDocView&) { doc.Clear(); }, false},
      {"snapshot read", [](Doc& doc, TDocView&) { RestoreSnapshot(TakeSnapshot(Doc()), doc); }, false},
      {"copy of another document", [](Doc& doc, TDocView&) { doc.Assign(Doc()); }, false},
  };
  for (const auto& c : cases) {
    Doc doc;
    auto tool = std::make_unique<THoldingTool>();
    THoldingTool& holding = *tool;
    doc.RegisterTool("Hold", "拖动", std::move(tool));
    TCaptureView<View> view;
    view.SetDocument(&doc);
    view.SetTool("Hold");
    view.Select(prepare(doc, view), false);
    view.MouseDown(MouseButton::Left, shift::kLeft, {5, 5});
    ASSERT_NE(holding.held, nullptr) << c.name;
    const int resets = view.resets;
    int resetsSeenByOnUndoRedo = -1;
    doc.OnUndoRedo = [&](TDocument&, TDocItem*, TDocView*) { resetsSeenByOnUndoRedo = view.resets; };

    c.replace(doc, view);
    std::vector<TDocItem*> items;
    doc.GetAllItems(items);
    EXPECT_TRUE(items.empty()) << c.name;
    EXPECT_EQ(holding.held, nullptr) << c.name;
    EXPECT_TRUE(holding.heldInDocumentWhenReleased) << c.name;
    EXPECT_FALSE(view.captured) << c.name;
    EXPECT_TRUE(view.Selection().empty()) << c.name;
    EXPECT_EQ(view.resets, resets + 1) << c.name;
    EXPECT_EQ(resetsSeenByOnUndoRedo, c.undoRedo ? resets + 1 : -1) << c.name;
  }
}

}  // namespace vornak::test
