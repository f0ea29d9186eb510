// What a calculation run looks up thousands of times with the same answer:
// the figures and templates by key, the unit weights, the floor and class
// texts.  Neither the libraries nor the system data change while a run
// goes on, so the first answer of a run is kept for the rest of it; outside
// a run every look-up goes to the lists.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "calc/interned_text.h"
#include "persist/text/extended.h"

namespace vornak {

class TCustomMbSpace;
class TGjCustomProject;

class RunMemo {
 public:
  // The library kinds of FindSpace.
  enum class SpaceKind : uint8_t { Figure, StirrupFigure, Template };

  // The space found for key (null: none), finding it once.
  template <class Find>
  TCustomMbSpace* Space(const TGjCustomProject* project, SpaceKind kind, std::string_view key, Find find) {
    auto [at, added] = spaces_.try_emplace({project, kind, std::string(key)}, nullptr);
    if (added) at->second = find();
    return at->second;
  }
  template <class Weigh>
  Extended UnitWeight(const TGjCustomProject* project, int32_t grade, Extended diameter, Weigh weigh) {
    auto [at, added] = weights_.try_emplace({project, grade, diameter}, 0);
    if (added) at->second = weigh();
    return at->second;
  }
  template <class Name>
  const InternedText& FloorText(const TGjCustomProject* project, int32_t csh, Name name) {
    return Text(floors_, project, csh, name);
  }
  template <class Name>
  const InternedText& ClassText(const TGjCustomProject* project, int32_t code, Name name) {
    return Text(classes_, project, code, name);
  }

 private:
  using TextMap = std::map<std::pair<const TGjCustomProject*, int32_t>, InternedText>;
  template <class Name>
  static const InternedText& Text(TextMap& map, const TGjCustomProject* project, int32_t code, Name name) {
    auto [at, added] = map.try_emplace({project, code});
    if (added) at->second = name();
    return at->second;
  }

  std::map<std::tuple<const TGjCustomProject*, SpaceKind, std::string>, TCustomMbSpace*> spaces_;
  std::map<std::tuple<const TGjCustomProject*, int32_t, Extended>, Extended> weights_;
  TextMap floors_;
  TextMap classes_;
};

}  // namespace vornak
