// The commands of vornak-cli: each takes its options (as the command line
// gave them, see main.cpp), writes its result to stdout and returns the exit
// status.  They throw vornak::Error with the system's message; main prints
// it (or the message of any other exception) on stderr and returns 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vornak::cli {

// A file and the stream "--stream NAME" names ("Data" when absent).
struct StreamOptions {
  std::vector<std::string> files;      // dump and sheet: one; convert: IN OUT
  std::optional<std::string> stream;   // given with --stream
  std::string Stream() const { return stream.value_or("Data"); }
};

struct LibOptions {
  std::optional<std::string> file;
  std::optional<std::string> key;  // with --script: the template whose script is printed
};

struct ReportOptions {
  std::string file;
  std::string table;
  std::string node;
  std::optional<std::string> format;
  std::string out;
};

struct CalcOptions {
  std::string file;
  std::string node;
  std::optional<std::string> out;
  bool rows = false;
  bool stats = false;
  bool force = false;  // --out even when the reader skipped data
  std::optional<std::string> explain;  // --explain: the row whose length is explained
};

struct SlabOptions {
  std::string file;
  bool areas = false;  // --areas: each slab's areas and perimeter
  bool bars = false;   // --bars: the placed pieces of the slab calculation
  std::string node;    // --node: the project node whose slabs (--bars)
  std::optional<std::string> project;  // --project: the parameters of a drawing (--bars)
};

struct ScriptOptions {
  std::optional<std::string> maxSteps, maxSeconds, maxMemory;  // as typed
  std::optional<std::string> expression;
  std::optional<std::string> file;
  std::vector<std::string> parameters;  // NAME=VALUE
};

struct TableOptions {
  std::string action;     // export, import
  std::string file;       // the project
  std::string node;       // the node's path ("" or "/": the whole project)
  std::string tableFile;  // the file written or read
  std::optional<std::string> format;     // text, csv, xlsx (default: by tableFile's extension)
  std::optional<std::string> separator;  // text files: comma semicolon blank tab quoted special (default tab)
  std::optional<std::string> special;    // the special separator's text
  std::optional<std::string> out;        // import: save here instead of the project file
  bool append = false;  // import: every line a new record
  bool force = false;   // import: save even when the reader skipped data
};

struct SummaryOptions {
  std::vector<std::string> files;       // the projects summed
  std::optional<std::string> into;      // the project that takes their records (new or existing)
  std::optional<std::string> table;     // a table of the summary instead of its weights
  std::optional<std::string> format;    // text, csv, xlsx
  std::string out;                      // the table's file
  bool force = false;                   // --into an existing project the reader skipped data of
};

int CommandDump(const StreamOptions& options);
int CommandConvert(const StreamOptions& options);
int CommandSheet(const StreamOptions& options);  // a drawing and its axes as text
int CommandLs(const std::string& file);
int CommandInfo(const std::string& file);  // a project's header, floors, classes, records
int CommandTree(const std::string& file);  // a project's tree
int CommandLib(const LibOptions& options);  // figure libraries, a template's script
int CommandReport(const ReportOptions& options);  // a rebar table of a node
int CommandCalc(const CalcOptions& options);      // calculate a node
int CommandScript(const ScriptOptions& options);  // run a script or an expression
int CommandTable(const TableOptions& options);    // a node's records to or from a table file
int CommandSlab(const SlabOptions& options);      // a slab drawing's slabs
int CommandSummary(const SummaryOptions& options);  // several projects summed

// cutlist: a node's cutting list saved as a ".GXW", or a ".GXW" filtered.
struct CutlistOptions {
  std::string file;                   // a project, or a cutting list (with filter)
  std::string node;                   // the project's node
  std::optional<std::string> filter;  // the remark the rows kept have
  std::string out;                    // the ".GXW" written
};
int CommandCutlist(const CutlistOptions& options);

}  // namespace vornak::cli
