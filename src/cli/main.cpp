// vornak-cli: Vornak without windows.  Prints UTF-8; errors go to stderr in
// the system's words with exit status 1.  The command line (CLI11): every
// command's options, --help and --version; a command line that is not
// understood (an unknown option, a missing argument) is its message and the
// command's usage on stderr with exit status 2.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/cutplan_command.h"
#include "cli/pile_commands.h"
#include "persist/dictionary/english_to_chinese.h"
#include "persist/text/persist_texts.h"
#include "reports/summary/gs_data_item.h"
#include "slab/slab_classes.h"

#ifndef VORNAK_VERSION
#define VORNAK_VERSION "0"
#endif

namespace vornak::cli {
namespace {

using Runner = std::function<int()>;

constexpr const char* kNodeHelp =
    "the node: keys from the root separated by /, each a number, a caption or a description "
    "(1, 1/2, 1/2/KZ1, 第一层/柱); the whole project without it";

// The usage line of each command, as the help and the errors show it.
const std::map<std::string, std::string>& UsageLines() {
  static const std::map<std::string, std::string> lines = {
      {"vornak-cli", "vornak-cli COMMAND [ARGUMENTS]  (vornak-cli COMMAND --help for its own)"},
      {"dump", "vornak-cli dump FILE [--stream NAME]"},
      {"convert", "vornak-cli convert IN OUT [--stream NAME]"},
      {"ls", "vornak-cli ls FILE"},
      {"info", "vornak-cli info FILE"},
      {"tree", "vornak-cli tree FILE"},
      {"sheet", "vornak-cli sheet FILE [--stream NAME]"},
      {"lib", "vornak-cli lib [FILE] [KEY --script]"},
      {"report", "vornak-cli report FILE --table NAME [--node PATH] [--format text|csv|xlsx|pdf|bvbs] [--out FILE]"},
      {"calc", "vornak-cli calc FILE [--node PATH] [--out FILE [--force]] [--rows] [--stats] [--explain ROW]"},
      {"cutlist", "vornak-cli cutlist FILE.GJW [--node PATH] --out OUT.GXW | LIST.GXW --filter TEXT --out OUT.GXW"},
      {"table",
       "vornak-cli table export|import FILE NODE TABLE_FILE [--format text|csv|xlsx] [--separator KIND] "
       "[--special TEXT] [--append] [--out FILE [--force]]"},
      {"slab", "vornak-cli slab FILE [--node PATH] [--project P.GJW] --areas|--bars"},
      {"pile", "vornak-cli pile CODE [--crack]"},
      {"piles", "vornak-cli piles FILE --floor N --class K [--crack] CODE=COUNT... --out FILE"},
      {"summary",
       "vornak-cli summary A.GJW B.GJW ... [--into NEW.GJW [--force]] [--table NAME] [--format text|csv|xlsx|pdf] "
       "[--out FILE]"},
      {"cutplan",
       "vornak-cli cutplan FILE [--node PATH] [--stock 9000,12000] [--kerf MM] [--min-offcut MM] [--keep-offcuts] "
       "[--format text|csv|xlsx] [--out FILE]"},
      {"script", "vornak-cli script [LIMITS] FILE [NAME=VALUE ...] | [LIMITS] --expr EXPRESSION [NAME=VALUE ...]"},
  };
  return lines;
}

std::string UsageOf(const CLI::App& app) {
  auto found = UsageLines().find(app.get_name());
  return "Usage: " + (found == UsageLines().end() ? app.get_name() : found->second) + "\n";
}

// CLI11's help with our usage lines.
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App* app, std::string) const override { return UsageOf(*app); }
};

// Options that take a value take the next argument whatever it looks like
// ("--expr -X", "--node -1"), as a value, never as an option; an empty
// value stays apart, as CLI11 reads "--expr=" as a missing one.
const std::vector<std::string> kValueOptions = {"--stream", "--table", "--into", "--node", "--format", "--out",
                                                "--expr",   "--max-steps", "--max-seconds", "--max-memory",
                                                "--separator", "--special", "--floor", "--class", "--filter",
                                                "--stock", "--kerf", "--min-offcut"};

std::vector<std::string> JoinOptionValues(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 < argc && *argv[i + 1] &&
        std::find(kValueOptions.begin(), kValueOptions.end(), arg) != kValueOptions.end()) {
      arg += "=" + std::string(argv[++i]);
    }
    args.push_back(std::move(arg));
  }
  return args;
}

