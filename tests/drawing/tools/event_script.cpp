// Replaying an event script against a view.
#include "event_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drawing/doc_view.h"

namespace vornak::test {
namespace {

// Reads the remaining words of the line and ORs in a flag for each "shift", "ctrl" or "alt".
// Unknown words are ignored, and a repeated word sets the same bit again.
ShiftState Modifiers(std::istringstream& in) {
  ShiftState shift = 0;
  std::string word;
  while (in >> word) {
    if (word == "shift") shift |= shift::kShift;
    if (word == "ctrl") shift |= shift::kCtrl;
    if (word == "alt") shift |= shift::kAlt;
  }
  return shift;
}

// An unknown key name maps to ViewKey::Other, not to a failure.
ViewKey KeyNamed(const std::string& name) {
  if (name == "delete") return ViewKey::Delete;
  if (name == "escape") return ViewKey::Escape;
  if (name == "z") return ViewKey::Z;
  if (name == "x") return ViewKey::X;
  return ViewKey::Other;
}

}  // namespace

void Replay(TDocView& view, std::string_view script) {
  std::istringstream lines{std::string(script)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string verb;
    // Skips an empty or blank line, and a line whose first word begins with '#'.
    if (!(in >> verb) || verb[0] == '#') continue;
    if (verb == "key") {
      std::string name;
      in >> name;
      view.KeyDown(KeyNamed(name), Modifiers(in));
      continue;
    }
    int32_t x = 0, y = 0;
    // A line missing its coordinates is reported as a failure and skipped, and the rest of the
    // script still runs.
    if (!(in >> x >> y)) {
      ADD_FAILURE() << "bad event line: " << line;
      continue;
    }
    DevicePoint p = view.LogicalToViewPoint({x, y});
    ShiftState shift = Modifiers(in);
    if (verb == "click") {
      // Presses carry kLeft together with the modifiers. Releases carry the modifiers only,
      // because the button is up by then.
      view.MouseDown(MouseButton::Left, shift | shift::kLeft, p);
      view.MouseUp(MouseButton::Left, shift, p);
    } else if (verb == "down") {
      view.MouseDown(MouseButton::Left, shift | shift::kLeft, p);
    } else if (verb == "move") {
      view.MouseMove(shift | shift::kLeft, p);
    } else if (verb == "up") {
      view.MouseUp(MouseButton::Left, shift, p);
    } else if (verb == "double") {
      // A double click is the second press with kDouble, then DoubleClick, then the release.
      view.MouseDown(MouseButton::Left, shift | shift::kLeft | shift::kDouble, p);
      view.DoubleClick(shift, p);
      view.MouseUp(MouseButton::Left, shift, p);
    } else if (verb == "right") {
      view.MouseDown(MouseButton::Right, shift | shift::kRight, p);
    } else {
      ADD_FAILURE() << "unknown event: " << line;
    }
  }
}

}  // namespace vornak::test
