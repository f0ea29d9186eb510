// TCustomFiguresView: the graphic view of a figures document, with the
// editing commands on its selection (paste, group, ungroup); TTxFigureSetView
// is the plain view of a figure set document.
#pragma once

#include <memory>
#include <vector>

#include "drawing/graphic_view.h"

namespace vornak {

class TCustomFiguresDoc;

class TCustomFiguresView : public TCustomGraphicView {
 public:
  TCustomFiguresDoc* FiguresDoc() const;

  // Adds pasted items (the view takes them) to the document, makes them the
  // selection and, with moveToPointer, moves them so that the centre of
  // their bounding box lands on the document's MousePos.
  void PasteItems(std::vector<std::unique_ptr<TDocItem>> items, bool moveToPointer);
  // The items on the clipboard, centred on the pointer / where they were.
  // Clipboard content that is not a non-empty list of items is ignored.
  void Paste() override;
  void PasteInPlace() override;

  // Puts the selected items into a new group set, the box of the items (or
  // the given non-empty rectangle) being its sheet.  Nothing when the
  // selection is empty or a single figure set.
  void Group(const LogicalRect& rect = {});
  // Dissolves the single selected group back into the document.
  void Ungroup();

  // The document, then the current tool's feedback and, when the view shows
  // its selection, each selected item's outline and handles.
  void PaintContent(Canvas& canvas, const DeviceRect& clip) override;
};

class TTxFigureSetView : public TCustomFiguresView {};

}  // namespace vornak
