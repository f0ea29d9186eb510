// The pile commands of vornak-cli (command_pile.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vornak::cli {

struct PileOptions {
  std::string code;
  bool crack = false;  // the bars for a maximum crack width of 0.3 mm
};

struct PilesOptions {
  std::string file;
  int32_t floor = 0;
  int32_t cls = 0;
  bool crack = false;
  std::vector<std::string> piles;  // CODE=COUNT
  std::string out;
};

int CommandPile(const PileOptions& options);    // decode and look up one code
int CommandPiles(const PilesOptions& options);  // add the records of pile codes to a project

}  // namespace vornak::cli
