// TGclFiguresDoc: the slab document whose content is one slab sheet
// (TGclSpace).  Its only published property is Figures, the sheet, so a
// slab file (".PJK") holds the sheet as a nested object.  Its tool registry
// holds every tool of the slab editor (slab_tool_registry.h).
#pragma once

#include <memory>

#include "drawing/figures_doc.h"
#include "slab/gcl_space.h"

namespace vornak {

class TCustomGclFiguresDoc : public TCustomFiguresDoc {
  VORNAK_CLASS(TCustomGclFiguresDoc)
 public:
  explicit TCustomGclFiguresDoc(TRvPersistent* owner = nullptr);

  // A new, empty TGclSpace.
  std::unique_ptr<TDocItem> CreateFigureSet() override;
  TGclSpace& Sheet() const { return static_cast<TGclSpace&>(*FigureSetItem()); }
  // Copies the given sheet into the document's (the published Figures).
  void SetSheet(const TGclSpace& sheet) { SetFigures(sheet); }

  // By class: the sheet's members of it (a marker class stands for its
  // element kind); without one (or TDocItem): every member a selection may
  // take; each whose bounds touch the rectangle.
  void GetItemsInRect(const TDocView* view, const LogicalRect& rect, std::vector<TDocItem*>& list, int mode,
                      const ClassInfo* cls = nullptr) const override;
  // The z-order commands move a slab within the slab list (position 0 is
  // painted last); anything else as in any figures document.
  void MoveBackward(TDocItem* item) override;
  void MoveForward(TDocItem* item) override;
  void SendToBack(TDocItem* item) override;
  void BringToFront(TDocItem* item) override;

 private:
  // Moves a slab from its position to the one `to` gives; false when the
  // item is no slab.
  template <class To>
  bool MoveSlab(TDocItem* item, To to);
};

class TGclFiguresDoc : public TCustomGclFiguresDoc {
  VORNAK_CLASS(TGclFiguresDoc)
 public:
  using TCustomGclFiguresDoc::TCustomGclFiguresDoc;
};

}  // namespace vornak