CLI::App* AddCommand(CLI::App& app, const std::string& name, const std::string& description) {
  CLI::App* command = app.add_subcommand(name, description);
  command->formatter(app.get_formatter());
  return command;
}

void AddStreamCommand(CLI::App& app, Runner& run, const std::string& name, const std::string& description,
                      size_t files, int (*command)(const StreamOptions&)) {
  auto options = std::make_shared<StreamOptions>();
  CLI::App* sub = AddCommand(app, name, description);
  const bool one = files == 1;
  sub->add_option(one ? "FILE" : "IN_OUT", options->files, one ? "the file" : "the file read, the file written")
      ->required()
      ->expected(static_cast<int>(files))
      ->type_name("");
  sub->add_option("--stream", options->stream, "the stream of a compound file (default Data)")->type_name("NAME");
  sub->final_callback([&run, options, command] {
    if (options->stream && options->stream->empty()) throw CLI::ValidationError(texts::kStreamOptionError);
    run = [options, command] { return command(*options); };
  });
}

void AddFileCommand(CLI::App& app, Runner& run, const std::string& name, const std::string& description,
                    int (*command)(const std::string&)) {
  auto file = std::make_shared<std::string>();
  CLI::App* sub = AddCommand(app, name, description);
  sub->add_option("FILE", *file, "the file")->required()->type_name("");
  sub->final_callback([&run, file, command] { run = [file, command] { return command(*file); }; });
}

void AddLib(CLI::App& app, Runner& run) {
  auto arguments = std::make_shared<std::vector<std::string>>();
  auto script = std::make_shared<bool>(false);
  CLI::App* sub = AddCommand(app, "lib",
                             "The figure libraries of a .GJK, .MBK or project file (without FILE, the ones the "
                             "program ships), or with --script the calculation script of the template KEY");
  sub->add_option("FILE_KEY", *arguments, "a library file; then, with --script, the template's key")
      ->expected(0, 2)
      ->type_name("");
  sub->add_flag("--script", *script, "print the script the template KEY generates");
  sub->final_callback([&run, arguments, script] {
    const size_t count = arguments->size();
    if (*script ? count == 0 : count > 1) {
      throw CLI::ValidationError(*script ? texts::kScriptNeedsKey : texts::kTooManyFiles);
    }
    LibOptions options;
    if (*script) options.key = arguments->back();
    if (count == (*script ? 2u : 1u)) options.file = arguments->front();
    run = [options] { return CommandLib(options); };
  });
}

void AddReport(CLI::App& app, Runner& run) {
  auto options = std::make_shared<ReportOptions>();
  CLI::App* sub = AddCommand(app, "report",
                             "One rebar table of a node: its stored results, records without results calculated first");
  sub->add_option("FILE", options->file, "the project")->required()->type_name("");
  sub->add_option("--table", options->table,
                  "配筋表 重量表 统计表1 统计表2 接头表 套定额表, or bars weights summary1 summary2 joints quota")
      ->required()
      ->type_name("NAME");
  sub->add_option("--node", options->node, kNodeHelp)->type_name("PATH");
  sub->add_option("--format", options->format,
                  "text, csv, xlsx, pdf (the printed pages) or bvbs (the cutting list's bars for bending machines) "
                  "(default: by the extension of --out, else text)")
      ->type_name("FORMAT");
  sub->add_option("--out", options->out, "write the table into FILE instead of stdout")->type_name("FILE");
  sub->final_callback([&run, options] { run = [options] { return CommandReport(*options); }; });
}

void AddCalc(CLI::App& app, Runner& run) {
  auto options = std::make_shared<CalcOptions>();
  CLI::App* sub = AddCommand(app, "calc", "Calculate the project or one node of its tree");
  sub->add_option("FILE", options->file, "the project")->required()->type_name("");
  sub->add_option("--node", options->node, kNodeHelp)->type_name("PATH");
  sub->add_option("--out", options->out, "save the project with its results")->type_name("FILE");
  sub->add_flag("--rows", options->rows, "print the node's cutting list");
  sub->add_flag("--stats", options->stats, "print the node's statistics");
  sub->add_flag("--force", options->force, "save with --out even though reading skipped data");
  sub->add_option("--explain", options->explain,
                  "why a row of the node's cutting list has its length: its number as --rows prints them "
                  "(1 the first), or PATH:FIGURE[:REMARK] of a component's row")
      ->type_name("ROW");
  sub->final_callback([&run, options] { run = [options] { return CommandCalc(*options); }; });
}

