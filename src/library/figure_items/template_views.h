// The views of templates: the input view, in which a record's values are
// filled into its template (figures painted for purpose 0, so boxes show
// their values and are the ones edited in place), and the show view, which
// only shows templates (purpose 3: boxes show their captions, a bar figure
// is opaque and framed).  Both print with purpose 2.
#pragma once

#include "drawing/figures_view.h"

namespace vornak {

class TGjInputView : public TCustomFiguresView {
 public:
  PaintPurpose Purpose() const override { return Printing() ? PaintPurpose::Printing : PaintPurpose::Normal; }
};

class TGjShowView : public TCustomFiguresView {
 public:
  PaintPurpose Purpose() const override {
    return Printing() ? PaintPurpose::Printing : PaintPurpose::CaptionsAsIs;
  }
};

}  // namespace vornak
