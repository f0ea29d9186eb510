// The keys of the keyed result lists: integers joined by ";", each written
// as Format's "%Nd" writes it (right-aligned in at least N places), built
// without going through Format (a run builds one per merged entry).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace vornak {

struct KeyField {
  int32_t value;
  int width = 1;  // the least number of places
};

// JoinKey({{1}, {0}, {3}, {250, 3}}) == "1;0;3;250"; {{2}, {80, 3}} == "2; 80".
std::string JoinKey(std::initializer_list<KeyField> fields);

}  // namespace vornak