void AddCutlist(CLI::App& app, Runner& run) {
  auto options = std::make_shared<CutlistOptions>();
  CLI::App* sub = AddCommand(app, "cutlist",
                             "A node's cutting list saved as a cutting-list file (.GXW), or the rows of a .GXW "
                             "with one remark, recalculated, as a new one");
  sub->add_option("FILE", options->file, "the project, or a cutting list (with --filter)")->required()->type_name("");
  sub->add_option("--node", options->node, kNodeHelp)->type_name("PATH");
  sub->add_option("--filter", options->filter, "keep the rows whose remark (备注) is TEXT exactly")
      ->type_name("TEXT");
  sub->add_option("--out", options->out, "the cutting list written (.GXW)")->required()->type_name("FILE");
  sub->final_callback([&run, options] { run = [options] { return CommandCutlist(*options); }; });
}

void AddCutplan(CLI::App& app, Runner& run) {
  auto options = std::make_shared<CutplanOptions>();
  CLI::App* sub = AddCommand(app, "cutplan",
                             "Cutting optimisation (下料优化) of a node's cutting list or of a .GXW: per grade and "
                             "diameter, the cut lengths packed into stock bars with the least waste");
  sub->add_option("FILE", options->file, "the project, or a cutting list (.GXW)")->required()->type_name("");
  sub->add_option("--node", options->node, kNodeHelp)->type_name("PATH");
  sub->add_option("--stock", options->stock,
                  "stock lengths in mm, each optionally :price (元/t) and #count available (default: the "
                  "project's XLDCCD, else 9000,12000)")
      ->type_name("LIST");
  sub->add_option("--kerf", options->kerf, "mm lost at every cut (default: XLJFKD, else 0)")->type_name("MM");
  sub->add_option("--min-offcut", options->minOffcut, "shorter offcuts are scrap (default: XLZXYL, else 500)")
      ->type_name("MM");
  sub->add_flag("--keep-offcuts", options->keepOffcuts, "offcuts of --min-offcut or more are kept as stock, not waste; the floors (or classes) "
                "below the node are then planned in turn, each one's offcuts stock of the later ones");
  sub->add_option("--format", options->format, "text, csv or xlsx (default: by the extension of --out, else text)")
      ->type_name("FORMAT");
  sub->add_option("--out", options->out, "write the plan into FILE instead of stdout")->type_name("FILE");
  sub->final_callback([&run, options] { run = [options] { return CommandCutplan(*options); }; });
}

void AddTable(CLI::App& app, Runner& run) {
  auto options = std::make_shared<TableOptions>();
  CLI::App* sub = AddCommand(app, "table",
                             "The records below a node as a table (fields, then parameters), exported to or "
                             "imported from a text, CSV or xlsx file");
  sub->add_option("ACTION", options->action, "export or import")->required()->type_name("");
  sub->add_option("FILE", options->file, "the project")->required()->type_name("");
  sub->add_option("NODE", options->node,
                  "the node: keys from the root separated by /, each a number, a caption or a description "
                  "(1, 1/2, 1/2/KZ1, 第一层/柱); / for the whole project")
      ->required()
      ->type_name("");
  sub->add_option("TABLE_FILE", options->tableFile, "the table file written or read")->required()->type_name("");
  sub->add_option("--format", options->format, "text, csv or xlsx (default: by TABLE_FILE's extension, else text)")
      ->type_name("FORMAT");
  sub->add_option("--separator", options->separator,
                  "text files: comma, semicolon, blank, tab, quoted or special (default tab)")
      ->type_name("KIND");
  sub->add_option("--special", options->special, "the separator of --separator special")->type_name("TEXT");
  sub->add_flag("--append", options->append, "import: every line becomes a new record");
  sub->add_option("--out", options->out, "import: save the project here instead of FILE")->type_name("FILE");
  sub->add_flag("--force", options->force, "import: save even though reading skipped data");
  sub->final_callback([&run, options] { run = [options] { return CommandTable(*options); }; });
}

