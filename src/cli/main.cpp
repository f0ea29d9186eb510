// vornak-cli: Vornak without windows.  Prints UTF-8; errors go to stderr in
// the system's words with exit status 1.
#include <array>
#include <cstdio>
#include <exception>
#include <new>
#include <string_view>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/commands.h"

namespace {

using vornak::cli::Command;

// Each command and the numbers of arguments after its name (options count).
constexpr size_t kAnyCount = static_cast<size_t>(-1);
struct Entry {
  Command command;
  size_t minArguments;
  size_t maxArguments;
};

constexpr std::array kCommands = {
    Entry{{"dump", "FILE [--stream NAME]", vornak::cli::CommandDump}, 1, 3},
    Entry{{"convert", "IN OUT [--stream NAME]", vornak::cli::CommandConvert}, 2, 4},
    Entry{{"ls", "FILE", vornak::cli::CommandLs}, 1, 1},
    Entry{{"info", "FILE", vornak::cli::CommandInfo}, 1, 1},
    Entry{{"tree", "FILE", vornak::cli::CommandTree}, 1, 1},
    Entry{{"sheet", "FILE [--stream NAME]", vornak::cli::CommandSheet}, 1, 3},
    Entry{{"lib", "[FILE] [KEY --script]", vornak::cli::CommandLib}, 0, 3},
    Entry{{"report", "FILE --table NAME [--node PATH] [--format text|csv|xlsx] [--out FILE]",
           vornak::cli::CommandReport},
          3, 9},
    Entry{{"calc", "FILE [--node PATH] [--out FILE] [--rows] [--stats]", vornak::cli::CommandCalc}, 1, 7},
    Entry{{"script", "[LIMITS] FILE [NAME=VALUE ...] | [LIMITS] --expr EXPRESSION", vornak::cli::CommandScript}, 1,
          kAnyCount},
};

int Usage() {
  std::fputs("usage: vornak-cli COMMAND [ARGUMENTS]\n", stderr);
  for (const auto& entry : kCommands)
    std::fprintf(stderr, "  vornak-cli %.*s %.*s\n", static_cast<int>(entry.command.name.size()),
                 entry.command.name.data(), static_cast<int>(entry.command.usage.size()),
                 entry.command.usage.data());
  return 2;
}

// Runs the command; whatever it throws is its message on stderr and exit
// status 1, never an abort.
int Run(const Command& command, vornak::cli::Arguments args) {
  try {
    return command.run(args);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s\n", vornak::cli::texts::kOutOfMemory);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string_view name = argv[1];
  std::vector<std::string_view> args(argv + 2, argv + argc);
  for (const auto& entry : kCommands) {
    if (entry.command.name != name) continue;
    if (args.size() < entry.minArguments || args.size() > entry.maxArguments) return Usage();
    return Run(entry.command, args);
  }
  return Usage();
}
