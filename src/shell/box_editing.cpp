// In-place editing of a record's template boxes.
#include "shell/box_editing.h"

#include <algorithm>

#include "calc/comma_text.h"
#include "calc/gjsj_element.h"
#include "drawing/doc_view.h"
#include "library/figure_items/input_box.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/mb_space.h"
#include "library/template_sync.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// The position of name among the entered values, or -1.
int EnteredIndex(const TCustomGjsjElement& element, const std::string& name) {
  // Each line is read as name=value; a line with no '=' is compared whole as a name, and the first
  // line whose trimmed name matches under SameText wins.
  const std::vector<std::string>& lines = element.Data().Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    size_t eq = line.find('=');
    if (SameText(TrimBlanks(line.substr(0, eq)), TrimBlanks(name))) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// Boxes are taken from the template, then the figure, keeping only those whose caption has an
// entry, ordered by that entry's position; stable_sort keeps template before figure for boxes
// sharing a caption.
std::vector<TCustomGjInput*> BoxesInInputOrder(TCustomGjsjElement& element) {
  std::vector<std::pair<int, TCustomGjInput*>> ordered;
  for (TCustomMbSpace* space : {element.Template(), element.Figure()}) {
    if (!space) continue;
    for (TCustomGjInput* box : space->InputBoxes()) {
      int index = EnteredIndex(element, box->Caption());
      if (index >= 0) ordered.emplace_back(index, box);
    }
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TCustomGjInput*> boxes;
  for (const auto& [index, box] : ordered) boxes.push_back(box);
  return boxes;
}

// Each normalized rect is widened by tolerance on every side, and a later hit overwrites found, so
// the last matching box wins.
TCustomGjInput* BoxAt(TCustomGjsjElement& element, LogicalPoint point, int tolerance) {
  // The topmost box wins: the later in drawing order.
  std::vector<TCustomGjInput*> boxes = BoxesInInputOrder(element);
  TCustomGjInput* found = nullptr;
  for (TCustomMbSpace* space : {element.Template(), element.Figure()}) {
    if (!space) continue;
    for (TCustomGjInput* box : space->InputBoxes()) {
      // Only boxes with an entered value can be hit.
      if (std::find(boxes.begin(), boxes.end(), box) == boxes.end()) continue;
      box->UpdateBounds();
      LogicalRect r = box->Bounds().Normalized();
      if (point.x >= r.left - tolerance && point.x <= r.right + tolerance && point.y >= r.top - tolerance &&
          point.y <= r.bottom + tolerance) {
        found = box;
      }
    }
  }
  return found;
}

BoxEditing EditorFor(const TCustomGjInput& box, const std::vector<std::string>& commonBarData) {
  BoxEditing editor;
  // A text that only repeats the caption opens the editor empty.
  editor.text = box.Text() == box.Caption() ? std::string() : box.Text();
  editor.choices = box.Items().Lines();
  // A TGjGhZjEdit with no items of its own offers commonBarData instead.
  if (editor.choices.empty() && dynamic_cast<const TGjGhZjEdit*>(&box)) editor.choices = commonBarData;
  editor.rect = box.Bounds().Normalized();
  return editor;
}

TCustomGjInput* NextBox(TCustomGjsjElement& element, const TCustomGjInput* current, bool backwards) {
  std::vector<TCustomGjInput*> boxes = BoxesInInputOrder(element);
  if (boxes.empty()) return nullptr;
  auto at = std::find(boxes.begin(), boxes.end(), current);
  // A current box that is null or not in the list starts at the first box, or at the last when
  // going backwards.
  if (at == boxes.end()) return backwards ? boxes.back() : boxes.front();
  size_t i = static_cast<size_t>(at - boxes.begin());
  size_t n = boxes.size();
  // Wraps around: with three boxes, going back from index 0 gives (0 + 3 - 1) % 3 = 2.
  return boxes[backwards ? (i + n - 1) % n : (i + 1) % n];
}

std::string BoxValue(const TCustomGjInput& box, const std::string& text) {
  std::string value(TrimBlanks(text));
  const std::vector<std::string>& items = box.Items().Lines();
  const std::vector<std::string>& values = box.ItemValues().Lines();
  // A shown item maps to the stored value at the same position, for pairs up to the shorter list:
  // with items Yes,No and values 1,0, the text " No " gives "0". Unmatched text is kept trimmed.
  for (size_t i = 0; i < items.size() && i < values.size(); ++i) {
    if (items[i] == value) return values[i];
  }
  return value;
}

bool WouldChange(const TCustomGjsjElement& element, const TCustomGjInput& box, const std::string& text) {
  // A missing entry counts as "", so empty text on a missing entry is not a change.
  return element.Data().FindValue(box.Caption()).value_or("") != BoxValue(box, text);
}

TCustomGjInput* BoxAtPixel(const TDocView& view, TCustomGjsjElement& element, DevicePoint pixel) {
  // Four device pixels in logical units; the zoom is floored at 0.01 so a zero zoom cannot divide
  // by zero, and the result truncates: zoom 3 gives 1.
  const int tolerance = static_cast<int>(4 / std::max<Extended>(view.Zoom(), 0.01L));
  return BoxAt(element, view.ViewToLogicalPoint(pixel), tolerance);
}

DeviceRect EditorRectInView(const TDocView& view, const BoxEditing& editor) {
  return view.LogicalToViewRect(editor.rect).Normalized();
}

bool CommitBoxText(TCustomGjsjElement& element, const TCustomGjInput& box, const std::string& text) {
  const std::string value = BoxValue(box, text);
  const std::string& name = box.Caption();
  std::optional<std::string> before = element.Data().FindValue(name);
  // The entry the synchronisation collects for the box, as it would show
  // the value: an empty or caption text leaves the value empty.
  std::vector<std::string> entries = CollectBoxValues({{name, value.empty() ? name : value, value}});
  // Nothing collected means nothing is written.
  if (entries.empty()) return false;
  element.SetInputText(JoinCommaText(entries));
  // A change is judged by the stored value before and after, so a commit that leaves the value as
  // it was returns false.
  return element.Data().FindValue(name) != before;
}

}  // namespace vornak