void AddSummary(CLI::App& app, Runner& run) {
  auto options = std::make_shared<SummaryOptions>();
  CLI::App* sub = AddCommand(app, "summary",
                             "Several projects calculated and summed: their weights, or one table of the sum; their "
                             "records copied into one project");
  sub->add_option("FILES", options->files, "the projects summed")->required()->type_name("");
  sub->add_option("--into", options->into,
                  "save the sources' records in this project (a new file, or an existing project whose records "
                  "they replace); never one of the sources")
      ->type_name("FILE");
  sub->add_flag("--force", options->force, "--into an existing project even though reading it skipped data");
  sub->add_option("--table", options->table,
                  "print this table of the sum instead of its weights: 配筋表 重量表 统计表1 统计表2 接头表 套定额表, "
                  "or bars weights summary1 summary2 joints quota")
      ->type_name("NAME");
  sub->add_option("--format", options->format,
                  "text, csv, xlsx or pdf (the printed pages) (default: by the extension of --out, else text)")
      ->type_name("FORMAT");
  sub->add_option("--out", options->out, "write the table into FILE instead of stdout")->type_name("FILE");
  sub->final_callback([&run, options] {
    if (!options->table && (options->format || !options->out.empty()))
      throw CLI::ValidationError(texts::kSummaryFormatNeedsTable);
    run = [options] { return CommandSummary(*options); };
  });
}

void AddSlab(CLI::App& app, Runner& run) {
  auto options = std::make_shared<SlabOptions>();
  CLI::App* sub = AddCommand(app, "slab",
                             "The slabs of a slab drawing (.PJK) or a project: their areas and perimeters (--areas) "
                             "or the placed bars with their working (--bars)");
  sub->add_option("FILE", options->file, "the slab file, or a project (--bars)")->required()->type_name("");
  sub->add_flag("--areas", options->areas, "each slab's original and net area and its perimeter");
  sub->add_flag("--bars", options->bars, "one line per placed bar piece with its working");
  sub->add_option("--node", options->node, "a project: the node whose graphic slabs (floor/class/number)")
      ->type_name("PATH");
  sub->add_option("--project", options->project, "a drawing: the project whose parameters apply")->type_name("FILE");
  sub->final_callback([&run, options] {
    if (!options->areas && !options->bars) throw CLI::ValidationError(texts::kAreasOrBars);
    run = [options] { return CommandSlab(*options); };
  });
}

void AddScript(CLI::App& app, Runner& run) {
  auto options = std::make_shared<ScriptOptions>();
  auto arguments = std::make_shared<std::vector<std::string>>();
  CLI::App* sub = AddCommand(app, "script", "Compile and run a calculation script, or evaluate one expression");
  sub->add_option("FILE_PARAMETERS", *arguments, "the script file (not with --expr), then NAME=VALUE parameters")
      ->type_name("");
  sub->add_option("--expr", options->expression, "print the value of the expression")->type_name("EXPRESSION");
  sub->add_option("--max-steps", options->maxSteps, "loop turns and routine calls (default 100000000, 0: no limit)")
      ->type_name("N");
  sub->add_option("--max-seconds", options->maxSeconds, "seconds (default 60, 0: no limit)")->type_name("S");
  sub->add_option("--max-memory", options->maxMemory, "megabytes held by texts and arrays (default 1024, 0: no limit)")
      ->type_name("MB");
  sub->final_callback([&run, options, arguments] {
    std::vector<std::string> rest = *arguments;
    if (!options->expression) {
      if (rest.empty()) throw CLI::ValidationError(texts::kFileRequired);
      options->file = rest.front();
      rest.erase(rest.begin());
    }
    options->parameters = std::move(rest);
    run = [options] { return CommandScript(*options); };
  });
}

// CLI11's own message is English: a missing argument is named in the
// system's words, the rest is shown after a Chinese lead.  The messages this
// program throws through CLI11 (ValidationError) are already its own.
std::string ParseErrorText(const CLI::ParseError& error) {
  std::string_view text = error.what();
  constexpr std::string_view kRequired = " is required";
  if (dynamic_cast<const CLI::RequiredError*>(&error) && text.ends_with(kRequired)) {
    text.remove_suffix(kRequired.size());
    if (text.find(' ') != std::string_view::npos) return texts::kCommandMissing;  // "A subcommand"
    return FormatText(texts::kArgumentMissing, text);
  }
  // "--node: 1 required PATH missing" and the like.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && text.find(':') != std::string_view::npos)
    return FormatText(texts::kOptionValueCount, text.substr(0, text.find(':')));
  // CLI11 writes ASCII only: a text with other bytes is one of ours.
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return std::string(text);
  return FormatText(texts::kBadCommandLine, text);
}

void AddPile(CLI::App& app, Runner& run) {
  auto options = std::make_shared<PileOptions>();
  CLI::App* sub = AddCommand(app, "pile",
                             "What a pile code decodes to, its figures and reinforcement rows and the records it "
                             "would make");
  sub->add_option("CODE", options->code, "the pile code, such as ZH-35-11B or JZHa-340-1098A")
      ->required()
      ->type_name("");
  sub->add_flag("--crack", options->crack, "the bars for a maximum crack width of 0.3 mm");
  sub->final_callback([&run, options] { run = [options] { return CommandPile(*options); }; });
}

