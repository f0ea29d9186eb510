// The selection boxes a template author places: the stirrup figure selector
// (箍筋选择框), which offers the stirrup figures by number and draws the chosen
// one inside itself, and the stirrup layout selector (箍筋配筋框), which does
// the same with the open project's stirrup layouts.  What they choose from
// comes from the installed SelectionSource (selection_source.h); the chosen
// figure is looked up by its number whenever it is drawn, never kept.
#pragma once

#include <string>
#include <vector>

#include "library/figure_items/input_box.h"

namespace vornak {

// EditStyle ctCallListEditor, centred, transparent, pen green, font blue,
// 200 x 200, a margin of 3 around the drawn figure.
class TGjSelectEdit : public TCustomGjInput {
  VORNAK_CLASS(TGjSelectEdit)
 public:
  explicit TGjSelectEdit(TRvPersistent* owner = nullptr);

  // Model units of the box left free around the drawn figure.
  virtual Extended Margin() const { return 3; }
  // The numbers offered: the open project's stirrup figures, then the
  // system's not listed yet (nothing until the system library is ready).
  virtual std::vector<std::string> OfferedNumbers() const;
  // The figure the Text names now (the project's before the system's), or
  // null.  Not owned; valid until the libraries change.
  virtual TDocItem* ChosenFigure() const;
  // Items and ItemValues become the offered numbers (quietly).
  void RefreshItems();

  // Each refreshes the items: every change, a new value, and a Text that
  // is neither the Caption nor the current Text.  Text is the value too.
  void SetText(const std::string& text) override;
  void SetInputValue(const std::string& value) override;
  void NotifyChanged() override;

 protected:
  TGjSelectEdit(TRvPersistent* owner, Extended width, Extended height);
  // The chosen figure inside the margin, except when captions are shown.
  void DrawUnderText(PaintRecord& record, const LogicalRect& box) override;
};

// As the stirrup figure selector, 250 x 220 without margin; it offers the
// open project's stirrup layouts by number and draws the chosen layout.
class TPjSelectEdit : public TGjSelectEdit {
  VORNAK_CLASS(TPjSelectEdit)
 public:
  explicit TPjSelectEdit(TRvPersistent* owner = nullptr);

  Extended Margin() const override { return 0; }
  // The layouts' numbers in list order; none without an open project.
  std::vector<std::string> OfferedNumbers() const override;
  // The layout numbered Text, or null.
  TDocItem* ChosenFigure() const override;
};

}  // namespace vornak
