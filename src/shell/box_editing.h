// Editing a record's values in place, on the boxes of its template: which
// box a click falls on, the boxes in input order (the order of the record's
// entered values, that is of the template text), what the editor over a box
// offers, and writing a typed value back into the record's input text the
// way the template's synchronisation writes a box's value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/logical_geometry.h"

namespace vornak {

class TCustomGjInput;
class TCustomGjsjElement;
class TDocView;

// What the editor laid over a box shows.
struct BoxEditing {
  std::string text;                 // the box's Text, selected on opening
  std::vector<std::string> choices; // a drop-down list; empty: a plain line
  LogicalRect rect;                 // where the box is, logical units
};

// The boxes of the element's template (then its figure) that show an
// entered value, in the order of the entered values.
std::vector<TCustomGjInput*> BoxesInInputOrder(TCustomGjsjElement& element);

// The box at point (logical units, tolerance around each box), or null.
TCustomGjInput* BoxAt(TCustomGjsjElement& element, LogicalPoint point, int tolerance);

// The box under a pixel of view, with a tolerance of 4 pixels at any zoom,
// or null.
TCustomGjInput* BoxAtPixel(const TDocView& view, TCustomGjsjElement& element, DevicePoint pixel);

// Where the editor of a box goes in view, in pixels.
DeviceRect EditorRectInView(const TDocView& view, const BoxEditing& editor);

// The editor for box; choices are the box's items, or for a bar data box the
// project's common bar data texts.
BoxEditing EditorFor(const TCustomGjInput& box, const std::vector<std::string>& commonBarData);

// The next (or previous) box after current in input order, wrapping round;
// null when there is none.
TCustomGjInput* NextBox(TCustomGjsjElement& element, const TCustomGjInput* current, bool backwards = false);

// The value text stands for in box: trimmed, a shown item's stored value.
std::string BoxValue(const TCustomGjInput& box, const std::string& text);

// Whether writing text into box would change the element's entered value.
bool WouldChange(const TCustomGjsjElement& element, const TCustomGjInput& box, const std::string& text);

// Writes text as the box's value into the element's entered values (a
// shown item stands for its stored value) and shows it on the template.
// False when the value did not change.
bool CommitBoxText(TCustomGjsjElement& element, const TCustomGjInput& box, const std::string& text);

}  // namespace vornak
