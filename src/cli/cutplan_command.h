// vornak-cli cutplan: the cutting optimisation of a node's cutting list or
// of a cutting-list file (command_cutplan.cpp).
#pragma once

#include <optional>
#include <string>

namespace vornak::cli {

struct CutplanOptions {
  std::string file;                      // a project, or a cutting list (.GXW)
  std::string node;                      // the project's node; whole project when empty
  std::optional<std::string> stock;      // "9000,12000[:price][#count]"; else the project's
  std::optional<std::string> kerf;       // mm; else the project's
  std::optional<std::string> minOffcut;  // mm; else the project's
  bool keepOffcuts = false;              // offcuts of the minimum or more kept, not waste
  std::optional<std::string> format;     // text, csv, xlsx
  std::string out;                       // the file written instead of stdout
};

int CommandCutplan(const CutplanOptions& options);

}  // namespace vornak::cli
