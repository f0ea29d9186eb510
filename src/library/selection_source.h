// What the selection boxes of templates choose from: the stirrup figures of
// the open project and of the system library, and the open project's stirrup
// layouts (箍筋配筋库).  The project layer installs the source
// (library_state.h), so the library does not depend on the project; without
// one, or without an open project, only the system library is offered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/library_lookup.h"

namespace vornak {

class TDocItem;

class SelectionSource {
 public:
  virtual ~SelectionSource() = default;
  // The open project's libraries; all null without an open project.
  virtual LibrarySet ProjectLibrary() const = 0;
  // The system library's; all null until it is loaded.
  virtual LibrarySet SystemLibrary() const = 0;
  // The numbers of the open project's stirrup layouts, in list order; none
  // without an open project.
  virtual std::vector<std::string> LayoutNumbers() const = 0;
  // What paints the layout of that number (its element), or null.  Not owned.
  virtual TDocItem* FindLayout(std::string_view number) const = 0;
};

}  // namespace vornak
