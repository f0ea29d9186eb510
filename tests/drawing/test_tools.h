// A tool for the framework's tests that holds an item, as a drag does, and
// a view that shows whether it holds the mouse capture.
#pragma once

#include <algorithm>
#include <vector>

#include "drawing/doc_tool.h"
#include "drawing/doc_view.h"
#include "drawing/document.h"

namespace vornak::testing {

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

}  // namespace vornak::testing
