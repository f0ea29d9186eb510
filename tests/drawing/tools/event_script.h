// A small script of tool events for tests, one event a line, coordinates in
// logical units (turned into the view's pixels before they are sent):
//   click X Y [shift|ctrl|alt]   press and release
//   down X Y [...]  move X Y [...]  up X Y [...]
//   double X Y [...]             the second press of a double click, then
//                                the double-click event
//   right X Y                    right press
//   key delete|escape|...        a key the view handles
//   # comment, blank lines
#pragma once

#include <string_view>

namespace vornak {
class TDocView;
}

namespace vornak::test {

// Sends the events to the view; an unknown line is a test failure.
void Replay(TDocView& view, std::string_view script);

}  // namespace vornak::test