void AddPiles(CLI::App& app, Runner& run) {
  auto options = std::make_shared<PilesOptions>();
  CLI::App* sub = AddCommand(app, "piles",
                             "Add the records of pile codes to a project (one record per segment) and save it");
  sub->add_option("FILE", options->file, "the project")->required()->type_name("");
  sub->add_option("--floor", options->floor, "the floor number of the records")->required()->type_name("N");
  sub->add_option("--class", options->cls, "the class code of the records")->required()->type_name("K");
  sub->add_flag("--crack", options->crack, "the bars for a maximum crack width of 0.3 mm");
  sub->add_option("PILES", options->piles, "pile codes with their numbers of piles, CODE=COUNT")
      ->required()
      ->type_name("CODE=COUNT");
  sub->add_option("--out", options->out, "save the project here")->required()->type_name("FILE");
  sub->final_callback([&run, options] { run = [options] { return CommandPiles(*options); }; });
}

// The message of an error the command line could not parse, and the usage
// of the command it was for.  An option the command does not know is named
// first: CLI11 checks what is required before what is left over.
int UsageError(const CLI::App& app, const CLI::ParseError& error) {
  const CLI::App* command = &app;
  for (const CLI::App* sub : app.get_subcommands()) command = sub;
  std::string message = ParseErrorText(error);
  for (const std::string& left : command->remaining()) {
    if (left.starts_with("-")) {
      message = FormatText(texts::kUnexpectedArgument, left);
      break;
    }
    if (command == &app) {
      message = FormatText(texts::kUnknownCommand, left);
      break;
    }
  }
  std::fprintf(stderr, "%s\n%s", message.c_str(), UsageOf(*command).c_str());
  if (command != &app) std::fprintf(stderr, texts::kMoreHelp, command->get_name().c_str());
  return 2;
}

// Runs the command; whatever it throws is its message on stderr and exit
// status 1, never an abort.
int Run(const Runner& run) {
  try {
    return run();
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s\n", texts::kOutOfMemory);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  return 1;
}

}  // namespace
}  // namespace vornak::cli

int main(int argc, char** argv) {
  using namespace vornak::cli;
  // A write beyond the file-size limit fails as a write error with its
  // message, and the half-written file is removed, instead of the process
  // dying silently.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app("vornak-cli: Vornak without windows (rebar detailing projects, figure libraries, tables, scripts)",
               "vornak-cli");
  app.formatter(std::make_shared<HelpFormatter>());
  app.set_version_flag("--version", "vornak-cli " VORNAK_VERSION);
  app.require_subcommand(1);
  // The graphic slab (kind 12) is a calculation kind like any other.
  vornak::RegisterSlabClasses();
  // The translation dictionary (resource 101) reads like any other document.
  vornak::RegisterDictionaryClasses();
  // A summary tree (summary items) reads like any other document.
  vornak::RegisterSummaryClasses();
  Runner run;
  AddStreamCommand(app, run, "dump", "The object tree of any document, as text", 1, CommandDump);
  AddStreamCommand(app, run, "convert",
                   "Convert to a compound file (.GJW .GXW .PJK), a compressed file (.GJK .MBK .Gdf .bin .sys), "
                   "text (.txt) or a raw object stream, by OUT's extension",
                   2, CommandConvert);
  AddFileCommand(app, run, "ls", "The streams of a compound file", CommandLs);
  AddFileCommand(app, run, "info", "A project's header, caption, floors, classes and records per floor", CommandInfo);
  AddFileCommand(app, run, "tree", "The project tree, one node a line", CommandTree);
  AddStreamCommand(app, run, "sheet", "A stored drawing and its coordinate systems' axes, one item a line", 1,
                   CommandSheet);
  AddLib(app, run);
  AddReport(app, run);
  AddCalc(app, run);
  AddCutlist(app, run);
  AddCutplan(app, run);
  AddSlab(app, run);
  AddScript(app, run);
  AddTable(app, run);
  AddPile(app, run);
  AddPiles(app, run);
  AddSummary(app, run);
  try {
    std::vector<std::string> args = JoinOptionValues(argc, argv);
    std::reverse(args.begin(), args.end());  // CLI11 takes them last first
    app.parse(args);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return app.exit(version);
  } catch (const CLI::ParseError& error) {
    return UsageError(app, error);
  }
  return Run(run);
}
