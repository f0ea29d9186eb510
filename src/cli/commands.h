// The commands of vornak-cli: each takes its arguments (after the command
// name), writes its result to stdout and returns the exit status.  They throw
// vornak::Error with the system's message; main prints it (or the message of
// any other exception) on stderr and returns 1.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vornak::cli {

using Arguments = std::span<const std::string_view>;

struct Command {
  std::string_view name;
  std::string_view usage;  // the arguments, for the usage text
  int (*run)(Arguments args);
};

int CommandDump(Arguments args);
int CommandConvert(Arguments args);
int CommandLs(Arguments args);
int CommandScript(Arguments args);  // FILE [NAME=VALUE ...] | --expr EXPRESSION
int CommandInfo(Arguments args);  // FILE: a project's header, floors, classes, records
int CommandTree(Arguments args);  // FILE: a project's tree
int CommandLib(Arguments args);   // [FILE] [KEY --script]: figure libraries, a template's script
int CommandSheet(Arguments args);  // FILE [--stream NAME]: a drawing and its axes as text
int CommandReport(Arguments args);  // FILE --table NAME [--node PATH] [--format F] [--out FILE]: a rebar table
int CommandCalc(Arguments args);    // FILE [--node PATH] [--out FILE] [--rows] [--stats]: calculate

}  // namespace vornak::cli
